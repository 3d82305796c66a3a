// Language-file parser on arbitrary bytes.
#include "model/taal.h"

#include <cstddef>
#include <cstdint>

// Each input gets a fresh table, so nothing read from one carries into the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ab::Taaltabel tabel;
    ab::LeesTaalBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), tabel);
    return 0;
}
