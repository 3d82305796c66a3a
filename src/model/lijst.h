#pragma once
// The open list: entries, properties, per-list words, column model, filter,
// sort state, recurring-payment templates and report settings. Everything a
// list file holds belongs to this one value.
#include "model/filtertoestand.h"
#include "model/kolommodel.h"
#include "model/bedrag.h"
#include "model/datum.h"
#include "model/tekst.h"
#include "model/rijkaart.h"
#include "platform/deelblokvector.h"

#include <QString>
#include <QVector>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace ab {

// One entry's fixed fields as the list keeps them, 40 bytes; its category is
// kept beside them (RekeningRij), a byte where a field here would take
// eight with its padding. The values of the extra columns (codes 10..18)
// are kept by the document, one array per column.
struct Rekening;
struct RekeningVelden {
    Datum rekDatum = 0;
    Tekst rekSubcategorie;
    Tekst rekOmschrijving;
    Bedrag rekBedrag = 0;         // incl. VAT
    Bedrag rekBedragExcl = 0;     // excl. VAT (business lists)

    // An entry put in the place of a kept one would lose its category: it
    // goes through RekeningRij (append, insert, zetCategorie).
    RekeningVelden &operator=(const Rekening &) = delete;
    RekeningVelden &operator=(Rekening &&) = delete;
};

// One entry as a value, to build, pass or take: its fields and its category.
struct Rekening : RekeningVelden {
    quint8 rekCategorie = 0;      // 0 income, 1 expenses
};

} // namespace ab

