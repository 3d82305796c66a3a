// Colour-scheme reader on arbitrary bytes, under both decimal characters.
#include "shell/kleurschema.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QChar decimaal : {QChar(u'.'), QChar(u',')}) {
        const ab::SchemaLezing l = ab::LeesKleurSchema(bytes, decimaal);
        if (l.gelukt() && !l.schema.gradientPlaatje.isEmpty() && !ab::IsKaleBestandsnaam(l.schema.gradientPlaatje))
            __builtin_trap(); // a scheme that reads well names only plain files
    }
    return 0;
}
