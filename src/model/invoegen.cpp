/*
 * Puts another list into the open one in two stages. First InvoegenExtra handles one question
 * about one extra column at a time; its answers change only the InvoegRouting, whose column model
 * already holds the columns that earlier answers added, so later questions see them. Between
 * questions the caller has to record the answer in doel and invoegKolomBezet, which the code here
 * only reads. Then VoegLijstSamen carries out the finished routing: it repeats the new columns on
 * a copy of the column model, takes memory through Ruimte, and only after that changes the
 * document.
 */
#include "model/invoegen.h"

#include "model/bedrag.h"
#include "platform/geheugen.h"
#include "platform/twips.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ab {

namespace {

constexpr int nieuweKolomPixels = 119;

bool isBedragCode(int code) { return code >= kExtraBedrag1 && code <= kExtraBedrag3; }
bool isLijstCode(int code) { return code >= kExtraLijst1 && code <= kExtraLijst3; }

// Room for n values of v. When v lacks it, the room is taken now: an
// array of blocks takes the blocks it lacks (its values stay where they
// are); another array gets a new block (with the large-page hint before
// anything is written into it) and its values move across in verhuis, which
// needs no more memory. leeg: v's values are dropped instead.
template <typename V>
class Ruimte {
public:
    Ruimte(V &v, qsizetype n, bool leeg = false) : v_(v), leeg_(leeg)
    {
        if constexpr (isBlokken) {
            // With leeg the room goes into a separate array, because the old values may be dropped
            // only in verhuis, once all the room has been taken.
            if (leeg) {
                nieuw_.reserve(n);
                groter_ = true;
            } else {
                v.reserve(n);
            }
            return;
        } else {
            // Capacity alone is not enough: a shared QVector would allocate a copy at its first
            // write, which comes after the point where running out of memory must leave the list
            // unchanged.
            if (!leeg && n <= v.capacity() && v.isDetached())
                return;
            nieuw_.reserve(n);
            GrotePaginasVoorRuimte(nieuw_);
            groter_ = true;
        }
    }
    void verhuis()
    {
        if (!groter_)
            return;
        if constexpr (!isBlokken) {
            if (leeg_) {
                // nothing carried over
            } else if (v_.isDetached()) {
                for (auto &x : v_)
                    nieuw_.append(std::move(x));
            } else {
                // Other holders of a shared array keep their values, so these are copied. as_const
                // keeps the loop from detaching v_, which would allocate.
                for (const auto &x : std::as_const(v_))
                    nieuw_.append(x);
            }
        }
        v_ = std::move(nieuw_);
    }

private:
    // Tells the two kinds of array apart at compile time: QVector has isDetached, while a type
    // without it, such as RekeningRij, counts as an array of blocks.
    static constexpr bool isBlokken = !requires(V &v) { v.isDetached(); };
    V &v_;
    V nieuw_;
    bool leeg_;
    bool groter_ = false;
};

} // namespace

QString extraSoortWoord(const Taaltabel &taal, int code)
{
    if (isBedragCode(code))
        return taal.L(TaalTekst::SoortBedrag);
    if (isLijstCode(code))
        return taal.L(TaalTekst::SoortLijst);
    return taal.L(TaalTekst::SoortTekst);
}

void voegExtraKolomToe(KolomModel &k, int code, const QString &naam)
{
    const size_t c = size_t(code);
    k.aantalKolommen = qint16(k.aantalKolommen + 1);
    k.kolomBestaat[c] = true;
    // Positions count from 0, so the last one is the raised count less 1.
    k.kolomPositie[c] = qint16(k.aantalKolommen - 1);
    k.kolomTitel[c] = naam;
    const qint64 w = qint64(nieuweKolomPixels) * twipsPerPixel;
    k.kolomBreedte[c] = qint32(w);
    // A reference width of 0 or below (nothing to scale to) leaves the widths.
    if (k.kolomRuimte <= 0)
        return;
    // The widths are taken to fill kolomRuimte before the new column comes in. With w 1800 and
    // kolomRuimte 9000 the divisor is 10800: a column of 2700 becomes 2250 and the new one 1500.
    // Each width becomes whole twips by itself, so the sum can be off by a few.
    const qint64 noemer = w + k.kolomRuimte;
    for (int i = 0; i < aantalKolomCodes; ++i) {
        // A hidden column (position -1) takes no part in the total and keeps its width.
        if (k.kolomPositie[size_t(i)] >= 0)
            k.kolomBreedte[size_t(i)] =
                qint32(deelHalfEven<qint64>(qint64(k.kolomBreedte[size_t(i)]) * k.kolomRuimte, noemer));
    }
}

// ---------------------------------------------------------------- choice

void InvoegenExtra::stelVraag(const QString &naamNu, int soortNu)
{
    // Without this the answer to the previous question would still stand when the dialog is
    // closed.
    invoegExtraKeuze = -1;
    naam = naamNu;
    soort = soortNu;
}

