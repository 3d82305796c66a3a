#!/usr/bin/env python3
"""Rewrites language texts given by number into their names from src/model/teksten.h.

    tools/tekstnamen.py [--check] [folder or file ...]   (default: src tests bench fuzz)

Rewritten, in code and comments alike:
    L(12), L_(12), L()(12)   -> L(TaalTekst::Naamloos), L_(TaalTekst::Naamloos), L()(TaalTekst::Naamloos)
    L(150 + i)               -> L(plus(TaalTekst::DitJaar, i))
    L(x ? 322 : 323)         -> L(x ? TaalTekst::BetalingIngevoegd : TaalTekst::BetalingenIngevoegd)
    int tekst[3] = {50, ...} -> TaalTekst tekst[3] = {TaalTekst::DagMaandJaar, ...}
        (an int array whose name contains "tekst" or "Tekst", or that is indexed inside L( ))
    [&s](int k) { return s.L(k); }          -> [&s](TaalTekst k) { return s.L(k); }
    QString L(int k) { return s.L(k); }     -> QString L(TaalTekst k) { return s.L(k); }
    std::function<QString(int)>             -> std::function<QString(TaalTekst)>
    auto knop = [..](const char *naam, int tekst) { ... L_(tekst) ...};  knop("cmdOK", 142)
                             -> the parameter becomes a TaalTekst and the calls name their text

Running it again changes nothing. Afterwards it lists what it could not
rewrite: an L( whose argument still starts with a number. Anything else that
still passes a number (a lambda taking an int, a table of another shape) the
compiler reports, since Taaltabel::L takes a TaalTekst only. With --check it
changes no file and exits 1 when something is left to rewrite.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HEADER = ROOT / "src/model/teksten.h"
SUFFIXES = {".h", ".cpp"}


def read_names():
    names = {}
    for m in re.finditer(r"^\s*(\w+)\s*=\s*(\d+),", HEADER.read_text(encoding="utf-8"), re.M):
        names[int(m.group(2))] = m.group(1)
    return names


def rewrite(text, names):
    def name(num):
        k = int(num)
        return f"TaalTekst::{names[k]}" if k in names else None

    def plain(m):
        n = name(m.group(2))
        return f"{m.group(1)}({n})" if n else m.group(0)

    def offset(m):
        n = name(m.group(2))
        return f"{m.group(1)}(plus({n}, {m.group(3)}))" if n else m.group(0)

    def choice(m):
        a, b = name(m.group(3)), name(m.group(4))
        return f"{m.group(1)}({m.group(2)}? {a} : {b})" if a and b else m.group(0)

    def table(m):
        nums = [x.strip() for x in m.group(4).split(",")]
        if not all(x.isdigit() and int(x) in names for x in nums):
            return m.group(0)
        body = ", ".join(f"TaalTekst::{names[int(x)]}" for x in nums)
        return f"{m.group(1)}TaalTekst {m.group(2)}{m.group(3)}{{{body}}}"

    text = re.sub(r"\b(L_?|L\(\))\((\d+)\)", plain, text)
    text = re.sub(r"\b(L_?)\((\d+) \+ ([^()]+)\)", offset, text)
    text = re.sub(r"\b(L_?)\(([^()?]+)\?\s*(\d+)\s*:\s*(\d+)\)", choice, text)
    # A lambda that hands its int on to L: it takes a TaalTekst.
    text = re.sub(r"\]\(int (\w+)\)(\s*\{\s*return [\w.>()-]*\bL_?\(\1\);?\s*\})", r"](TaalTekst \1)\2", text)
    text = re.sub(
        r"(\]|\bL)\(int (\w+)\)(\s*\{\s*return QStringLiteral\(\"L%1\"\)\.arg\()\2\)",
        r"\1(TaalTekst \2)\3int(\2))",
        text,
    )
    # A text source.
    text = text.replace("std::function<QString(int)>", "std::function<QString(TaalTekst)>")
    # A function L(int) that passes its number on.
    text = re.sub(r"\bL\(int (\w+)\)(\s*(?:const\s*)?\{\s*return [^;{}]*\bL_?\(\1\);\s*\})", r"L(TaalTekst \1)\2", text)
    text = helpers(text, name)
    tables = "|".join(set(re.findall(r"\bL_?\((\w+)\[", text)) | {r"\w*[Tt]ekst\w*"})
    text = re.sub(
        r"((?:static )?(?:inline )?(?:constexpr )?(?:const )?)int (" + tables + r")(\s*\[\w*\]\s*=\s*)\{([\d,\s]+)\}",
        table,
        text,
    )
    return text


def helpers(text, name):
    """A local lambda whose int parameter goes to L takes a TaalTekst, and its calls name the text."""
    decl = re.compile(r"auto (\w+) = \[[^\]]*\]\(([^)]*)\) \{(?:[^\n]*\n)?[^\n]*?\bL_?\((\w+)\)")

    def parameter(m):
        params = [x.strip() for x in m.group(2).split(",")]
        index = next((i for i, x in enumerate(params) if re.fullmatch(r"(int|TaalTekst) " + m.group(3), x)), None)
        return params, index

    changed = True
    while changed:
        changed = False
        for m in decl.finditer(text):
            params, index = parameter(m)
            if index is not None and params[index].startswith("int "):
                params[index] = "TaalTekst " + m.group(3)
                text = text[: m.start(2)] + ", ".join(params) + text[m.end(2) :]
                changed = True
                break

    for lambda_name, count, index in [
        (m.group(1), len(parameter(m)[0]), parameter(m)[1]) for m in decl.finditer(text) if parameter(m)[1] is not None
    ]:

        def call(c):
            args = c.group(2).split(",")
            if len(args) == count and args[index].strip().isdigit() and name(args[index].strip()):
                args[index] = (" " if index else "") + name(args[index].strip())
            return c.group(1) + ",".join(args) + ")"

        text = re.sub(r"(\b" + lambda_name + r"\()([^()]*)\)", call, text)
    return text


def files(args):
    for a in args or ["src", "tests", "bench", "fuzz"]:
        p = (ROOT / a) if not pathlib.Path(a).is_absolute() else pathlib.Path(a)
        if p.is_file():
            yield p
        elif p.is_dir():
            yield from sorted(q for q in p.rglob("*") if q.suffix in SUFFIXES and q.is_file())


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    names = read_names()
    changed, left = [], []
    for f in files(args):
        if f == HEADER:
            continue
        old = f.read_text(encoding="utf-8")
        new = rewrite(old, names)
        if new != old:
            changed.append(f)
            if not check:
                f.write_text(new, encoding="utf-8")
        for i, line in enumerate(new.splitlines(), 1):
            if re.search(r"\bL(_|\(\))?\(\s*-?\d", line):
                left.append(f"{f.relative_to(ROOT)}:{i}: {line.strip()}")
    for f in changed:
        print(("would rewrite " if check else "rewrote ") + str(f.relative_to(ROOT)))
    if left:
        print("\nnot rewritten (give these a name by hand):")
        print("\n".join(left))
    return 1 if check and (changed or left) else 0


if __name__ == "__main__":
    sys.exit(main())
