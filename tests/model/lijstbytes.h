#pragma once
// List files built byte by byte for tests: the current layout in any version
// 0 to 5 from a list, and the two old layouts from a small description.
#include "model/ansi.h"
#include "model/binair.h"
#include "model/lijst.h"
#include "model/oudeindeling.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <vector>

namespace ab::proef {

struct Bouwer {
    BinSchrijver s;
    Bouwer &byte(int v) { s.schrijfByte(quint8(v)); return *this; }
    Bouwer &integer(int v) { s.schrijfInteger(qint16(v)); return *this; }
    Bouwer &lang(qint32 v) { s.schrijfLong(v); return *this; }
    Bouwer &bedrag(Bedrag v) { s.schrijfCurrency(v); return *this; }
    Bouwer &datum(Datum v) { s.schrijfDatum(v); return *this; }
    Bouwer &vlag(bool v) { s.schrijfVlag(v); return *this; }
    Bouwer &bytes(const QByteArray &b) { s.schrijfBytes(b); return *this; }
    // A scrambled counted text (current layout).
    Bouwer &tekst(const QString &t)
    {
        const QByteArray b = codeerBytes(tekstNaarAnsi(t));
        return integer(int(b.size())).bytes(b);
    }
    // A counted text of plain bytes (layout B's description).
    Bouwer &plat(const QByteArray &b) { return integer(int(b.size())).bytes(b); }
    // A counted text of complemented bytes (old layouts).
    Bouwer &complement(const QString &t)
    {
        QByteArray b = tekstNaarAnsi(t);
        for (char &c : b)
            c = char(255 - quint8(c));
        return integer(int(b.size())).bytes(b);
    }
    QByteArray klaar() const { return s.data(); }
};

// The value list of a text field in order of first use, and each entry's index.
inline QStringList waardeLijst(const QVector<QString> &waarden, std::vector<int> &index)
{
    QStringList lijst;
    QHash<QString, int> plek;
    index.clear();
    for (const QString &w : waarden) {
        auto it = plek.constFind(w);
        if (it == plek.constEnd()) {
            it = plek.insert(w, int(lijst.size()));
            lijst.append(w);
        }
        index.push_back(it.value());
    }
    return lijst;
}

// The list as a file of the current layout in version 0 to 5. Below version
// 3 the fields that version lacks are left out (currency as one byte, no
// words, columns, criteria or templates; extra values are not written). The
// password field holds wachtwoord as it stands.
inline QByteArray lijstVersie(const LijstDocument &doc, int versie, const QString &wachtwoord = {})
{
    const LijstEigenschappen &e = doc.eigenschappen;
    const KolomModel &k = doc.kolommen;
    const qint32 n = doc.aantalRekeningen();
    Bouwer b;
    b.bytes(QByteArray("\0\0KobaluxBoek", 13)).byte(versie).tekst(wachtwoord);
    if (versie >= 1)
        b.bedrag(e.beginsaldo).bedrag(e.beginsaldoExcl);
    b.tekst(e.lijstBeschrijving);
    const auto bestaat = [&](int code) { return versie >= 3 && k.kolomBestaat[size_t(code)]; };
    if (versie >= 3) {
        const QByteArray valuta = codeerBytes(tekstNaarAnsi(e.valuta));
        b.byte(int(valuta.size())).bytes(valuta).vlag(e.zakelijk).integer(-1);
        b.integer(k.aantalKolommen).lang(k.kolomRuimte).vlag(k.kolommenApart).vlag(false);
        for (int code = 0; code < aantalKolomCodes; ++code)
            b.vlag(k.kolomBestaat[size_t(code)]).integer(k.kolomPositie[size_t(code)]).tekst(k.kolomTitel[size_t(code)])
                .lang(k.kolomBreedte[size_t(code)]);
        for (const QString &f : doc.filter.filterExtraLijst)
            b.tekst(f);
        if (versie == 3)
            b.integer(int(doc.filter.filterPercentage / bedragEenheid));
        else
            b.bedrag(doc.filter.filterPercentage);
        b.integer(doc.aantalRegelmatig());
        for (const RegelmatigeBetaling &r : doc.regelmatig) {
            b.tekst(r.regNaam).datum(r.regDatum).byte(r.regIntervalSoort).byte(r.regIntervalNr).byte(r.regCategorie);
            b.tekst(r.regSubcategorie).tekst(r.regOmschrijving).bedrag(r.regBedrag).bedrag(r.regBedragExcl);
            for (Bedrag x : r.regExtraBedrag)
                b.bedrag(x);
            for (const QString &t : r.regExtraLijst)
                b.tekst(t);
            for (const QString &t : r.regExtraTekst)
                b.tekst(t);
        }
    } else {
        const QByteArray teken = tekstNaarAnsi(e.valuta.left(1));
        b.byte(255 - (teken.isEmpty() ? 0 : quint8(teken[0])));
    }
    b.lang(1234).vlag(e.zakelijk);

    QVector<QString> subs;
    for (const RekeningVelden &r : doc.rekeningen)
        subs.append(r.rekSubcategorie);
    std::vector<int> subIndex;
    const QStringList subLijst = waardeLijst(subs, subIndex);
    b.lang(qint32(subLijst.size()));
    for (const QString &t : subLijst)
        b.tekst(t);
    std::array<std::vector<int>, 3> lijstIndex;
    for (int j = 0; j < 3; ++j) {
        if (!bestaat(kExtraLijst1 + j))
            continue;
        QVector<QString> waarden;
        for (qint32 i = 0; i < n; ++i)
            waarden.append(doc.extraLijst(j, i));
        const QStringList lijst = waardeLijst(waarden, lijstIndex[size_t(j)]);
        b.lang(qint32(lijst.size()));
        for (const QString &t : lijst)
            b.tekst(t);
    }
    b.lang(n);
    if (n > 0) {
        for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code) {
            if (!bestaat(code))
                continue;
            for (qint32 i = 0; i < n; ++i) {
                if (code <= kExtraBedrag3)
                    b.bedrag(doc.extraBedrag(code - kExtraBedrag1, i));
                else if (code <= kExtraLijst3)
                    b.integer(lijstIndex[size_t(code - kExtraLijst1)][size_t(i)]);
                else
                    b.tekst(doc.extraTekst(code - kExtraTekst1, i));
            }
        }
        for (qint32 i = 0; i < n; ++i) {
            const RekeningVelden &r = doc.rekeningen[i];
            b.datum(r.rekDatum).byte(doc.rekeningen.categorie(i)).bedrag(r.rekBedrag);
            if (e.zakelijk)
                b.bedrag(r.rekBedragExcl);
            b.integer(subIndex[size_t(i)]).tekst(r.rekOmschrijving);
        }
    }
    b.integer(0).integer(0).integer(0);
    if (versie >= 3 || e.zakelijk)
        b.integer(0);
    b.datum(datumMin).datum(datumMax).tekst(maakFilterAlles()).byte(2).byte(0).datum(45300).byte(0);
    if (versie >= 2)
        b.byte(0);
    b.byte(0);
    return b.klaar();
}