QString InvoegenExtra::uitleg() const
{
    return taal_.L(TaalTekst::ExtraKolomInleiding) + QLatin1Char(' ') + naam + QStringLiteral(" (")
        + extraSoortWoord(taal_, soort) + QStringLiteral(")\r\n") + taal_.L(TaalTekst::ExtraKolomVraag);
}

bool InvoegenExtra::nieuweKolomMogelijk() const
{
    // soort is the first of three consecutive codes. With soort 13 and columns 13 and 15 present,
    // code 14 is free and the answer is true.
    for (int k = 0; k < 3; ++k)
        if (!routing_.kolommen.kolomBestaat[size_t(soort + k)])
            return true;
    return false;
}

bool InvoegenExtra::bestaandeKolomZichtbaar(int k) const
{
    if (k < 0 || k > 2)
        return false;
    const size_t c = size_t(soort + k);
    // A column that already took one of the inserted columns is not offered again, since each
    // entry has room for one value per column.
    return routing_.kolommen.kolomBestaat[c] && !routing_.invoegKolomBezet[c];
}

QString InvoegenExtra::bestaandeKolomTekst(int k) const
{
    if (k < 0 || k > 2)
        return {};
    return taal_.L(TaalTekst::ExtraKolomInKolom) + QStringLiteral(" \"")
        + routing_.kolommen.kolomTitel[size_t(soort + k)] + QLatin1Char('"');
}

int InvoegenExtra::bestaandeKolomTop(int k) const
{
    if (!bestaandeKolomZichtbaar(k))
        return -1;
    // Hidden buttons leave no gap. With column 0 hidden and column 1 shown, button 2 stands at
    // 1920 + 480 = 2400.
    int top = eersteTop;
    for (int i = 0; i < k; ++i)
        if (bestaandeKolomZichtbaar(i))
            top += knopAfstand;
    return top;
}

int InvoegenExtra::hoogte() const
{
    // Gives the top that a next button would get: 1920 with none shown, 3360 with all three.
    int top = eersteTop;
    for (int k = 0; k < 3; ++k)
        if (bestaandeKolomZichtbaar(k))
            top += knopAfstand;
    return top;
}

void InvoegenExtra::kiesBestaandeKolom(int k)
{
    if (bestaandeKolomZichtbaar(k))
        invoegExtraKeuze = soort + k;
}

void InvoegenExtra::negeer()
{
    invoegExtraKeuze = -1;
}

void InvoegenExtra::kiesNieuweKolom()
{
    // Takes the lowest free code of the kind. When all three exist nothing is added and the answer
    // stays as it was.
    for (int k = 0; k < 3; ++k) {
        const int code = soort + k;
        if (routing_.kolommen.kolomBestaat[size_t(code)])
            continue;
        voegExtraKolomToe(routing_.kolommen, code, naam);
        // VoegLijstSamen adds the columns again in this order, so they get the same positions and
        // scaled widths as in the routing's model.
        routing_.nieuweKolommen.append({code, naam});
        invoegExtraKeuze = code;
        return;
    }
}

QString LegeKolommenTekst(const InvoegRouting &routing, const Taaltabel &taal)
{
    QString tekst;
    // Reads invoegKolomBezet, so the text is complete only after the last question has been
    // recorded.
    for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code) {
        if (routing.kolommen.kolomBestaat[size_t(code)] && !routing.invoegKolomBezet[size_t(code)])
            tekst += QStringLiteral("\r\n") + routing.kolommen.kolomTitel[size_t(code)] + QStringLiteral(" (")
                   + extraSoortWoord(taal, code) + QLatin1Char(')');
    }
    return tekst;
}

// ---------------------------------------------------------------- merge

