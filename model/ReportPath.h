#pragma once
// The one rule for report-file names on a file system whose names are case-sensitive: where a
// name takes the report extension, an existing file of that name in any case is found in its
// folder, and a new file gets the lower-case ".rep".
#include <QString>

#include <optional>

namespace ReportPath {

// A file name as users write it in commands, formulas and batch files, in the form of this system: "\" separates
// folders as "/" does (the names come from Windows). None for a name that holds a NUL character: the system cuts
// names there, so the rest of it would name another file.
std::optional<QString> FromUserName(const QString& name);

// `path` with its extension (from its last ".", unless that is the first character) replaced by
// the report extension: the existing file whose name matches without regard to case when there
// is one, else the name with ".rep".
QString WithReportExtension(const QString& path);

// The existing file in `path`'s folder whose name equals `path`'s without regard to case (the
// exact name first); `path` itself when there is none.
QString ResolveExisting(const QString& path);

// True when the file name's last three characters equal `extension` without regard to case.
bool EndsWithNoCase(const QString& path, const QString& extension);

} // namespace ReportPath
