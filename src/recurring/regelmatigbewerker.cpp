/*
 * Turns what is typed or chosen for a recurring payment into values of its template, and turns a
 * stored template back into texts for display. A setter finds the template by index, checks the
 * input and writes an accepted value straight into the open list, so there is no working copy to
 * commit afterwards. The free functions do the parsing and matching and touch no shared state. The
 * class holds references to the list and the text table, so both must outlive it. Indexes are
 * positions in the list: after a deletion the same number can mean another template.
 */
#include "recurring/regelmatigbewerker.h"

#include "model/waarden.h"
#include "recurring/regelmatig.h"

namespace ab {

namespace {

// A whole number written with digits only (blanks around it allowed).
std::optional<int> geheelGetal(const QString &tekst)
{
    const QString t = tekst.trimmed();
    // Nine digits at most, so that toInt cannot overflow: 999999999 still fits an int. Leading
    // zeros count towards the nine.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (QChar c : t) {
        // Signs, decimal marks, blanks between digits and digits of other scripts all end here, so
        // the result is never negative.
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return t.toInt();
}

} // namespace

std::optional<int> LeesIntervalNr(const QString &tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == u' ')
        ++i;
    int getal = 0;
    for (int cijfers = 0; i < tekst.size() && tekst[i] >= u'0' && tekst[i] <= u'9'; ++i, ++cijfers) {
        // A fourth digit is refused before it is added, which keeps getal at 999 or less. Leading
        // zeros count as digits: "007" gives 7, but "0007" is refused.
        if (cijfers >= 3)
            return std::nullopt; // far beyond 99
        getal = getal * 10 + (tekst[i].unicode() - u'0');
    }
    // This also catches text without leading digits, where getal is still 0. Text after the digits
    // is ignored, so "12x" gives 12.
    if (getal < regIntervalMin || getal > regIntervalMax)
        return std::nullopt;
    return getal;
}

std::optional<Datum> LeesDatumVakken(const QString &dag, const QString &maand, const QString &jaar)
{
    const auto d = geheelGetal(dag), m = geheelGetal(maand), j = geheelGetal(jaar);
    if (!d || !m || !j)
        return std::nullopt;
    // Year and month are checked first because the day check below needs a real month to get its
    // length from.
    if (*j < 100 || *j > 9999 || *m < 1 || *m > 12)
        return std::nullopt;
    if (*d < 1 || *d > DagenInMaand(*m, *j))
        return std::nullopt;
    return datumUitJMD(*j, *m, *d);
}

int AanvulIndex(const QString &tekst, int cursor, int selectieLengte, int vorigeLengte, const QStringList &items)
{
    const int n = int(tekst.size());
    // The length test lets the user erase: after a Backspace the text is shorter than before, and
    // completing it again would put back what was just removed.
    if (selectieLengte != 0 || cursor != n || n == 0 || n <= vorigeLengte)
        return -1;
    const QString klein = tekst.toLower();
    for (int i = 0; i < items.size(); ++i) {
        // An item as long as the text can match too. With "hu" typed and the items "Auto", "Huur",
        // "Huis" the result is 1, the first match in list order.
        if (items[i].size() >= n && items[i].left(n).toLower() == klein)
            return i;
    }
    return -1;
}

RegelmatigBewerker::RegelmatigBewerker(LijstDocument &doc, const Taaltabel &taal, QChar decimaalTeken)
    : doc_(doc), taal_(taal), decimaalTeken_(decimaalTeken)
{
}

const RegelmatigeBetaling *RegelmatigBewerker::sjabloon(int sel) const
{
    if (sel < 0 || sel >= doc_.aantalRegelmatig())
        return nullptr;
    return &doc_.regelmatig[sel];
}

