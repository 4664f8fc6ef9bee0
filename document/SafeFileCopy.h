#pragma once
// Copying a whole file so that the target path always holds a complete file: the bytes go to a new file in
// the target's folder, which is synced and then renamed over the target.
#include <QString>

namespace SafeFileCopy {

// Copies `source` over `target`. The target keeps its access rights when it existed (a new one gets the
// source's). False, with the target as it was and no temporary file left, when anything failed.
[[nodiscard]] bool CopyOver(const QString& source, const QString& target);

// Renames `from` to `to`, replacing `to`; false when it failed.
[[nodiscard]] bool Rename(const QString& from, const QString& to);

// The name of a fresh file in the folder of `target` (made empty, owner-only), for a writer that renames it
// over `target` once it is complete; empty when none can be made there.
QString NewFileBeside(const QString& target);

// Writes what `path` holds to the disk (the file, then its folder); false when the system refused.
[[nodiscard]] bool SyncToDisk(const QString& path);

} // namespace SafeFileCopy
