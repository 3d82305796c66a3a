/*
 * Recognises the two oldest list layouts and reads them into a fresh document.
 * LeesLijstOfOudeBytes wraps bytes in a reader for LeesLijstOfOude, which hands a current file to
 * LeesLijst and otherwise takes the whole rest, lets TestOudeIndeling choose the layout and passes
 * both to LeesOudeLijstBytes. That method moves one reader forward through the fields, so the
 * order of its reads is the file format itself. Outcomes such as a needed password or a too new
 * version come back in the Soort of the result, while damage goes through lijstFout.
 */
#include "model/oudeindeling.h"

#include "model/standaardkolommen.h"
#include "model/ansi.h"
#include "model/binair.h"
#include "model/lijstformaat.h"
#include "model/lijstvelden.h"
#include "model/nieuwelijst.h"

#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <limits>

namespace ab {

namespace {

constexpr char oudMarker[] = " Kobaluxar ";
// Leaves out the terminating zero of the literal, which the file does not hold: sizeof is 12, the
// marker 11 bytes.
constexpr qsizetype oudMarkerLengte = sizeof oudMarker - 1;

// The password scramble's constants: a fixed offset and a step per position.
constexpr int wachtwoordK = 0x5A;
constexpr int wachtwoordM = 7;

constexpr int sorteerItemMax = 16;

// Bytes a password of n characters takes with its fillers: one after every
// position p with p mod 3 = 1.
qint64 wachtwoordRuimte(qint64 n) { return n + 4 * ((n + 2) / 3); }

// Whether, from byte pos on, a password field and then the marker stand.
bool markerNaWachtwoord(const QByteArray &b, qint64 pos)
{
    // Layout B passes a position computed from an unchecked length, so it may lie far beyond the
    // end.
    if (pos < 0 || pos >= b.size())
        return false;
    const quint8 vlag = quint8(b[qsizetype(pos)]);
    ++pos;
    if (vlag != 0) {
        if (pos + 2 > b.size())
            return false;
        const qint16 n = qFromLittleEndian<qint16>(b.constData() + pos);
        if (n < 0)
            return false;
        // Skips the 2 length bytes, the characters and their fillers. For n = 5 the fillers follow
        // positions 1 and 4, so wachtwoordRuimte gives 5 + 4 * 2 = 13 and pos moves on by 15.
        pos += 2 + wachtwoordRuimte(n);
    }
    // The size test comes first because the skip above can carry pos past the end, where memcmp
    // must not read.
    return pos + oudMarkerLengte <= b.size() && std::memcmp(b.constData() + pos, oudMarker, oudMarkerLengte) == 0;
}

// A count of things that each take at least perStuk bytes of what is left.
qint64 leesAantal(BinLezer &l, qint64 waarde, qint64 perStuk, const char *wat)
{
    if (waarde < 0)
        lijstFout(QStringLiteral("The file is damaged: %1 (%2) is below 0.").arg(QLatin1String(wat)).arg(waarde));
    // Callers reserve memory for the count they get back, so a count that cannot fit in the
    // remaining bytes has to fail here, before any allocation.
    if (waarde * perStuk > l.over())
        lijstFout(QStringLiteral("The file is damaged: %1 (%2) needs more bytes than the %3 left.")
                 .arg(QLatin1String(wat))
                 .arg(waarde)
                 .arg(l.over()));
    return waarde;
}

// A text stored as the ones' complement of its bytes.
QString leesComplement(BinLezer &l)
{
    const int n = l.leesInteger();
    // An empty text takes up just its length field; no bytes follow it.
    if (n <= 0)
        return {};
    QByteArray b = l.leesBytes(n);
    for (char &c : b)
        c = char(255 - quint8(c));
    return ansiNaarTekst(b);
}

} // namespace

bool IsHuidigeIndeling(const QByteArray &bytes)
{
    return bytes.size() >= qsizetype(sizeof lijstformaat::marker)
        && std::memcmp(bytes.constData(), lijstformaat::marker, sizeof lijstformaat::marker) == 0;
}

OudeIndeling TestOudeIndeling(const QByteArray &bytes)
{
    if (markerNaWachtwoord(bytes, 0))
        return OudeIndeling::A;
    if (bytes.size() >= 2) {
        const qint16 n = qFromLittleEndian<qint16>(bytes.constData());
        // In layout B the first two bytes are the description's length, so a description of 4
        // bytes puts the password flag at offset 6.
        if (n >= 0 && markerNaWachtwoord(bytes, 2 + qint64(n)))
            return OudeIndeling::B;
    }
    return OudeIndeling::Geen;
}

quint8 oudWachtwoordTeken(quint8 s, int n, int p)
{
    // The remainder in C++ keeps the sign of its left operand, hence the extra + 256 and second %
    // 256. With s = 0, n = 10 and p = 20 the sum is 90 - 10 - 140 = -60, which becomes 196.
    const qint64 w = ((qint64(s) + wachtwoordK - n - qint64(wachtwoordM) * p) % 256 + 256) % 256;
    return verwarring::keerBitsOm(quint8(w));
}

quint8 oudWachtwoordByte(quint8 teken, int n, int p)
{
    // Undoes oudWachtwoordTeken step by step: bits first, then each term with the opposite sign.
    // The 196 from the example there gives 196 - 90 + 10 + 140 = 256, so 0 again. A change to one
    // formula needs the mirrored change in the other.
    const qint64 w = ((qint64(verwarring::keerBitsOm(teken)) - wachtwoordK + n + qint64(wachtwoordM) * p) % 256 + 256) % 256;
    return quint8(w);
}

QString OudeBeschrijving(const QString &bestand)
{
    const QString naam = QFileInfo(bestand).fileName();
    // Just the last dot counts: "kas.oud.dat" gives "kas.oud", a name without a dot stays whole,
    // and ".dat" gives an empty description.
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt < 0 ? naam : naam.left(punt);
}

GelezenLijst LeesOudeLijstBytes(QByteArray bytes, OudeIndeling indeling, const QString &bestand,
                                const LijstDocument &huidig, const Taaltabel &taal, bool vraagWachtwoord,
                                QChar decimaalTeken)
{
    GelezenLijst g;
    if (indeling == OudeIndeling::Geen)
        return g; // GeenLijst
    BinLezer l(std::move(bytes));

    // Description and password are held until marker and version are known.
    QString beschrijving;
    if (indeling == OudeIndeling::B) {
        const int n = l.leesInteger();
        beschrijving = n > 0 ? ansiNaarTekst(l.leesBytes(n)) : QString();
    } else {
        beschrijving = OudeBeschrijving(bestand);
    }
    QByteArray wachtwoord;
    if (l.leesByte() != 0) {
        const int n = l.leesInteger();
        if (n < 0)
            lijstFout(QStringLiteral("The file is damaged: its password length (%1) is below 0.").arg(n));
        leesAantal(l, n, 1, "the password length");
        wachtwoord.reserve(n);
        for (int p = 1; p <= n; ++p) {
            wachtwoord.append(char(oudWachtwoordTeken(l.leesByte(), n, p)));
            // The filler has to be consumed or the following characters shift: 4 characters take 4
            // + 2 * 4 = 12 bytes. This rule must match wachtwoordRuimte, by which the layout was
            // recognised.
            if (p % 3 == 1)
                l.leesBytes(4); // filler
        }
    }
    // A set flag with length 0 gives the same default Wachtwoord as a cleared flag.
    const Wachtwoord ww = wachtwoord.isEmpty() ? Wachtwoord{}
                                               : Wachtwoord{Wachtwoord::Soort::OudPlat, ansiNaarTekst(wachtwoord)};
    // Stops before the marker and hands the stored password to the caller; a new call with
    // vraagWachtwoord false reads the same bytes through to the end.
    if (!ww.leeg() && vraagWachtwoord) {
        g.soort = GelezenLijst::Soort::WachtwoordNodig;
        g.wachtwoord = ww;
        return g;
    }
    // Testing over() first makes a file that is too short an ordinary GeenLijst result instead of
    // a read past the end.
    if (l.over() < oudMarkerLengte || l.leesBytes(oudMarkerLengte) != QByteArray(oudMarker, oudMarkerLengte))
        return g; // GeenLijst
    const quint8 versieSoort = l.leesByte();
    // A byte of 129 means version 1 of a business list, 1 the same version of a standard list, and
    // 130 is version 2, which is refused as too new.
    g.versie = versieSoort % 128;
    if (g.versie > 1) {
        g.soort = GelezenLijst::Soort::TeNieuw;
        return g;
    }

    // The list takes its properties; what the layout lacks gets its defaults.
    LijstDocument &d = g.doc;
    LijstEigenschappen &e = d.eigenschappen;
    e.lijstWachtwoord = ww;
    e.lijstBeschrijving = beschrijving;
    e.zakelijk = versieSoort > 128;
    e.valuta = QString(QChar(u'\u20ac'));
    d.systeemNamen = standaardSysteemNamen(taal);
    d.kolommen = huidig.kolommen; // numbering and the grid as last seen
    // Comes after the copy from huidig, which would otherwise overwrite the default columns.
    StandaardKolommen(d, taal);

    // Subcategory values, then the entries.
    QStringList &subs = g.lijsten.subcategorieen;
    // Each value takes at least the 2 bytes of its length.
    const qint64 s = leesAantal(l, l.leesLong(), 2, "the number of subcategories");
    subs.reserve(s);
    for (qint64 i = 0; i < s; ++i)
        subs.append(leesComplement(l));
    // The entries share the texts of the values.
    const QVector<Tekst> subTeksten(subs.begin(), subs.end());
    // Smallest size of an entry: date, category, amount, for a business list the amount excluding
    // VAT, subcategory index and the length of the description. That makes 21 bytes, or 29 for a
    // business list.
    const qint64 perRekening = 8 + 1 + 8 + (e.zakelijk ? 8 : 0) + 2 + 2;
    const qint64 n = leesAantal(l, l.leesLong(), perRekening, "the number of entries");
    d.rekeningen.reserve(n);
    PercentageVerzamelaar percentages(decimaalTeken);
    for (qint64 i = 0; i < n; ++i) {
        Rekening r;
        r.rekDatum = leesGeldigeDatum(l, "an entry's date");
        const quint8 categorie = l.leesByte();
        // The last digit alone decides: 0, 1, 10 and 11 pass and are stored as 0 or 1, while 12 is
        // refused.
        if (categorie % 10 > 1)
            lijstFout(QStringLiteral("The file is damaged: an entry's category (%1) is neither income nor expenses.")
                     .arg(categorie));
        r.rekCategorie = categorie % 10;
        r.rekBedrag = l.leesCurrency();
        r.rekBedragExcl = e.zakelijk ? l.leesCurrency() : 0;
        const qint16 index = l.leesInteger();
        // Indexes count from 0, so a file with entries but no subcategory values fails at its
        // first entry.
        if (index < 0 || index >= subs.size())
            lijstFout(QStringLiteral("The file is damaged: an entry's subcategory index %1 lies outside its %2 values.")
                     .arg(index)
                     .arg(subs.size()));
        r.rekSubcategorie = subTeksten[index];
        r.rekOmschrijving = leesComplement(l);
        if (e.zakelijk)
            percentages.voegToe(r);
        d.rekeningen.append(std::move(r));
    }
    g.percentages = percentages.teksten;

    // Overview choices; its two check boxes keep their state.
    d.rapport = huidig.rapport;
    OverzichtInstellingen &ov = d.rapport.overzicht;
    ov.categorie = leesKeuze(l);
    ov.periode = leesKeuze(l);
    ov.per = leesKeuze(l);
    // The VAT choice is stored for business lists only; reading it for a standard list would shift
    // all fields after it.
    if (e.zakelijk)
        ov.watBTW = leesKeuze(l);

    FilterToestand &f = d.filter;
    f.filterVan = leesGeldigeDatum(l, "the filter's first date");
    f.filterTot = leesGeldigeDatum(l, "the filter's last date");
    f.filterSubcategorie = leesComplement(l);
    f.filterCategorie = leesCategorie(l, 2, "the category filter");
    d.sorteer.sorteerItem = leesCategorie(l, sorteerItemMax, "the sort item");
    d.sorteer.oplopend = true;
    g.opslagDatum = leesGeldigeDatum(l, "the save date");

    // Needs the overview choices read above, since it copies the period, grouping and order from
    // them.
    standaardGegroepeerd(d);
    GegroepeerdInstellingen &gr = d.rapport.gegroepeerd;
    gr.chkGroepsnaam = 1;
    gr.chkOnderaanLijst = 0;
    d.rapport.groepPerPagina = true;

    g.soort = GelezenLijst::Soort::Lijst;
    return g;
}

GelezenLijst LeesLijstOfOude(BinLezer &l, const QString &bestand, const LijstDocument &huidig, const Taaltabel &taal,
                             bool vraagWachtwoord, QChar decimaalTeken, OudeIndeling *oudeIndeling)
{
    // The test must leave the reader at the first byte, because leesRest below has to deliver the
    // file from its start.
    if (IsLijstBestand(l)) {
        if (oudeIndeling)
            *oudeIndeling = OudeIndeling::Geen;
        return LeesLijst(l, huidig, taal, vraagWachtwoord, decimaalTeken);
    }
    // The old layouts are small: read whole.
    QByteArray bytes = l.leesRest();
    const OudeIndeling indeling = TestOudeIndeling(bytes);
    // Set before the list is read, so the caller knows the layout even when reading throws.
    if (oudeIndeling)
        *oudeIndeling = indeling;
    return LeesOudeLijstBytes(std::move(bytes), indeling, bestand, huidig, taal, vraagWachtwoord, decimaalTeken);
}

GelezenLijst LeesLijstOfOudeBytes(QByteArray bytes, const QString &bestand, const LijstDocument &huidig,
                                  const Taaltabel &taal, bool vraagWachtwoord, QChar decimaalTeken,
                                  OudeIndeling *oudeIndeling)
{
    BinLezer l(std::move(bytes));
    return LeesLijstOfOude(l, bestand, huidig, taal, vraagWachtwoord, decimaalTeken, oudeIndeling);
}

} // namespace ab