RegelmatigeBetaling *RegelmatigBewerker::sjabloonVoor(int sel)
{
    if (sel < 0 || sel >= doc_.aantalRegelmatig())
        return nullptr;
    // Points into the list itself, so a write through it changes the open list at once. Don't keep
    // the pointer across nieuw or wis, which add or remove elements.
    return &doc_.regelmatig[sel];
}

int RegelmatigBewerker::nieuw(const QDateTime &nu)
{
    gewijzigd();
    RegelmatigToevoegen(doc_, taal_, nu);
    // The new template is appended, so the last index is its own.
    return doc_.aantalRegelmatig() - 1;
}

void RegelmatigBewerker::wis(int sel)
{
    gewijzigd();
    RegelmatigVerwijderen(doc_, sel);
}

void RegelmatigBewerker::zetTekst(int sel, RegTekst veld, const QString &tekst)
{
    RegelmatigeBetaling *t = sjabloonVoor(sel);
    if (!t)
        return;
    switch (veld) {
    case RegTekst::Naam: t->regNaam = tekst; break;
    case RegTekst::Omschrijving: t->regOmschrijving = tekst; break;
    case RegTekst::ExtraTekst1: t->regExtraTekst[0] = tekst; break;
    case RegTekst::ExtraTekst2: t->regExtraTekst[1] = tekst; break;
    case RegTekst::ExtraTekst3: t->regExtraTekst[2] = tekst; break;
    case RegTekst::Subcategorie: t->regSubcategorie = tekst; break;
    case RegTekst::ExtraLijst1: t->regExtraLijst[0] = tekst; break;
    case RegTekst::ExtraLijst2: t->regExtraLijst[1] = tekst; break;
    case RegTekst::ExtraLijst3: t->regExtraLijst[2] = tekst; break;
    }
    // The old text is not compared: storing the same text again also marks the list as changed.
    gewijzigd();
}

bool RegelmatigBewerker::zetBedrag(int sel, RegBedrag veld, const QString &tekst)
{
    RegelmatigeBetaling *t = sjabloonVoor(sel);
    Bedrag b = 0;
    // The amount is read into a local first, so a text that is refused never reaches the template.
    if (!t || !LeesBedrag(tekst, b, decimaalTeken_))
        return false;
    switch (veld) {
    case RegBedrag::Bedrag: t->regBedrag = b; break;
    case RegBedrag::Excl: t->regBedragExcl = b; break;
    case RegBedrag::Extra1: t->regExtraBedrag[0] = b; break;
    case RegBedrag::Extra2: t->regExtraBedrag[1] = b; break;
    case RegBedrag::Extra3: t->regExtraBedrag[2] = b; break;
    }
    gewijzigd();
    return true;
}

bool RegelmatigBewerker::zetIntervalNr(int sel, const QString &tekst)
{
    RegelmatigeBetaling *t = sjabloonVoor(sel);
    const auto nr = LeesIntervalNr(tekst);
    if (!t || !nr)
        return false;
    t->regIntervalNr = quint8(*nr);
    gewijzigd();
    return true;
}

bool RegelmatigBewerker::zetDatum(int sel, const QString &dag, const QString &maand, const QString &jaar)
{
    RegelmatigeBetaling *t = sjabloonVoor(sel);
    if (!t)
        return false;
    // Comes before the parsing on purpose: a half-typed date marks the list too, while the
    // template keeps its previous date until the boxes form a valid one.
    gewijzigd();
    const auto d = LeesDatumVakken(dag, maand, jaar);
    if (!d)
        return false;
    t->regDatum = *d;
    return true;
}

bool RegelmatigBewerker::zetCategorie(int sel, int index)
{
    RegelmatigeBetaling *t = sjabloonVoor(sel);
    // An index of -1, which a combo box gives when nothing is chosen, is refused here and the
    // stored category stays.
    if (!t || index < 0 || index > 1)
        return false;
    t->regCategorie = quint8(index);
    gewijzigd();
    return true;
}

