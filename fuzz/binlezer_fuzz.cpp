// Binary reader on arbitrary bytes: the first byte chooses the sequence of reads.
#include "model/binair.h"

#include <cstddef>
#include <cstdint>

// Runs the input as a small program: selector bytes and the data they consume come from one
// stream, and a BestandFout ends the run normally.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ab::BinLezer lezer(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    try {
        // The cap bounds the work on long inputs.
        for (int stap = 0; stap < 4096 && !lezer.aanEinde(); ++stap) {
            switch (lezer.leesByte() % 8) {
            case 0: lezer.leesInteger(); break;
            case 1: lezer.leesLong(); break;
            case 2: lezer.leesCurrency(); break;
            case 3: lezer.leesDatum(); break;
            case 4: lezer.leesTekst(); break;
            // Selector 13 lands here (13 % 8 = 5); the byte after it becomes the requested length.
            case 5: { int n = lezer.leesByte(); lezer.leesTekst(n); break; }
            case 6: lezer.leesRegel(); break;
            default: ab::decodeerTekst(lezer.leesTekst()); break;
            }
        }
    } catch (const ab::BestandFout &) {
    }
    return 0;
}
