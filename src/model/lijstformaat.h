#pragma once
// The fixed bytes and limits of the current list-file layout, shared by its
// writer and its reader.
#include "model/kolommodel.h"

#include <QtGlobal>

namespace ab::lijstformaat {

inline constexpr char marker[13] = {0, 0, 'K', 'o', 'b', 'a', 'l', 'u', 'x', 'B', 'o', 'e', 'k'};
inline constexpr char slot[] = "\r\nAccount Book list file";

inline constexpr quint8 groepMarker = 100;
inline constexpr quint8 groepPrintMarker = 200;
inline constexpr quint8 vinkUit = 252;
inline constexpr int sorteerVolgordeInvoer = 16;
inline constexpr qint32 maxBreedte = 1000000; // twips; far beyond any screen
inline constexpr int maxRegelmatig = 32767;

inline bool isExtraLijst(int code) { return code >= kExtraLijst1 && code <= kExtraLijst3; }

} // namespace ab::lijstformaat
