#include "platform/geheugen.h"

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace ab {

void GrotePaginasVoor(void *begin, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr grootte = quintptr(2) << 20; // a large page on the common machines
    if (!begin || bytes < qsizetype(2 * grootte))
        return;
    // Only whole large pages inside the block.
    const quintptr van = (quintptr(begin) + grootte - 1) & ~(grootte - 1);
    const quintptr tot = (quintptr(begin) + quintptr(bytes)) & ~(grootte - 1);
    if (tot > van)
        madvise(reinterpret_cast<void *>(van), tot - van, MADV_HUGEPAGE); // a refusal changes nothing
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}

void GeefPaginasTerug(void *begin, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_DONTNEED)
    constexpr quintptr pagina = 4096;
    if (!begin || bytes < qsizetype(1) << 21)
        return;
    const quintptr van = (quintptr(begin) + pagina - 1) & ~(pagina - 1);
    const quintptr tot = (quintptr(begin) + quintptr(bytes)) & ~(pagina - 1);
    if (tot > van)
        madvise(reinterpret_cast<void *>(van), tot - van, MADV_DONTNEED);
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}

} // namespace ab