// An entry can be moved in memory as bytes (its texts are relocatable): the
// entries' array moves them as such when one is removed.
Q_DECLARE_TYPEINFO(ab::RekeningVelden, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(ab::Rekening, Q_RELOCATABLE_TYPE);

namespace ab {

static_assert(sizeof(RekeningVelden) == 40, "an entry's fields take 40 bytes");

// The arrays of a list's entries and of its extra columns, in blocks that
// need not be full (see DeelBlokVector): removing an entry moves values
// inside its own block of each array only, at most half a block (on a long
// list mostly memory out of the cache, so the blocks are short: 10 KB of
// entries' fields, 8 KB of values or categories), and lowers the starts of
// the blocks after it. A list opened and not changed in the middle since is
// one plain array per column, which the open, the save and the sort read as
// such.
using BedragKolom = DeelBlokVector<Bedrag, 10>;
using TekstKolom = DeelBlokVector<Tekst, 10>;

// The entries: their fields in one array, their categories in another, one
// byte each, always of the same length. Everything that adds, removes,
// moves or copies entries does so here, to both arrays at once, so that an
// entry keeps its category. Element e is entry e's fields; its category is
// categorie(e).
class RekeningRij {
public:
    using Velden = DeelBlokVector<RekeningVelden, 8>;
    using Categorieen = DeelBlokVector<quint8, 13>;

    RekeningRij() noexcept = default;
    RekeningRij(std::initializer_list<Rekening> rekeningen)
    {
        reserve(qsizetype(rekeningen.size()));
        for (const Rekening &r : rekeningen)
            append(r);
    }

    qsizetype size() const noexcept { return velden_.size(); }
    qsizetype count() const noexcept { return velden_.size(); }
    bool isEmpty() const noexcept { return velden_.isEmpty(); }
    bool empty() const noexcept { return velden_.isEmpty(); }

    RekeningVelden &operator[](qsizetype e) noexcept { return velden_[e]; }
    const RekeningVelden &operator[](qsizetype e) const noexcept { return velden_[e]; }
    const RekeningVelden &at(qsizetype e) const noexcept { return velden_[e]; }
    RekeningVelden &back() noexcept { return velden_.back(); }
    const RekeningVelden &back() const noexcept { return velden_.back(); }

    quint8 categorie(qsizetype e) const noexcept { return categorieen_[e]; }
    void zetCategorie(qsizetype e, quint8 categorie) noexcept { categorieen_[e] = categorie; }
    // Entry e as a value (a copy).
    Rekening rekening(qsizetype e) const { return Rekening{velden_[e], categorieen_[e]}; }

    // The fields, in order (the categories through categorie).
    auto begin() noexcept { return velden_.begin(); }
    auto end() noexcept { return velden_.end(); }
    auto begin() const noexcept { return velden_.begin(); }
    auto end() const noexcept { return velden_.end(); }

    void append(Rekening r)
    {
        const quint8 c = r.rekCategorie;
        velden_.emplace_back(std::move(static_cast<RekeningVelden &>(r)));
        try {
            categorieen_.emplace_back(c);
        } catch (...) {
            velden_.resize(velden_.size() - 1);
            throw;
        }
    }
    void push_back(Rekening r) { append(std::move(r)); }
    void remove(qsizetype e)
    {
        velden_.remove(e);
        categorieen_.remove(e);
    }
    void insert(qsizetype e, Rekening r)
    {
        const quint8 c = r.rekCategorie;
        velden_.insert(e, std::move(static_cast<RekeningVelden &>(r)));
        try {
            categorieen_.insert(e, c);
        } catch (...) {
            velden_.remove(e);
            throw;
        }
    }
    // n entries: new ones empty (income), those from n on removed.
    void resize(qsizetype n)
    {
        const qsizetype oud = size();
        categorieen_.resize(n);
        try {
            velden_.resize(n);
        } catch (...) {
            categorieen_.resize(oud);
            throw;
        }
    }
    void reserve(qsizetype n)
    {
        velden_.reserve(n);
        categorieen_.reserve(n);
    }
    qsizetype capacity() const noexcept { return std::min(velden_.capacity(), categorieen_.capacity()); }
    void clear()
    {
        velden_.clear();
        categorieen_.clear();
    }
    // Grows by aantal entries that are not made (see
    // DeelBlokVector::groeiOngevuld): the caller makes every one's fields and
    // sets every one's category before the entries are used otherwise.
    void groeiOngevuld(qsizetype aantal)
    {
        reserve(size() + aantal);
        velden_.groeiOngevuld(aantal);
        categorieen_.groeiOngevuld(aantal);
    }
    // Calls f(p, bytes) for the memory that places 0 .. n - 1 take in both
    // arrays (values or room).
    template <typename F>
    void voorRuimte(qsizetype n, F &&f)
    {
        velden_.voorRuimte(n, f);
        categorieen_.voorRuimte(n, f);
    }
    void geefLegeRuimteTerug()
    {
        velden_.geefLegeRuimteTerug();
        categorieen_.geefLegeRuimteTerug();
    }

    // Fields e and the number from it that lie side by side (see Blokken::stuk).
    const RekeningVelden *stuk(qsizetype e, qsizetype &m) const noexcept { return velden_.stuk(e, m); }
    auto loper() noexcept { return velden_.loper(); }
    auto loper() const noexcept { return velden_.loper(); }
    bool isPlat() const noexcept { return velden_.isPlat() && categorieen_.isPlat(); }

    // The two arrays as such, for the loops that fill or read every entry in
    // place. Their lengths stay equal: the categories' array is changed
    // value by value only.
    const Velden &velden() const noexcept { return velden_; }
    Velden &velden() noexcept { return velden_; }
    const Categorieen &categorieen() const noexcept { return categorieen_; }
    Categorieen &categorieen() noexcept { return categorieen_; }

private:
    Velden velden_;
    Categorieen categorieen_;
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
    RijKaart rijNaarRekening;        // grid row -> entry; element 0 unused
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
    RekeningRij rekeningen; // aantalRekeningen == rekeningen.size()
    // The values of the extra columns, one array per column indexed by entry:
    // amounts (codes 10..12), list values (13..15), texts (16..18). While its
    // column exists an array follows the entries (see voegRekeningToe,
    // verwijderRekening); when the column goes its values go (zetKolomBestaat).
    // A value beyond the end of its array is empty: 0 or the empty text.
    std::array<BedragKolom, 3> rekExtraBedrag;
    std::array<TekstKolom, 3> rekExtraLijst;
    std::array<TekstKolom, 3> rekExtraTekst;
    LijstEigenschappen eigenschappen;
    SysteemNamen systeemNamen;
    KolomModel kolommen;
    FilterToestand filter;
    SorteerToestand sorteer;
    QVector<RegelmatigeBetaling> regelmatig; // aantalRegelmatig == regelmatig.size()
    RapportInstellingen rapport;

    qint32 aantalRekeningen() const { return qint32(rekeningen.size()); }
    // The room to reserve for a list of n entries read from a file: a quarter
    // more, so that the entries a user adds next do not move the whole list.
    // Room never written to costs address space only, no memory.
    static qsizetype ruimteVoor(qsizetype n) { return n + n / 4 + 64; }
    qint32 aantalRegelmatig() const { return qint32(regelmatig.size()); }

    // Extra value k (0..2) of entry e.
    // The room of the entries' and the columns' arrays that no value uses
    // given back to the system (after they were filled from a file).
    void geefLegeRuimteTerug()
    {
        rekeningen.geefLegeRuimteTerug();
        for (auto &k : rekExtraBedrag)
            k.geefLegeRuimteTerug();
        for (auto &k : rekExtraLijst)
            k.geefLegeRuimteTerug();
        for (auto &k : rekExtraTekst)
            k.geefLegeRuimteTerug();
    }

    Bedrag extraBedrag(int k, qint32 e) const { return waarde(rekExtraBedrag[size_t(k)], e); }
    const Tekst &extraLijst(int k, qint32 e) const { return waarde(rekExtraLijst[size_t(k)], e); }
    const Tekst &extraTekst(int k, qint32 e) const { return waarde(rekExtraTekst[size_t(k)], e); }
    // The same to be changed; entry e must exist. Its array grows to the
    // entries when it is shorter.
    Bedrag &extraBedragPlek(int k, qint32 e) { return plek(rekExtraBedrag[size_t(k)], e); }
    Tekst &extraLijstPlek(int k, qint32 e) { return plek(rekExtraLijst[size_t(k)], e); }
    Tekst &extraTekstPlek(int k, qint32 e) { return plek(rekExtraTekst[size_t(k)], e); }

    // Appends an entry with empty extra values; its index.
    qint32 voegRekeningToe(Rekening r);
    // Removes entry e (nothing outside the list) with its extra values.
    void verwijderRekening(qint32 e);
    // No entries and no extra values.
    void wisRekeningen();
    // n entries: new ones empty, those from n on removed with their extra values.
    void zetAantalRekeningen(qint32 n);
    // Creates or removes a column; a column that goes takes its values along.
    void zetKolomBestaat(int code, bool bestaat);
    // Writes the first free place past the end of the entries and of every
    // extra array once (nothing stays there), so that the first new entry
    // after an open does not wait for that memory: right after an open it
    // has never been touched, and a first touch can take a hundred
    // microseconds. An array without room is left as it is.
    void maakRuimteKlaar();
    // Asks the processor for the memory of entry e: its fields and its extra
    // values, and with teksten the bytes of its texts too (which reads its
    // fields, so best asked once the fields have come). Without waiting for
    // it: an entry that is shown a little later (the one that takes the row
    // of a deleted entry) then finds its memory at hand, where on a long list
    // it is mostly out of the cache. Only a hint; e outside the list is left
    // alone.
    void haalVooruit(qint32 e, bool teksten) const;

private:
    template <typename V>
    static const typename V::value_type &waarde(const V &v, qint32 e)
    {
        static const typename V::value_type leeg{};
        return e >= 0 && e < v.size() ? v[e] : leeg;
    }
    template <typename V>
    typename V::value_type &plek(V &v, qint32 e)
    {
        if (e >= v.size())
            v.resize(std::max<qsizetype>(rekeningen.size(), qsizetype(e) + 1));
        return v[e];
    }
};

} // namespace ab
