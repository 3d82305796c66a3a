#pragma once
// Memory hints for the large arrays of a long list.
#include <QtGlobal>

namespace ab {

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
// (Linux), of any size: for the room after the last byte a block will ever
// hold, so that the part of a large page that was touched but not filled
// stops taking memory. Nothing may be written there afterwards (reading it
// gives zeros).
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

// The same for the room reserved in a vector (after reserve, before filling).
template <typename V>
void GrotePaginasVoorRuimte(V &v)
{
    GrotePaginasVoor(v.data(), v.capacity() * qsizetype(sizeof(typename V::value_type)));
}

} // namespace ab
