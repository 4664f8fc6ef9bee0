#pragma once
// The one private folder (mode 0700, a name nobody can guess) in which the commands of this process make their
// temporary reports; it goes away with the process.
#include <QString>

namespace FileCommandsTempFolder {

// The folder's path; empty when it could not be made.
QString Path();
// A new, unused file path in the folder ending in `suffix` (such as ".rep"); empty on failure.
QString NewFilePath(const QString& prefix, const QString& suffix);

} // namespace FileCommandsTempFolder
