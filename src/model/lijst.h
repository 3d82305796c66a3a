#pragma once
// The open list: entries, properties, per-list words, column model, filter,
// sort state, recurring-payment templates and report settings. Everything a
// list file holds belongs to this one value.
#include "columns/filter.h"
#include "columns/kolommodel.h"
#include "model/bedrag.h"
#include "model/datum.h"

#include <QString>
#include <QVector>
#include <array>

namespace ab {

// One entry. The extra fields mean something only while their column exists.
struct Rekening {
    Datum rekDatum = 0;
    quint8 rekCategorie = 0;      // 0 income, 1 expenses
    QString rekSubcategorie;
    QString rekOmschrijving;
    Bedrag rekBedrag = 0;         // incl. VAT
    Bedrag rekBedragExcl = 0;     // excl. VAT (business lists)
    std::array<Bedrag, 3> rekExtraBedrag{};  // column codes 10..12
    std::array<QString, 3> rekExtraLijst;    // 13..15
    std::array<QString, 3> rekExtraTekst;    // 16..18
};

// A list password, decided by its tag, never by its text.
struct Wachtwoord {
    enum class Soort { Geen, Getypt, Controle, OudPlat };
    Soort soort = Soort::Geen;
    QString tekst; // typed text, stored verifier, or the plain text of an older file

    bool leeg() const { return soort == Soort::Geen; }
    static Wachtwoord getypt(const QString &t) { return t.isEmpty() ? Wachtwoord{} : Wachtwoord{Soort::Getypt, t}; }
    bool operator==(const Wachtwoord &) const = default;
};

struct LijstEigenschappen {
    QString lijstBestand;
    QString lijstBeschrijving;
    Wachtwoord lijstWachtwoord;
    QString valuta;
    bool zakelijk = false;
    Bedrag beginsaldo = 0;
    Bedrag beginsaldoExcl = 0;
    bool lijstGewijzigd = false;
};

// The ten per-list words, in the order of the list file.
enum SysteemNaam : int {
    naamInkomsten = 0, naamInkomstenKlein, naamUitgaven, naamUitgavenKlein,
    naamBTW, naamBTWKlein, naamInclusief, naamExclusief, naamIncl, naamExcl,
};
using SysteemNamen = std::array<QString, 10>;

// Sort item 0..16 of the View menu (16 = order of entry) and the direction.
struct SorteerToestand {
    int sorteerItem = 0;
    bool oplopend = true;
    QVector<qint32> rijNaarRekening; // grid row -> entry; element 0 unused
    qint32 sortAantal = 0;           // rows produced by the last ordering
};

struct RegelmatigeBetaling {
    QString regNaam;
    Datum regDatum = 0;          // next payment
    quint8 regIntervalSoort = 2; // 0 days, 1 weeks, 2 months, 3 years
    quint8 regIntervalNr = 1;    // 1..99
    quint8 regCategorie = 1;     // 0 income, 1 expenses
    QString regSubcategorie;
    QString regOmschrijving;
    Bedrag regBedrag = 0;
    Bedrag regBedragExcl = 0;
    std::array<Bedrag, 3> regExtraBedrag{};
    std::array<QString, 3> regExtraLijst;
    std::array<QString, 3> regExtraTekst;
};

// Report-window settings saved with the list: choice indexes (-1 none) and
// check boxes (1 on, 0 off).
struct OverzichtInstellingen {
    qint16 categorie = 0, periode = 0, per = 0, watBTW = 0;
    qint16 chkPercentages = 1, chkOrder = 0;
};
struct GegroepeerdInstellingen {
    qint16 categorie = 2, periode = 0, per = 0, watBTW = 0;
    qint16 chkOrder = 0, chkGroepsnaam = 1, chkOnderaanLijst = 0;
};
struct RapportInstellingen {
    OverzichtInstellingen overzicht;
    GegroepeerdInstellingen gegroepeerd;
    bool groepPerPagina = true; // groepKolomZichtbaar lives in the column model
};

struct LijstDocument {
    QVector<Rekening> rekeningen; // aantalRekeningen == rekeningen.size()
    LijstEigenschappen eigenschappen;
    SysteemNamen systeemNamen;
    KolomModel kolommen;
    FilterToestand filter;
    SorteerToestand sorteer;
    QVector<RegelmatigeBetaling> regelmatig; // aantalRegelmatig == regelmatig.size()
    RapportInstellingen rapport;

    qint32 aantalRekeningen() const { return qint32(rekeningen.size()); }
    qint32 aantalRegelmatig() const { return qint32(regelmatig.size()); }
};

} // namespace ab
