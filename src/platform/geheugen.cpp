/*
 * Passes memory hints for large arrays to Linux and hands out blocks that start on a 2 MiB
 * boundary. The page hints share one helper that narrows a range to the whole pages inside it. A
 * block goes from NieuwGrootBlok, possibly through KortGrootBlokIn, to GeefGrootBlokTerug; on
 * Linux these round sizes up alike, so the caller must pass on the size it asked for or the one
 * last returned.
 */
#include "platform/geheugen.h"

#include <algorithm>
#include <cstdlib>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ab {

namespace {

#if defined(Q_OS_LINUX)
// Gives the system advice on the whole pages of the given size inside a block.
void AdviesVoorHelePaginas(void *begin, qsizetype bytes, quintptr pagina, int advies)
{
    if (!begin || bytes <= 0)
        return;
    // Start rounds up and end rounds down, which leaves out pages shared with neighbouring data:
    // with 4096-byte pages, start 5000 and 10000 bytes give 8192 to 12288. The mask needs pagina
    // to be a power of two.
    const quintptr van = (quintptr(begin) + pagina - 1) & ~(pagina - 1);
    const quintptr tot = (quintptr(begin) + quintptr(bytes)) & ~(pagina - 1);
    if (tot > van)
        madvise(reinterpret_cast<void *>(van), tot - van, advies); // a refusal changes nothing
}
#endif

} // namespace

void GeefGroteBlokkenTerug()
{
#if defined(__GLIBC__)
    // Setting the threshold at all is what stops glibc from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void GrotePaginasVoor(void *begin, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr grootte = quintptr(2) << 20; // a large page on the common machines
    // From 4 MiB on, a block holds at least one whole aligned 2 MiB page wherever it starts.
    if (bytes >= qsizetype(2 * grootte))
        AdviesVoorHelePaginas(begin, bytes, grootte, MADV_HUGEPAGE); // only whole large pages inside the block
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}

void GeefRestTerug(void *begin, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_DONTNEED)
    AdviesVoorHelePaginas(begin, bytes, 4096, MADV_DONTNEED);
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}

void GeefPaginasTerug(void *begin, qsizetype bytes)
{
    if (bytes >= qsizetype(1) << 21)
        GeefRestTerug(begin, bytes);
}

void HaalPaginasBinnen(void *begin, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    AdviesVoorHelePaginas(begin, bytes, 4096, MADV_POPULATE_WRITE); // an older kernel refuses: no change
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}

void *NieuwGrootBlok(qsizetype bytes)
{
    constexpr size_t grootte = size_t(2) << 20;
    const size_t n = (size_t(bytes) + grootte - 1) & ~(grootte - 1);
#if defined(Q_OS_LINUX)
    // Room for one large page more, so that the block can start on one.
    void *p = mmap(nullptr, n + grootte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    const quintptr begin = quintptr(p);
    // For 5 MiB asked, n is 6 MiB and 8 MiB is mapped; if that starts 1 MiB before a boundary, 1
    // MiB is cut off at each end.
    const quintptr blok = (begin + grootte - 1) & ~quintptr(grootte - 1);
    if (blok > begin)
        munmap(p, blok - begin);
    if (const quintptr eind = begin + n + grootte; eind > blok + n)
        munmap(reinterpret_cast<void *>(blok + n), eind - (blok + n));
    GrotePaginasVoor(reinterpret_cast<void *>(blok), qsizetype(n));
    return reinterpret_cast<void *>(blok);
#else
    return std::calloc(n, 1); // elsewhere: the heap, without the hint
#endif
}

void GeefGrootBlokTerug(void *blok, qsizetype bytes)
{
    if (!blok)
        return;
#if defined(Q_OS_LINUX)
    constexpr size_t grootte = size_t(2) << 20;
    munmap(blok, (size_t(bytes) + grootte - 1) & ~(grootte - 1));
#else
    Q_UNUSED(bytes);
    std::free(blok);
#endif
}

qsizetype KortGrootBlokIn(void *blok, qsizetype bytes, qsizetype blijft)
{
#if defined(Q_OS_LINUX)
    constexpr qsizetype grootte = qsizetype(2) << 20;
    const qsizetype oud = (bytes + grootte - 1) & ~(grootte - 1);
    // At least one large page stays, even for blijft 0. Shortening 5 MiB to 3 MiB gives oud 6 MiB
    // and nieuw 4 MiB, so the last 2 MiB go.
    const qsizetype nieuw = (std::max<qsizetype>(blijft, 1) + grootte - 1) & ~(grootte - 1);
    if (!blok || nieuw >= oud)
        return bytes;
    munmap(static_cast<char *>(blok) + nieuw, size_t(oud - nieuw));
    return nieuw;
#else
    Q_UNUSED(blok);
    Q_UNUSED(blijft);
    return bytes;
#endif
}

} // namespace ab
