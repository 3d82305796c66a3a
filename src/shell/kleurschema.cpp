/*
 * Turns the text of a colour scheme into a KleurSchema by position: the meaning of a line follows
 * from its number. LeesKleurSchema goes through the lines once, front to back, and gelezen ties
 * each step to its line, so a step that is moved or dropped shifts what follows. Colours are read
 * leniently, while too few lines, a bad height or a bad picture name set fout.
 */
#include "shell/kleurschema.h"

#include "model/binair.h"
#include "shell/schemamenu.h"

#include <cmath>
#include <limits>
#include <optional>

namespace ab {

namespace {

// A pair of hexadecimal digits, read as far as it holds digits.
int hexPaar(const QString &s, qsizetype van)
{
    int waarde = 0;
    // The bound on s.size() lets a short text through: a pair past the end gives 0, and a lone "F"
    // gives 15.
    for (qsizetype i = van; i < van + 2 && i < s.size(); ++i) {
        const char16_t c = s[i].toLower().unicode();
        const int cijfer = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'a' && c <= u'f' ? c - u'a' + 10 : -1;
        // Digits before a wrong character still count: "1G" gives 1, but "G1" gives 0.
        if (cijfer < 0)
            break;
        waarde = waarde * 16 + cijfer;
    }
    return waarde;
}

// A decimal number in the locale's form, rounded down to a 16-bit integer.
std::optional<qint16> leesGeheel(const QString &tekst, QChar decimaal)
{
    QString t = tekst;
    if (t.isEmpty())
        return std::nullopt;
    // A sign is accepted only in front; the loop refuses it elsewhere, as it does spaces and
    // exponents.
    qsizetype i = (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
    bool cijfer = false, punt = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            cijfer = true;
        } else if (c == decimaal && !punt) {
            punt = true;
            t[i] = u'.';
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or decimal mark gets through the loop but holds no number.
    if (!cijfer)
        return std::nullopt;
    bool ok = false;
    const double waarde = std::floor(t.toDouble(&ok));
    // Tested after rounding and before the cast, which is undefined outside the range: 32767.9
    // becomes 32767 and passes, -32768.5 becomes -32769 and is refused.
    if (!ok || waarde < std::numeric_limits<qint16>::min() || waarde > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(waarde);
}

} // namespace

SchemaKleur KleurUitTekst(const QString &waarde)
{
    const QString s = TekstVoorSlash(waarde);
    const int blauw = hexPaar(s, 0), groen = hexPaar(s, 2), rood = hexPaar(s, 4);
    // "FF8000" gives 0 + 256 * 128 + 65536 * 255 = 0xFF8000. A pair is at most 255, so the top bit
    // stays clear and a line cannot yield a system colour reference.
    return SchemaKleur(rood + 256 * groen + 65536 * blauw);
}

bool IsKaleBestandsnaam(const QString &naam)
{
    // Two points in a row are refused anywhere in the name, so "a..b.gif" fails too.
    return !naam.isEmpty() && !naam.contains(u'/') && !naam.contains(u'\\') && !naam.contains(QStringLiteral(".."))
           && !naam.contains(QChar(0));
}

SchemaLezing LeesKleurSchema(const QByteArray &inhoud, QChar decimaalTeken)
{
    SchemaLezing uit;
    // s refers into uit, so an early return carries what was read; fields not reached keep their
    // built-in values.
    KleurSchema &s = uit.schema;
    BinLezer in(inhoud);
    int gelezen = 0; // lines read so far
    // The next line, or nothing when the file has ended.
    auto regel = [&]() -> std::optional<QString> {
        if (in.aanEinde())
            return std::nullopt;
        ++gelezen;
        return in.leesRegel();
    };
    auto sla = [&](int totEnMet) {
        while (gelezen < totEnMet) {
            if (!regel())
                return false;
        }
        return true;
    };
    auto kort = [&] {
        uit.fout = SchemaFout::teKort;
        return uit;
    };

    if (!sla(6))
        return kort();
    // Lines 7 to 31: the colours, in line order.
    SchemaKleur *const kleuren[] = {&s.BackColorBkg,   &s.BackColor,          &s.BackColorFixed,
                                    &s.BackColorSel,   &s.ForeColor,          &s.ForeColorFixed,
                                    &s.ForeColorSel,   &s.GridColor,          &s.GridColorFixed,
                                    &s.pctReken,       &s.veldAchterKleur,    &s.veldTekstKleur,
                                    &s.lblCategorie,   &s.optCategorie[0],    &s.optCategorie[1],
                                    &s.categorieTekstKleur[0], &s.categorieTekstKleur[1],
                                    &s.cmdNieuw,       &s.cmdWis,             &s.nieuwTekstKleur,
                                    &s.wisTekstKleur,  &s.cijfertjesAchter,   &s.cijfertjesTekst,
                                    &s.cmdHidePane,    &s.diagramAchter};
    for (SchemaKleur *k : kleuren) {
        const auto r = regel();
        if (!r)
            return kort();
        *k = KleurUitTekst(*r);
    }
    // Lines 32 and 33: the gradient colours, split into their components.
    for (int n = 0; n < 2; ++n) {
        const auto r = regel();
        if (!r)
            return kort();
        const SchemaKleur k = KleurUitTekst(*r);
        (n == 0 ? s.gradientR1 : s.gradientR2) = schemaRood(k);
        (n == 0 ? s.gradientG1 : s.gradientG2) = schemaGroen(k);
        (n == 0 ? s.gradientB1 : s.gradientB2) = schemaBlauw(k);
    }

    // Line 37: the gradient picture, or empty for none; 38 to 41 the button pictures.
    if (!sla(36))
        return kort();
    const auto gradient = regel();
    if (!gradient)
        return kort();
    s.gradientPlaatje = TekstVoorSlash(*gradient);
    // A bad name is only remembered here, so a file that is too short or has a bad height reports
    // that instead.
    bool namenGoed = s.gradientPlaatje.isEmpty() || IsKaleBestandsnaam(s.gradientPlaatje);
    QString *const plaatjes[] = {&s.categorieKnopPlaatje[0], &s.categorieKnopPlaatje[1], &s.nieuwKnopPlaatje,
                                 &s.wisKnopPlaatje};
    for (QString *p : plaatjes) {
        const auto r = regel();
        if (!r)
            return kort();
        *p = TekstVoorSlash(*r);
        namenGoed = namenGoed && IsKaleBestandsnaam(*p);
    }

    // Lines 42 to 54 belong to start-up; line 55 holds the caption height,
    // or the separator and then the height on line 56.
    if (!sla(54))
        return kort();
    auto getal = regel();
    // A file that ends right after the separator leaves getal without a value and counts as too
    // short.
    if (getal && IsSchemaScheiding(*getal))
        getal = regel();
    if (!getal)
        return kort();
    const auto y = leesGeheel(TekstVoorSlash(*getal), decimaalTeken);
    if (!y) {
        uit.fout = SchemaFout::geenGetal;
        return uit;
    }
    s.knopTekstY = *y;
    if (!namenGoed)
        uit.fout = SchemaFout::plaatjeNaam;
    return uit;
}

} // namespace ab
