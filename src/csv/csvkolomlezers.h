#pragma once
// The column readers of the CSV import that the conversion's driver also
// takes: amounts in one column or in two, and the categories. For the
// conversion's own files.
#include "csv/csvimport.h"
#include "csv/csvomzethulp.h"
#include "model/waarden.h"

#include <QHash>
#include <utility>

namespace ab {

template <class Plek, class Ook>
bool CsvImport::leesBedragKolom(int kolom, Plek uit, Ook ook)
{
    if (kolom < 0) {
        csvFout = L_(TaalTekst::CsvBedragNietGekozen);
        return false;
    }
    const qint32 n = csvAantalRijen();
    const QChar decimaal = omg_ ? omg_->opmaak.decimaalTeken : QChar(u'.');
    const qint32 r = omzet::inStukken(csvEersteRij, n, [&](qint32 van, qint32 tot) {
        for (qint32 r = van; r < tot; ++r) {
            const CsvTabel::Rij rij = csvVelden.rij(r);
            if (!leesBedragVeld(rij, r, kolom, uit(r), decimaal))
                return r;
            ook(r, rij);
        }
        return tot;
    });
    if (r < n) {
        csvFout = regelFout(r, L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, kolom));
        return false;
    }
    return true;
}

template <class Plek, class Soort>
bool CsvImport::leesApart(int plus, int min, Plek uit, Soort soort)
{
    if (plus < 0 || min < 0) {
        csvFout = L_(TaalTekst::CsvBedragNietGekozen);
        return false;
    }
    const qint32 n = csvAantalRijen();
    const QChar decimaal = omg_ ? omg_->opmaak.decimaalTeken : QChar(u'.');
    for (qint32 r = csvEersteRij; r < n; ++r) {
        bool enkel = true;
        const bool pLeeg = csvVelden.veldRuw(r, plus, enkel).isEmpty();
        const bool mLeeg = csvVelden.veldRuw(r, min, enkel).isEmpty();
        // A cell counts as filled when it holds anything, blanks included.
        if (pLeeg == mLeeg) {
            csvFout = regelFout(r, L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, plus)
                                       + QStringLiteral(" / ") + csvVelden.veld(r, min));
            return false;
        }
        const int kolom = pLeeg ? min : plus;
        soort(r) = pLeeg ? 1 : 0;
        if (!leesBedragVeld(r, kolom, uit(r), decimaal)) {
            csvFout = regelFout(r, L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, kolom));
            return false;
        }
    }
    return true;
}

template <class Plek>
bool CsvImport::leesCategorieen(int kolom, Plek soort)
{
    const qint32 n = csvAantalRijen();
    const auto vraag = [&](const QString &tekst) -> quint8 {
        // Closing the question without an answer answers expenses.
        const int a = vragen ? vragen->vraagCategorie(tekst) : 1;
        return a == 0 ? 0 : 1;
    };
    if (kolom < 0) {
        const quint8 a = vraag(L_(TaalTekst::CsvCategorieAlles));
        for (qint32 r = csvEersteRij; r < n; ++r)
            soort(r) = a;
        return true;
    }
    // The words known so far, lower-cased; an answer adds the asked text.
    QHash<QString, quint8> woorden{
        {QStringLiteral("incomes"), 0},  {QStringLiteral("inkomsten"), 0}, {QStringLiteral("revenus"), 0},
        {QStringLiteral("expenses"), 1}, {QStringLiteral("uitgaven"), 1},  {u"d\u00e9penses"_qs, 1},
    };
    // The words this program writes for the two categories (its CSV export
    // among them) as well.
    for (const auto &[woord, soort] : {std::pair{TaalTekst::InkomstenKlein, quint8(0)},
                                       std::pair{TaalTekst::UitgavenKlein, quint8(1)}}) {
        const QString klein = L_(woord).toLower();
        if (!klein.isEmpty() && !woorden.contains(klein))
            woorden.insert(klein, soort);
    }
    const QString voor = L_(TaalTekst::CsvCategorieVraag);
    for (qint32 r = csvEersteRij; r < n; ++r) {
        const QString t = csvVelden.veld(r, kolom);
        const QString klein = t.toLower();
        const auto it = woorden.constFind(klein);
        if (it != woorden.cend()) {
            soort(r) = *it;
            continue;
        }
        const QString vraagTekst = voor + (voor.isEmpty() ? QString() : QStringLiteral(" ")) + u'"' + t + u'"' + u' '
            + L_(TaalTekst::CsvCategorieVraagSlot);
        const quint8 a = vraag(vraagTekst);
        woorden.insert(klein, a);
        soort(r) = a;
    }
    return true;
}

} // namespace ab
