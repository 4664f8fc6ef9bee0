#pragma once
// The by-type roads of the file commands: Access, text, Excel, Lotus and dBASE files become temporary report
// files through an intermediate database, and reports are written to those types through the data exchange.
// The intermediate database lives in the private temporary folder and is deleted in every case.
#include <QString>

class CTable;

namespace ReportTypeConversions {
// True for the extensions (upper case, no dot) the commands convert: MDB, TXT, XLS, XLSX, WK4, DBF.
bool IsOtherType(const QString& extension);
// How a workbook becomes a report: through the intermediate database (its first row names the fields), or
// read with its formats as a document opens it.
enum class WorkbookRoad { Database, WithFormats };
// The file at `path` as a new temporary report (whose path is returned); empty when the type is not one of
// IsOtherType's or a conversion failed (after its message).
QString ToTemporaryReport(const QString& path, WorkbookRoad road = WorkbookRoad::Database);
// Every page of `table` (already flushed) into the file at `path` by its type; false after the message.
[[nodiscard]] bool WritePages(CTable& table, const QString& path);
// Page `page` (1-based) of `table` (already flushed) into the file at `path` by its type; false after the
// message.
[[nodiscard]] bool WritePage(CTable& table, const QString& path, int page);
} // namespace ReportTypeConversions
