// List-file reader on arbitrary bytes; a list it accepts is written and read
// again, and written once more to the same bytes.
#include "model/binair.h"
#include "model/lijstbestand.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ab::Taaltabel taal;
    for (int k = 0; k < ab::Taaltabel::aantal; ++k)
        taal.taalTeksten[size_t(k)] = QString::number(k);
    const ab::LijstDocument huidig;
    for (bool vraagWachtwoord : {true, false}) {
        try {
            const ab::GelezenLijst g = ab::LeesLijstBytes(bytes, huidig, taal, vraagWachtwoord, u',');
            if (g.soort != ab::GelezenLijst::Soort::Lijst)
                continue;
            const QByteArray opnieuw = ab::LijstNaarBytes(g.doc, taal, g.opslagDatum, 0);
            const ab::GelezenLijst h = ab::LeesLijstBytes(opnieuw, huidig, taal, false, u',');
            if (h.soort != ab::GelezenLijst::Soort::Lijst || h.doc.aantalRekeningen() != g.doc.aantalRekeningen())
                __builtin_trap();
            // What was read is kept whole: written again, it gives the same bytes.
            if (ab::LijstNaarBytes(h.doc, taal, h.opslagDatum, 0) != opnieuw)
                __builtin_trap();
        } catch (const ab::BestandFout &) {
        }
    }
    return 0;
}
