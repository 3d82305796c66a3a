#include "recurring/regelmatigbewerker.h"

#include "model/waarden.h"
#include "recurring/regelmatig.h"

namespace ab {

namespace {

// A whole number written with digits only (blanks around it allowed).
std::optional<int> geheelGetal(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (QChar c : t) {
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
        if (cijfers >= 3)
            return std::nullopt; // far beyond 99
        getal = getal * 10 + (tekst[i].unicode() - u'0');
    }
    if (getal < regIntervalMin || getal > regIntervalMax)
        return std::nullopt;
    return getal;
}

std::optional<Datum> LeesDatumVakken(const QString &dag, const QString &maand, const QString &jaar)
{
    const auto d = geheelGetal(dag), m = geheelGetal(maand), j = geheelGetal(jaar);
    if (!d || !m || !j)
        return std::nullopt;
    if (*j < 100 || *j > 9999 || *m < 1 || *m > 12)
        return std::nullopt;
    if (*d < 1 || *d > DagenInMaand(*m, *j))
        return std::nullopt;
    return datumUitJMD(*j, *m, *d);
}

int AanvulIndex(const QString &tekst, int cursor, int selectieLengte, int vorigeLengte, const QStringList &items)
{
    const int n = int(tekst.size());
    if (selectieLengte != 0 || cursor != n || n == 0 || n <= vorigeLengte)
        return -1;
    const QString klein = tekst.toLower();
    for (int i = 0; i < items.size(); ++i) {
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
    return &doc_.regelmatig[sel];
}

int RegelmatigBewerker::nieuw(const QDateTime &nu)
{
    gewijzigd();
    RegelmatigToevoegen(doc_, taal_, nu);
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
    gewijzigd();
}

bool RegelmatigBewerker::zetBedrag(int sel, RegBedrag veld, const QString &tekst)
{
    RegelmatigeBetaling *t = sjabloonVoor(sel);
    Bedrag b = 0;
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

} // namespace ab
