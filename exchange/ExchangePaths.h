#pragma once
// Path and name helpers of the data exchange, used by the conversions, the data-import service and the
// formula wizards' data-file arguments.
#include <QString>

// The full path of `fileName`, with "." and `extension` appended when its file name has no "."; empty when no
// full path can be formed.
QString FullPathWithDefaultExt(const QString& fileName, const QString& extension);
// The folder of `path`, with its trailing "/".
QString PathDirectoryPart(const QString& path);
// The sheet name of an Excel or Lotus table name: cut at its first "$", then ":", then "#" ("Sheet1$A1:E15"
// gives "Sheet1"); empty for an empty name.
QString TruncateSheetName(const QString& name);
// The table name of a text or dBASE file as a table of its folder: "sales" for sales.DBF, "sales#2024#txt" for
// sales.2024.txt; empty for an empty path.
QString JetTableNameFromPath(const QString& path);
// True when `path` is already a full path (its full form equals it, ignoring case).
bool IsFullPath(const QString& path);
