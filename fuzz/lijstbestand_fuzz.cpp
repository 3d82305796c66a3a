// List-file reader (current and old layouts) on arbitrary bytes; a list it
// accepts is written and read again, and written once more to the same bytes,
// and merged into another list with each of its extra columns made new. Read
// through a small buffer, from a source read in order or at any position,
// the bytes give the same list or the same message.
#include "model/binair.h"
#include "model/invoegen.h"
#include "model/lijstbestand.h"
#include "model/oudeindeling.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// What reading gave: its kind and the list written again, or the message.
QString uitkomst(ab::BinLezer &l, const ab::LijstDocument &huidig, const ab::Taaltabel &taal)
{
    try {
        ab::GelezenLijst g = ab::LeesLijstOfOude(l, QStringLiteral("/lists/fuzz.kbxg"), huidig, taal, false, u',');
        if (g.soort != ab::GelezenLijst::Soort::Lijst)
            return QString::number(int(g.soort));
        g.doc.eigenschappen.lijstWachtwoord = {};
        return QString::fromLatin1(ab::LijstNaarBytes(g.doc, taal, g.opslagDatum, 0).toHex());
    } catch (const ab::BestandFout &f) {
        return f.omschrijving();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ab::Taaltabel taal;
    for (int k = 0; k < ab::Taaltabel::aantal; ++k)
        taal.taalTeksten[size_t(k)] = QString::number(k);
    const ab::LijstDocument huidig;
    {
        ab::BinLezer heel(bytes);
        qsizetype gegeven = 0;
        ab::BinLezer stukken(
            [&bytes, &gegeven](char *doel, qsizetype n) {
                const qsizetype k = std::min(n, bytes.size() - gegeven);
                std::memcpy(doel, bytes.constData() + gegeven, size_t(k));
                gegeven += k;
                return k;
            },
            bytes.size(), 64);
        // The same from a source that reads at any position.
        ab::BinLezer opPlek(
            ab::BinPlekBron([&bytes](char *doel, qsizetype n, qint64 plek) -> qsizetype {
                if (plek >= bytes.size())
                    return 0;
                const qsizetype k = std::min(n, bytes.size() - qsizetype(plek));
                std::memcpy(doel, bytes.constData() + plek, size_t(k));
                return k;
            }),
            bytes.size(), 64);
        const QString verwacht = uitkomst(heel, huidig, taal);
        if (verwacht != uitkomst(stukken, huidig, taal) || verwacht != uitkomst(opPlek, huidig, taal))
            __builtin_trap();
    }
    for (bool vraagWachtwoord : {true, false}) {
        try {
            ab::GelezenLijst g = ab::LeesLijstOfOudeBytes(bytes, QStringLiteral("/lists/fuzz.kbxg"), huidig, taal,
                                                          vraagWachtwoord, u',');
            if (g.soort != ab::GelezenLijst::Soort::Lijst)
                continue;
            // An old list's plain password would be protected first; that is not what is tested here.
            if (g.doc.eigenschappen.lijstWachtwoord.soort == ab::Wachtwoord::Soort::OudPlat)
                g.doc.eigenschappen.lijstWachtwoord = {};
            const QByteArray opnieuw = ab::LijstNaarBytes(g.doc, taal, g.opslagDatum, 0);
            const ab::GelezenLijst h = ab::LeesLijstBytes(opnieuw, huidig, taal, false, u',');
            if (h.soort != ab::GelezenLijst::Soort::Lijst || h.doc.aantalRekeningen() != g.doc.aantalRekeningen())
                __builtin_trap();
            // What was read is kept whole: written again, it gives the same bytes.
            if (ab::LijstNaarBytes(h.doc, taal, h.opslagDatum, 0) != opnieuw)
                __builtin_trap();

            // Merged into a list with one entry, every extra column of the file
            // becomes a new column; every array then follows the entries.
            ab::LijstDocument doel;
            doel.voegRekeningToe(ab::Rekening{});
            ab::InvoegRouting routing;
            routing.kolommen = doel.kolommen;
            ab::InvoegenExtra keuze(routing, taal);
            for (int code = ab::kExtraBedrag1; code <= ab::kExtraTekst3; ++code) {
                if (!h.doc.kolommen.kolomBestaat[size_t(code)])
                    continue;
                keuze.stelVraag(h.doc.kolommen.kolomTitel[size_t(code)], ab::kExtraBedrag1 + (code - ab::kExtraBedrag1) / 3 * 3);
                keuze.kiesNieuweKolom();
                routing.doel[size_t(code - ab::kExtraBedrag1)] = keuze.invoegExtraKeuze;
            }
            ab::LijstDocument in = h.doc;
            ab::VoegLijstSamen(doel, std::move(in), routing);
            const qsizetype n = doel.rekeningen.size();
            if (n != 1 + h.doc.rekeningen.size() || doel.regelmatig.size() != h.doc.regelmatig.size())
                __builtin_trap();
            for (int k = 0; k < 3; ++k) {
                const auto lengte = [&](int code) { return doel.kolommen.kolomBestaat[size_t(code)] ? n : 0; };
                if (doel.rekExtraBedrag[size_t(k)].size() != lengte(ab::kExtraBedrag1 + k)
                    || doel.rekExtraLijst[size_t(k)].size() != lengte(ab::kExtraLijst1 + k)
                    || doel.rekExtraTekst[size_t(k)].size() != lengte(ab::kExtraTekst1 + k))
                    __builtin_trap();
            }
        } catch (const ab::BestandFout &) {
        }
    }
    return 0;
}