void VoegLijstSamen(LijstDocument &doc, LijstDocument &&in, const InvoegRouting &routing)
{
    const qsizetype oud = doc.rekeningen.size();
    const qsizetype n = in.rekeningen.size();
    const bool standaard = !in.eigenschappen.zakelijk;

    // The file column that feeds each code of the open list, -1 for none.
    std::array<int, aantalKolomCodes> bron;
    bron.fill(-1);
    // Turns the routing around, from target to source: doel[4] = 13 says that file column 14 goes
    // to column 13, so bron[13] becomes 14.
    for (int i = 0; i < 9; ++i) {
        const int doel = routing.doel[size_t(i)];
        if (doel >= kExtraBedrag1 && doel <= kExtraTekst3 && in.kolommen.kolomBestaat[size_t(kExtraBedrag1 + i)])
            bron[size_t(doel)] = kExtraBedrag1 + i;
    }
    // Built on a copy, since doc.kolommen must keep telling which columns existed before the
    // insert until the filter has been set below.
    KolomModel kolommen = doc.kolommen;
    for (const auto &[code, naam] : routing.nieuweKolommen)
        if (!kolommen.kolomBestaat[size_t(code)])
            voegExtraKolomToe(kolommen, code, naam);

    // All the room first.
    Ruimte rekeningen(doc.rekeningen, oud + n);
    Ruimte regelmatig(doc.regelmatig, doc.regelmatig.size() + in.regelmatig.size());
    // An optional stays empty for a column that will not exist, and its array is then left alone.
    std::array<std::optional<Ruimte<BedragKolom>>, 3> bedragen;
    std::array<std::optional<Ruimte<TekstKolom>>, 3> lijsten, teksten;
    for (int k = 0; k < 3; ++k) {
        const auto ruimte = [&](int code, auto &v, auto &r) {
            if (!kolommen.kolomBestaat[size_t(code)])
                return;
            // A new column starts empty: what the array of a column that
            // did not exist holds is no value of the list.
            r.emplace(v, oud + n, !doc.kolommen.kolomBestaat[size_t(code)]);
        };
        ruimte(kExtraBedrag1 + k, doc.rekExtraBedrag[size_t(k)], bedragen[size_t(k)]);
        ruimte(kExtraLijst1 + k, doc.rekExtraLijst[size_t(k)], lijsten[size_t(k)]);
        ruimte(kExtraTekst1 + k, doc.rekExtraTekst[size_t(k)], teksten[size_t(k)]);
    }

    // Then the changes, which need no more memory.
    rekeningen.verhuis();
    regelmatig.verhuis();
    for (int k = 0; k < 3; ++k) {
        for (auto *r : {&lijsten[size_t(k)], &teksten[size_t(k)]})
            if (*r)
                (*r)->verhuis();
        // Apart from the loop above because the amounts have another element type.
        if (bedragen[size_t(k)])
            bedragen[size_t(k)]->verhuis();
    }
    for (const auto &[code, naam] : routing.nieuweKolommen) {
        // An existing list column keeps its criterion; only a newly made one is set to
        // filterAlles.
        if (isLijstCode(code) && !doc.kolommen.kolomBestaat[size_t(code)])
            doc.filter.filterExtraLijst[size_t(code - kExtraLijst1)] = doc.filter.filterAlles;
    }
    doc.kolommen = std::move(kolommen);

    for (int k = 0; k < 3; ++k) {
        // The values of file column b (its array in bronnen) after the open
        // list's own; taken over where the inserted list holds them alone.
        const auto voegToe = [&](int code, auto &v, auto &bronnen, int eerste) {
            if (!doc.kolommen.kolomBestaat[size_t(code)])
                return;
            // Brings the array to exactly one value per old entry, so that the inserted entry 0
            // lands at index oud. A shorter array is filled with empty values and a longer one is
            // cut.
            v.resize(oud);
            const int b = bron[size_t(code)];
            if (b < 0) {
                v.resize(oud + n);
                return;
            }
            // Source and target must be of the same kind, or this index leaves 0..2. With b 14 and
            // eerste 13 it is 1.
            auto &w = bronnen[size_t(b - eerste)];
            const qsizetype m = std::min(n, w.size());
            w.voorStukken(0, m, [&v](auto *p, qsizetype aantal) {
                for (qsizetype e = 0; e < aantal; ++e)
                    v.append(std::move(p[e]));
            });
            v.resize(oud + n); // a file array shorter than its entries: empty values
        };
        voegToe(kExtraBedrag1 + k, doc.rekExtraBedrag[size_t(k)], in.rekExtraBedrag, kExtraBedrag1);
        voegToe(kExtraLijst1 + k, doc.rekExtraLijst[size_t(k)], in.rekExtraLijst, kExtraLijst1);
        voegToe(kExtraTekst1 + k, doc.rekExtraTekst[size_t(k)], in.rekExtraTekst, kExtraTekst1);
    }

    for (qsizetype e = 0; e < n; ++e) {
        // Fields and category lie in separate arrays, so they are joined here to be appended
        // together.
        Rekening r{std::move(in.rekeningen[e]), in.rekeningen.categorie(e)};
        if (standaard)
            r.rekBedragExcl = r.rekBedrag;
        doc.rekeningen.append(std::move(r));
    }

    for (RegelmatigeBetaling &t : in.regelmatig) {
        // The fields are cleared and then filled from this copy. Without it, two columns that
        // trade places would overwrite each other.
        const RegelmatigeBetaling bronT = t;
        t.regExtraBedrag.fill(0);
        t.regExtraLijst.fill(QString());
        t.regExtraTekst.fill(QString());
        for (int i = 0; i < 9; ++i) {
            const int doel = routing.doel[size_t(i)];
            if (doel < kExtraBedrag1 || !in.kolommen.kolomBestaat[size_t(kExtraBedrag1 + i)])
                continue;
            // The nine codes are three groups of three, so the remainder is the place within the
            // kind. For i = 7 (code 17) and doel 16, text value 1 moves to text value 0.
            const int van = i % 3, naar = (doel - kExtraBedrag1) % 3;
            if (isBedragCode(doel))
                t.regExtraBedrag[size_t(naar)] = bronT.regExtraBedrag[size_t(van)];
            else if (isLijstCode(doel))
                t.regExtraLijst[size_t(naar)] = bronT.regExtraLijst[size_t(van)];
            else
                t.regExtraTekst[size_t(naar)] = bronT.regExtraTekst[size_t(van)];
        }
        doc.regelmatig.append(std::move(t));
    }
}

} // namespace ab
