/*
 * Keeps the state behind a dialog that ties the columns of a CSV file to the fields of a list.
 * Each row in rijen holds a title, a visibility flag and a choice, where 0 means no column and k +
 * 1 means column k. vul loads the columns of an import and guesses choices from its first line,
 * kies changes them, and koppeling hands over the result. The switches zakelijk, apart and extra
 * decide which rows show, so their setters recompute visibility before hidden rows lose their
 * choice.
 */
#include "csv/csvkoppelregels.h"

#include "csv/csvimport.h"
#include "model/ansi.h"

#include <initializer_list>

namespace ab {

CsvKoppelRegels::CsvKoppelRegels(std::function<QString(TaalTekst)> L) : L_(std::move(L))
{
    // The parameter L has been moved from by now, so the titles must come from L_.
    rijen[rDatum].titel = L_(TaalTekst::Datum);
    rijen[rCategorie].titel = L_(TaalTekst::Categorie);
    rijen[rSubcategorie].titel = L_(TaalTekst::Subcategorie);
    rijen[rOmschrijving].titel = L_(TaalTekst::Omschrijving);
}

// This text is not stored in items_, whose index 0 is the first column and thus choice 1.
QString CsvKoppelRegels::geenItem() const { return QStringLiteral("- ") + L_(TaalTekst::Geen) + QStringLiteral(" -"); }

void CsvKoppelRegels::laad(const QString &standaardValuta)
{
    valuta = standaardValuta;
    // The handlers for the initial options: standard list, one amount column,
    // no extra columns.
    zakelijk = false;
    // zakelijk was assigned directly because zetZakelijk returns early when the value is
    // unchanged, which would leave visibility and labels unset. apart and extra keep the values
    // they had.
    zetZichtbaarheid();
    ZetBedragLabels();
    ZetCSVIndeling();
}

void CsvKoppelRegels::zetZichtbaarheid()
{
    for (int n = 0; n < csvDoelRijen; ++n) {
        bool z = true;
        switch (n) {
        case rCategorie: z = !apart; break;
        case rUitgaven: z = apart; break;
        case rExcl: z = zakelijk; break;
        case rExclUit: z = zakelijk && apart; break;
        // Rows below rExtra that have no case of their own always show; those from rExtra on
        // follow the extra switch.
        default: z = n < rExtra || extra; break;
        }
        rijen[size_t(n)].zichtbaar = z;
    }
}

// Drops the choice of rows that are hidden, so that koppeling does not report a column the user
// cannot see. It reads zichtbaar, so zetZichtbaarheid has to run first. Nothing is cleared while
// opScherm is false or no columns are loaded.
void CsvKoppelRegels::ZetCSVIndeling()
{
    if (!opScherm)
        return;
    for (Rij &r : rijen)
        if (!r.zichtbaar && !items_.isEmpty())
            r.keuze = 0;
}

void CsvKoppelRegels::ZetBedragLabels()
{
    // Row index is 2 for zakelijk plus 1 for apart; the entries index bedragLabels_ for the three
    // rows from rBedrag on. With zakelijk on and apart off the index is 2, giving labels 3, 6 and
    // 7.
    static constexpr int labels[4][3] = {{1, 5, 7}, {2, 5, 8}, {3, 6, 7}, {4, 6, 8}};
    const int *l = labels[(zakelijk ? 2 : 0) + (apart ? 1 : 0)];
    for (int i = 0; i < 3; ++i)
        rijen[size_t(rBedrag + i)].titel = bedragLabels_[size_t(l[i])];
}

void CsvKoppelRegels::zetZakelijk(bool z)
{
    if (z == zakelijk)
        return;
    zakelijk = z;
    zetZichtbaarheid();
    ZetBedragLabels();
    ZetCSVIndeling();
}

void CsvKoppelRegels::zetApart(bool a)
{
    if (a == apart)
        return;
    apart = a;
    zetZichtbaarheid();
    ZetBedragLabels();
    ZetCSVIndeling();
}

void CsvKoppelRegels::zetExtra(bool e)
{
    if (e == extra)
        return;
    extra = e;
    zetZichtbaarheid();
    ZetCSVIndeling();
}

void CsvKoppelRegels::zetTitels(bool t)
{
    titels = t;
    if (!titels)
        titelsGebruiken = false; // disabled, so cleared
}

void CsvKoppelRegels::zetTitelsGebruiken(bool g)
{
    // Can only become true while titels is set, so zetTitels(true) has to come first.
    titelsGebruiken = g && titels;
}

// Gives a row its column and takes that column away from any other row, so a column serves at most
// one row. Choice 0 is exempt, since many rows may have no column.
void CsvKoppelRegels::kies(int rij, int keuze)
{
    // The upper bound is inclusive because choices are shifted by one: with 5 columns, 0 to 5 are
    // valid. Anything else is ignored and changes nothing.
    if (rij < 0 || rij >= csvDoelRijen || keuze < 0 || keuze > items_.size())
        return;
    rijen[size_t(rij)].keuze = keuze;
    if (keuze == 0)
        return;
    for (int n = 0; n < csvDoelRijen; ++n)
        if (n != rij && rijen[size_t(n)].keuze == keuze)
            rijen[size_t(n)].keuze = 0;
}

namespace {

// A field of the first line as the rows' lists show it: a long one (no title
// or date) by its beginning, so that a field of a million characters costs no
// string of its size, nor its lower case, in the dialog.
QString eersteRegelVeld(const CsvTabel &tabel, int kolom)
{
    constexpr qsizetype getoond = 200;
    bool enkel = true;
    const QByteArrayView v = tabel.veldRuw(0, kolom, enkel);
    if (v.size() <= getoond)
        return tabel.veld(0, kolom);
    QString begin = ansiNaarTekst(v.data(), getoond);
    // Doubled quotes are only halved after the cut, so just the shown part is processed. The
    // ellipsis added below also means a shortened field never ends in a parenthesis, so it is not
    // taken for an amount title.
    if (!enkel)
        begin.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return begin + u'\u2026';
}

} // namespace

void CsvKoppelRegels::vul(const CsvImport &import)
{
    venstertitel = L_(TaalTekst::CsvImporteren) + QStringLiteral(" (") + import.titel() + u')';
    items_.clear();
    for (int k = 0; k < import.csvAantalKolommen(); ++k)
        items_ << eersteRegelVeld(import.velden(), k);
    // Old choices point into the previous file's columns, so they go before anything below picks
    // new ones.
    for (Rij &r : rijen)
        r.keuze = 0;

    const QString exclUit = L_(TaalTekst::Uitgaven) + u' ' + L_(TaalTekst::Excl);
    const TaalTekst extraSoort[3] = {TaalTekst::SoortBedrag, TaalTekst::SoortLijst, TaalTekst::SoortTekst};
    if (import.invoegen()) {
        const LijstDocument &lijst = import.lijst();
        const KolomModel &k = lijst.kolommen;
        for (int n = 0; n < 4; ++n)
            rijen[size_t(n)].titel = k.kolomTitel[size_t(n)];
        rijen[rExclUit].titel = lijst.eigenschappen.zakelijk ? k.kolomTitel[kExclUit] : exclUit;
        bool extraBestaat = false;
        // The nine extra rows come in threes per kind, hence m / 3: m = 4 gives 1, a list column.
        // One existing extra column is enough to show them all.
        for (int m = 0; m < 9; ++m) {
            const int code = kExtraBedrag1 + m;
            extraBestaat = extraBestaat || k.kolomBestaat[size_t(code)];
            rijen[size_t(rExtra + m)].titel = k.kolomBestaat[size_t(code)]
                ? k.kolomTitel[size_t(code)]
                : L_(TaalTekst::ExtraKolom) + QStringLiteral(" (") + L_(extraSoort[m / 3]) + u')';
        }
        // These setters also relabel the amount rows, still from the old bedragLabels_; the end of
        // this method corrects that.
        zetZakelijk(lijst.eigenschappen.zakelijk);
        valuta = lijst.eigenschappen.valuta;
        zetExtra(extraBestaat);
        zetApart(k.kolommenApart);
    } else {
        // Relies on the four TaalTekst values from Datum on being in row order. This branch leaves
        // zakelijk, apart, extra and valuta as earlier calls set them.
        for (int n = 0; n < 4; ++n)
            rijen[size_t(n)].titel = L_(plus(TaalTekst::Datum, n));
        rijen[rExclUit].titel = exclUit;
        for (int m = 0; m < 9; ++m)
            rijen[size_t(rExtra + m)].titel
                = L_(TaalTekst::ExtraKolom) + QStringLiteral(" (") + L_(extraSoort[m / 3]) + u')';
    }
    // Reset before the recognition, which turns it on again when it finds a known title.
    zetTitels(false);
    ZoekDatumKolom();
    HerkenKolomTitels();
    bedragLabels_ = import.bedragLabels();
    // Needed even if no switch changed, because the setters skip relabelling then and the labels
    // were only just replaced.
    ZetBedragLabels();
}

// Each hit moves the date row on, so the last date-like column wins: with hits in columns 0 and 3
// the choice ends as 4. A recognised date title found afterwards overrides it.
void CsvKoppelRegels::ZoekDatumKolom()
{
    for (int c = 0; c < items_.size(); ++c)
        if (LijktOpDatum(items_[c].toLower()))
            kies(rDatum, c + 1);
}

// Matches first-line fields, ignoring case, against fixed words and the words of the current
// language. A plain title must match as a whole; an amount title may carry a suffix that becomes
// valuta. Each amount match sets zakelijk, valuta and apart anew, so the last one decides them.
void CsvKoppelRegels::HerkenKolomTitels()
{
    const auto klein = [this](TaalTekst k) { return L_(k).toLower(); };
    struct Gewoon {
        int rij;
        QStringList woorden;
    };
    const Gewoon gewoon[] = {
        {rDatum, {QStringLiteral("date"), QStringLiteral("datum"), klein(TaalTekst::Datum)}},
        {rCategorie,
         {QStringLiteral("category"), QStringLiteral("categorie"), u"cat\u00e9gorie"_qs, klein(TaalTekst::Categorie)}},
        {rSubcategorie,
         {QStringLiteral("subcategory"), QStringLiteral("subcategorie"), u"sous-cat\u00e9gorie"_qs,
          klein(TaalTekst::Subcategorie)}},
        {rOmschrijving,
         {QStringLiteral("omschrijving"), QStringLiteral("description"), klein(TaalTekst::Omschrijving)}},
    };
    struct BedragTitel {
        QStringList basis;
        bool zakelijk;
        int rij;
        bool apart;
    };
    const QString woordBedrag = L_(TaalTekst::Bedrag), woordInkomsten = L_(TaalTekst::Inkomsten),
                  woordUitgaven = L_(TaalTekst::Uitgaven), woordIncl = L_(TaalTekst::Incl),
                  woordExcl = L_(TaalTekst::Excl);
    const BedragTitel bedragen[] = {
        {{QStringLiteral("amount"), QStringLiteral("bedrag"), QStringLiteral("somme"), woordBedrag.toLower()},
         false,
         rBedrag,
         false},
        {{QStringLiteral("amount incl. tax"), QStringLiteral("bedrag incl. btw"), QStringLiteral("somme ttc"),
          QStringLiteral("incl. tax"), QStringLiteral("incl. btw"), QStringLiteral("ttc"),
          (woordBedrag + u' ' + woordIncl).toLower(), woordIncl.toLower()},
         true,
         rBedrag,
         false},
        {{QStringLiteral("amount excl. tax"), QStringLiteral("bedrag excl. btw"), QStringLiteral("somme ht"),
          QStringLiteral("excl. tax"), QStringLiteral("excl. btw"), QStringLiteral("ht"),
          (woordBedrag + u' ' + woordExcl).toLower(), woordExcl.toLower()},
         true,
         rExcl,
         false},
        {{woordInkomsten.toLower()}, false, rBedrag, true},
        {{woordUitgaven.toLower()}, false, rUitgaven, true},
        {{(woordInkomsten + u' ' + woordIncl).toLower()}, true, rBedrag, true},
        {{(woordUitgaven + u' ' + woordIncl).toLower()}, true, rUitgaven, true},
        {{(woordInkomsten + u' ' + woordExcl).toLower()}, true, rExcl, true},
        {{(woordUitgaven + u' ' + woordExcl).toLower()}, true, rExclUit, true},
    };

    for (int c = 0; c < items_.size(); ++c) {
        const QString &veld = items_[c];
        if (veld.isEmpty())
            continue;
        const QString laag = veld.toLower();
        bool herkend = false;
        for (const Gewoon &g : gewoon)
            if (g.woorden.contains(laag)) {
                kies(g.rij, c + 1);
                zetTitels(true);
                herkend = true;
                break;
            }
        if (herkend)
            continue;

        // An amount title: base, a blank, and a suffix in parentheses.
        QString deel = veld;
        // Cuts back to the last opening parenthesis, so earlier ones stay part of the base.
        // "Bedrag (EUR)" leaves "Bedrag (", from which suffix "EUR" and base "bedrag" follow. An
        // empty suffix is refused below.
        while (deel.size() >= 2 && deel.back() != u'(')
            deel.chop(1);
        if (!deel.endsWith(QLatin1String(" (")) || !veld.endsWith(u')') || veld.endsWith(QLatin1String("()")))
            continue;
        const QString suffix = veld.mid(deel.size(), veld.size() - deel.size() - 1);
        const QString basis = deel.left(deel.size() - 2).toLower();
        for (const BedragTitel &b : bedragen)
            if (b.basis.contains(basis)) {
                // Comes before kies so that a row depending on zakelijk is already visible when it
                // gets its column.
                zetZakelijk(b.zakelijk);
                kies(b.rij, c + 1);
                valuta = suffix;
                zetTitels(true);
                zetApart(b.apart);
                break;
            }
    }
}

// Returns the first amount row that the current switches require but that has no column, or -1 if
// none is missing. With apart on and zakelijk off, only rBedrag and rUitgaven are checked.
int CsvKoppelRegels::ontbrekendeBedragRij() const
{
    const std::pair<int, bool> nodig[] = {
        {rBedrag, true}, {rUitgaven, apart}, {rExcl, zakelijk}, {rExclUit, zakelijk && apart}};
    for (const auto &[rij, ja] : nodig)
        if (ja && rijen[size_t(rij)].keuze == 0)
            return rij;
    return -1;
}

CsvKoppeling CsvKoppelRegels::koppeling() const
{
    CsvKoppeling k;
    for (int n = 0; n < csvDoelRijen; ++n) {
        // Back to a zero-based column, so a row without a choice becomes -1.
        k.kolom[size_t(n)] = rijen[size_t(n)].keuze - 1;
        k.rijTitel[size_t(n)] = rijen[size_t(n)].titel;
    }
    k.zakelijk = zakelijk;
    k.valuta = valuta;
    k.titels = titels;
    k.apart = apart;
    k.titelsGebruiken = titelsGebruiken;
    return k;
}

} // namespace ab
