#!/usr/bin/env python3
"""Checks the include arrows between the source folders.

Usage: check_includes.py SOURCE_DIR [QT_INCLUDE_DIR ...]

The folders under src/ form layers, each building only on itself and the
layers beneath it:

    platform -> model -> columns -> entry -> recurring, reports, csv -> shell -> app

A file that includes a header of a folder that is not beneath its own fails
the check, and so does a file of the domain library (any file not named frm*
or ui_*) that includes a window header of ours or a Qt Gui, Widgets or
PrintSupport header. The Qt include folders given on the command line tell
which class headers belong to those modules.

It also fails when a source file under src/ is missing from the explicit
source lists of CMakeLists.txt, or is listed in the wrong library (window
files, named frm* or ui_*, in AB_UI_SOURCES; the rest in AB_CORE_SOURCES).
"""
import os
import re
import sys

LAGEN = {
    'platform': 0,
    'model': 1,
    'columns': 2,
    'entry': 3,
    'recurring': 4, 'reports': 4, 'csv': 4,
    'shell': 5,
    'app': 6,
}
# Arrows that still run upward, each with the change that removes it.
UITZONDERINGEN = set()
VENSTER_MODULES = ('QtGui', 'QtWidgets', 'QtPrintSupport', 'QtOpenGL', 'QtOpenGLWidgets')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def is_venster(naam):
    return naam.startswith('frm') or naam.startswith('ui_')


def venster_headers(qt_mappen):
    """Class headers (QWidget, QPainter, ...) of the Gui and Widgets modules."""
    namen = set()
    for map_ in qt_mappen:
        if not os.path.isdir(map_):
            continue
        kandidaten = [map_] + [os.path.join(map_, m) for m in VENSTER_MODULES]
        for k in kandidaten:
            if os.path.basename(k) in VENSTER_MODULES and os.path.isdir(k):
                for f in os.listdir(k):
                    namen.add(f)
                    namen.add(os.path.basename(k) + '/' + f)
    return namen


def bestanden(root):
    for top in ('src', 'app'):
        basis = os.path.join(root, top)
        for map_, _, namen in os.walk(basis):
            for n in sorted(namen):
                if n.endswith(('.h', '.cpp')):
                    pad = os.path.join(map_, n)
                    rel = os.path.relpath(pad, root)
                    deel = rel.split(os.sep)
                    laag = 'app' if deel[0] == 'app' else deel[1]
                    yield pad, rel, laag, n


def lijst_in_cmake(root, naam):
    with open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8') as f:
        tekst = f.read()
    m = re.search(r'set\(' + naam + r'\s(.*?)\)', tekst, re.S)
    if not m:
        return set()
    return {r.strip() for r in m.group(1).splitlines() if r.strip() and not r.strip().startswith('#')}


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    root = sys.argv[1]
    gui = venster_headers(sys.argv[2:])
    fouten = []
    for pad, rel, laag, naam in bestanden(root):
        if laag not in LAGEN:
            fouten.append(f'{rel}: folder "{laag}" has no place in the layers')
            continue
        with open(pad, encoding='utf-8') as f:
            for nr, regel in enumerate(f, 1):
                m = INCLUDE.match(regel)
                if not m:
                    continue
                soort, doel = m.groups()
                if soort == '"':
                    if '/' not in doel:
                        continue  # a header beside this file
                    map_ = doel.split('/')[0]
                    if map_ not in LAGEN:
                        continue
                    if map_ != laag and LAGEN[map_] >= LAGEN[laag] and (rel, doel) not in UITZONDERINGEN:
                        fouten.append(f'{rel}:{nr}: {laag}/ includes "{doel}" of a layer that is not beneath it')
                    if not is_venster(naam) and laag != 'app' and is_venster(os.path.basename(doel)):
                        fouten.append(f'{rel}:{nr}: domain file includes the window header "{doel}"')
                elif not is_venster(naam) and laag != 'app' and doel in gui:
                    fouten.append(f'{rel}:{nr}: domain file includes the Gui/Widgets header <{doel}>')
    kern = lijst_in_cmake(root, 'AB_CORE_SOURCES')
    vensters = lijst_in_cmake(root, 'AB_UI_SOURCES')
    for pad, rel, laag, naam in bestanden(root):
        if laag == 'app':
            continue
        rel = rel.replace(os.sep, '/')
        juist, fout_ = (vensters, kern) if is_venster(naam) else (kern, vensters)
        if rel not in juist:
            lijst = 'AB_UI_SOURCES' if is_venster(naam) else 'AB_CORE_SOURCES'
            waar = ' (it stands in the other list)' if rel in fout_ else ''
            fouten.append(f'{rel}: not in {lijst} of CMakeLists.txt{waar}')
    for rel in sorted(kern | vensters):
        if not os.path.exists(os.path.join(root, rel)):
            fouten.append(f'CMakeLists.txt lists {rel}, which does not exist')
    for f in fouten:
        print(f)
    if fouten:
        print(f'{len(fouten)} problem(s) with the layers or the source lists')
        return 1
    print('include arrows follow the layers; every source file is listed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
