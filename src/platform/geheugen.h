#pragma once
// Memory hints for the large arrays of a long list.
#include <QtGlobal>

#include <new>
#include <utility>

namespace ab {

// Asks the processor to fetch the memory at p ahead of its use. The empty
// statement that takes the address keeps the hint: without it the compiler
// dropped hints made in conditional code or in a loop as work without effect.
inline void HaalGeheugenVoor(const void *p) noexcept
{
#if defined(__GNUC__) || defined(__clang__)
    asm volatile("" : : "r"(p));
    __builtin_prefetch(p);
#else
    Q_UNUSED(p);
#endif
}

// From now on every block of 128 KiB or more comes straight from the system
// and goes back to it when freed (Linux with the GNU C library; elsewhere
// nothing changes). The library otherwise raises that bound each time such a
// block is freed, so that the large work arrays of an ordering or an open
// later come from the heap and stay with the process after they are freed:
// after opening a list of a million entries the window kept 169 bytes an
// entry instead of 155. Called once, at the start.
void GeefGroteBlokkenTerug();

// Asks the system to back a large block that is about to be filled with
// large pages where it offers them: a list of a million entries then takes
// hundreds instead of tens of thousands of page faults. Only a hint; what the
// memory holds is not touched. Blocks under a few megabytes are left alone.
void GrotePaginasVoor(void *begin, qsizetype bytes);

// Gives the whole pages inside a block that will not be read again back to
// the system (Linux), so that a large block read from front to back stops
// taking memory as it is read. What those pages held is gone: reading them
// afterwards gives zeros. Blocks under a few megabytes are left alone.
void GeefPaginasTerug(void *begin, qsizetype bytes);

// Gives the whole pages inside the unused end of a block back to the system
// (Linux), of any size: for room after the last byte a block holds, so that
// the part of a large page that was touched but not filled stops taking
// memory. What the pages held is gone (reading them gives zeros); what is
// written there afterwards takes fresh pages.
void GeefRestTerug(void *begin, qsizetype bytes);

// Takes the pages inside a block that is about to be written in full from
// the system now (Linux), so that several threads can each take their part
// of a large block at once instead of one thread faulting them in as it
// writes. Only a request; what the memory holds is not changed.
void HaalPaginasBinnen(void *begin, qsizetype bytes);

// A block of at least the given bytes of fresh memory straight from the
// system (Linux; elsewhere from the heap), starting on a large page and with
// the large-page hint: unlike
// memory from the heap, which may have been used and given back before, a
// block that is filled from front to back then takes a fault per large page
// instead of one per small page. The block reads as zeros. Null when the
// system has no room. For blocks of megabytes; GeefGrootBlokTerug gives it
// back with the same size.
void *NieuwGrootBlok(qsizetype bytes);
void GeefGrootBlokTerug(void *blok, qsizetype bytes);
// Shortens a block from NieuwGrootBlok of the given bytes to the whole large
// pages that hold its first blijft bytes (Linux; elsewhere it stays as it
// is), and returns the size to give it back with. The large pages after them
// go back to the system whole, so no page that holds data is split.
qsizetype KortGrootBlokIn(void *blok, qsizetype bytes, qsizetype blijft);

// Owns a block from NieuwGrootBlok and gives it back when it ends. Throws
// std::bad_alloc when the system has no room. Empty when made without size.
class GrootBlok {
public:
    GrootBlok() = default;
    explicit GrootBlok(qsizetype bytes) : p_(NieuwGrootBlok(bytes)), bytes_(bytes)
    {
        if (!p_)
            throw std::bad_alloc();
    }
    GrootBlok(GrootBlok &&a) noexcept : p_(std::exchange(a.p_, nullptr)), bytes_(std::exchange(a.bytes_, 0)) {}
    GrootBlok &operator=(GrootBlok &&a) noexcept
    {
        std::swap(p_, a.p_);
        std::swap(bytes_, a.bytes_);
        return *this;
    }
    ~GrootBlok()
    {
        if (p_)
            GeefGrootBlokTerug(p_, bytes_);
    }

    char *data() const { return static_cast<char *>(p_); }

private:
    void *p_ = nullptr;
    qsizetype bytes_ = 0;
};

// The same for the room reserved in a vector (after reserve, before filling).
template <typename V>
void GrotePaginasVoorRuimte(V &v)
{
    GrotePaginasVoor(v.data(), v.capacity() * qsizetype(sizeof(typename V::value_type)));
}

} // namespace ab
