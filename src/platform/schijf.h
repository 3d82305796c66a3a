#pragma once
// Keeping what was written: a file replaced by a rename survives a power loss
// only once its folder's new entry has reached the disk as well.
#include <QString>

namespace ab {

// Writes the entries of folder map to the disk (fsync of the folder). True
// when done; false when the folder cannot be opened or synced, or the system
// has no such operation.
bool MapVastleggen(const QString &map);

} // namespace ab
