#pragma once
// The data exchange's conversions between intermediate databases and .xlsx workbooks and Lotus worksheets.
// Each returns 1 when it wrote its target and 0 after its message (the target is then untouched).
#include <QString>

namespace WorkbookConversions {
// An .xlsx workbook or a Lotus worksheet into a new intermediate database.
[[nodiscard]] int ConvertToMdb(const QString& workbookPath, const QString& databasePath);
// The database's tables as the sheets of an .xlsx workbook.
[[nodiscard]] int ConvertMdbToExcel(const QString& databasePath, const QString& workbookPath);
// The database's first table as a WK1 worksheet under the given name.
[[nodiscard]] int ConvertMdbToLotus(const QString& databasePath, const QString& lotusPath);
} // namespace WorkbookConversions
