#pragma once
// The one private folder (mode 0700, a name nobody can guess) in which this process makes its temporary files:
// temporary reports, working copies and intermediate databases. It goes away with the process.
#include <QString>

namespace PrivateTempFolder {

// The folder's path; empty when it could not be made.
QString Path();
// A new, unused file path in the folder ending in `suffix` (such as ".rep"); empty on failure.
QString NewFilePath(const QString& prefix, const QString& suffix);
// True when `path` names a file directly inside the folder.
bool Holds(const QString& path);

} // namespace PrivateTempFolder