bool RegelmatigBewerker::zetIntervalSoort(int sel, int index)
{
    RegelmatigeBetaling *t = sjabloonVoor(sel);
    if (!t || index < 0 || index > 3)
        return false;
    t->regIntervalSoort = quint8(index);
    gewijzigd();
    return true;
}

SjabloonVelden RegelmatigBewerker::velden(int sel, const Opmaak &opmaak) const
{
    SjabloonVelden v;
    const RegelmatigeBetaling *t = sjabloon(sel);
    if (!t)
        return v;
    // Zero is shown as an empty box, and zetBedrag reads an empty box as 0, so the value survives
    // the round trip.
    auto bedrag = [&opmaak](Bedrag b) { return b == 0 ? QString() : FormatBedrag(b, true, opmaak); };
    v.naam = t->regNaam;
    v.intervalNr = QString::number(t->regIntervalNr);
    v.intervalSoort = t->regIntervalSoort <= 3 ? t->regIntervalSoort : -1;
    // When the stored date cannot be split into day, month and year, the three boxes stay empty.
    if (const auto d = jmdUitDatum(t->regDatum)) {
        v.dag = QString::number(d->dag);
        v.maand = QString::number(d->maand);
        v.jaar = QString::number(d->jaar);
    }
    v.categorie = t->regCategorie <= 1 ? t->regCategorie : -1;
    v.subcategorie = t->regSubcategorie;
    v.omschrijving = t->regOmschrijving;
    v.bedrag = bedrag(t->regBedrag);
    v.excl = bedrag(t->regBedragExcl);
    for (size_t k = 0; k < 3; ++k) {
        v.extraBedrag[k] = bedrag(t->regExtraBedrag[k]);
        v.extraLijst[k] = t->regExtraLijst[k];
        v.extraTekst[k] = t->regExtraTekst[k];
    }
    return v;
}

std::array<QString, 17> RegelmatigBewerker::labelTeksten() const
{
    const KolomModel &km = doc_.kolommen;
    const SysteemNamen &namen = doc_.systeemNamen;
    std::array<QString, 17> t;
    t[0] = taal_.L(TaalTekst::Naam);
    t[1] = taal_.L(TaalTekst::Elke);
    t[2] = taal_.L(TaalTekst::VolgendeBetaling);
    // Captions 3, 4 and 5 take column titles 1, 2 and 3.
    for (int i = 3; i <= 5; ++i)
        t[size_t(i)] = km.kolomTitel[size_t(i - 2)];
    // Captions 6 and 7 belong to the two amounts. Without separate columns they are plain column
    // titles; otherwise they are built from the word for amount, with the incl. name added only
    // for a zakelijk list and the excl. name added in either case.
    if (!km.kolommenApart) {
        t[6] = km.kolomTitel[4];
        t[7] = km.kolomTitel[6];
    } else {
        t[6] = doc_.eigenschappen.zakelijk ? taal_.L(TaalTekst::Bedrag) + u' ' + namen[naamIncl]
                                           : taal_.L(TaalTekst::Bedrag);
        t[7] = taal_.L(TaalTekst::Bedrag) + u' ' + namen[naamExcl];
    }
    // Captions 8 to 16 take column titles 10 to 18.
    for (int n = 0; n < 9; ++n)
        t[size_t(n + 8)] = km.kolomTitel[size_t(10 + n)];
    return t;
}

QString RegelmatigBewerker::eigenschappenTitel(const QString &naam) const
{
    return taal_.L(TaalTekst::EigenschappenVan) + QStringLiteral(" \"") + naam + u'"';
}

QDate RegelmatigBewerker::kalenderDatum(int sel, const QDate &vandaag) const
{
    const RegelmatigeBetaling *t = sjabloon(sel);
    const auto d = t ? jmdUitDatum(t->regDatum) : std::nullopt;
    // An index outside the table also ends up at vandaag, since there is then no template to read.
    return d ? QDate(d->jaar, d->maand, d->dag) : vandaag;
}

} // namespace ab
