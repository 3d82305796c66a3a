/*
 * Takes readings of the process from Linux's /proc, getrusage and glibc's malloc. Those of
 * processor time and page faults are running totals, so a caller subtracts a reading before the
 * work from one after it.
 */
#include "support/meting.h"

#include <QFile>
#include <cstdint>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>

namespace ab {

long statusKiB(const char *veld)
{
    std::ifstream f("/proc/self/status");
    // veld must include its colon: stol skips the blanks before the number but throws on a colon.
    std::string regel;
    const std::string naam(veld);
    while (std::getline(f, regel))
        if (regel.rfind(naam, 0) == 0)
            return std::stol(regel.substr(naam.size()));
    return 0;
}

void peilPiekOpnieuw()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double processorTijd()
{
    struct rusage r;
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

double paginaFouten()
{
    struct rusage r;
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_minflt);
}

double heapInGebruik()
{
    const struct mallinfo2 m = mallinfo2();
    // Large blocks that malloc maps separately are not in uordblks, so hblkhd is added.
    return double(m.uordblks) + double(m.hblkhd);
}

void geefVrijTerug()
{
    malloc_trim(0);
}

QByteArray leesInEen(const QString &pad, bool grotePaginas)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes(qsizetype(f.size()), Qt::Uninitialized);
#if defined(MADV_HUGEPAGE)
    // Comes before the read, which is what first touches the pages. The start rounds up and the
    // end down: a block from 3 to 7 MiB gets the advice for 4 to 6.
    if (grotePaginas) {
        // Whole 2 MiB pages inside the block only.
        constexpr std::uintptr_t pagina = std::uintptr_t(2) << 20;
        const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
        const std::uintptr_t van = (begin + pagina - 1) & ~(pagina - 1);
        const std::uintptr_t tot = (begin + std::uintptr_t(bytes.size())) & ~(pagina - 1);
        if (tot > van)
            madvise(reinterpret_cast<void *>(van), tot - van, MADV_HUGEPAGE);
    }
#else
    (void)grotePaginas;
#endif
    if (f.read(bytes.data(), bytes.size()) != bytes.size())
        return {};
    return bytes;
}

} // namespace ab