// One entry of an old-layout file.
struct OudeRij {
    Datum datum;
    int categorie; // the stored byte
    Bedrag bedrag;
    Bedrag excl;
    int sub;       // index into the subcategory values
    QString omschrijving;
};

// A file of layout A or B.
struct OudBestand {
    OudeIndeling indeling = OudeIndeling::A;
    QByteArray beschrijving;       // layout B
    QByteArray wachtwoord;         // empty: the flag 0
    int versieSoort = 1;           // the version and kind byte
    QStringList subcategorieen{"rent", "food"};
    std::vector<OudeRij> rijen{{36000, 1, 121000, 100000, 1, "groceries"}, {36001, 0, 50000, 50000, 0, ""}};
    std::array<int, 4> overzicht{1, 2, 3, 1}; // the fourth only in a business list
    Datum filterVan = 36000, filterTot = 36500;
    QString filterSubcategorie = "food";
    int filterCategorie = 1;
    int sorteerItem = 3;
    Datum opslagDatum = 36600;

    bool zakelijk() const { return versieSoort > 128; }

    QByteArray bytes() const
    {
        Bouwer b;
        if (indeling == OudeIndeling::B)
            b.plat(beschrijving);
        b.byte(wachtwoord.isEmpty() ? 0 : 1);
        if (!wachtwoord.isEmpty()) {
            const int n = int(wachtwoord.size());
            b.integer(n);
            for (int p = 1; p <= n; ++p) {
                b.byte(oudWachtwoordByte(quint8(wachtwoord[p - 1]), n, p));
                if (p % 3 == 1)
                    b.lang(0x5A5A5A5A); // filler
            }
        }
        b.bytes(" Kobaluxar ").byte(versieSoort);
        b.lang(qint32(subcategorieen.size()));
        for (const QString &s : subcategorieen)
            b.complement(s);
        b.lang(qint32(rijen.size()));
        for (const OudeRij &r : rijen) {
            b.datum(r.datum).byte(r.categorie).bedrag(r.bedrag);
            if (zakelijk())
                b.bedrag(r.excl);
            b.integer(r.sub).complement(r.omschrijving);
        }
        for (int i = 0; i < (zakelijk() ? 4 : 3); ++i)
            b.integer(overzicht[size_t(i)]);
        b.datum(filterVan).datum(filterTot).complement(filterSubcategorie).byte(filterCategorie);
        b.byte(sorteerItem).datum(opslagDatum);
        return b.klaar();
    }
};

} // namespace ab::proef
