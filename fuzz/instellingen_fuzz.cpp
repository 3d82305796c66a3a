// Settings-file reader on arbitrary bytes: it must never crash, and what it
// reads must always write out and read back the same.
#include "shell/instellingen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ab::Taaltabel taal;
    taal.taalTeksten[47] = QStringLiteral("Classic");
    taal.taalTeksten[48] = QStringLiteral("Modern");
    ab::Instellingen ins;
    ab::leesInstellingenBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), taal, ins);

    // Whatever was read is written in the current form; that form reads back unchanged.
    const QByteArray eens = ab::schrijfInstellingenBytes(ins);
    ab::Instellingen terug;
    if (!ab::leesInstellingenBytes(eens, taal, terug))
        std::abort();
    if (ab::schrijfInstellingenBytes(terug) != eens)
        std::abort();
    return 0;
}
