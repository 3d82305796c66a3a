#pragma once
// What the file and window benchmarks read off the process: resident memory,
// heap bytes in use, processor time of all threads, page faults; and a read
// of a file into memory that is none of the program's own code.
#include <QByteArray>
#include <QString>

namespace ab {

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); 0 when missing.
long statusKiB(const char *veld);
// Starts the peak resident size (VmHWM) afresh from the current size.
void peilPiekOpnieuw();
// The processor time of the whole process so far (all threads), in seconds.
double processorTijd();
// The minor page faults of the process so far.
double paginaFouten();
// Bytes handed out by malloc and not yet freed.
double heapInGebruik();
// The memory malloc holds freed given back to the system.
void geefVrijTerug();

// The whole file at pad read in one call into a fresh block of its size.
// grotePaginas: the block gets the kernel's large-page advice first (the
// hint the program gives the large blocks of an open). Empty on failure.
QByteArray leesInEen(const QString &pad, bool grotePaginas);

} // namespace ab
