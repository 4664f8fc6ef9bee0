#pragma once
// Report pages saved as workbooks with their formats, and a workbook opened as a report.
#include <QString>

#include <functional>

class CExcelTransfer;
class CTable;

namespace ExcelPageSaves {
// Every page into a new workbook, one sheet a page ("第1页" first). True when the workbook was written.
[[nodiscard]] bool SavePagesToExcel(CTable* table, const QString& workbookPath);
// One page into a new workbook. False for a page outside 1 to the page count.
[[nodiscard]] bool SavePageToExcel(CTable* table, const QString& workbookPath, int page);
// One workbook per page: `pathOfPage` gives the file of each page, each with the single sheet "第1页".
[[nodiscard]] bool SaveEachPageToExcel(CTable* table, const std::function<QString(int page)>& pathOfPage);
// Reads the workbook at `workbookPath` into `table`, a new report in format state: the format pass, data
// state, the value pass; the current page is marked as not to be calculated. False, with the table left as
// far as it came, when the workbook cannot be read or no sheet was chosen.
[[nodiscard]] bool ImportWorkbook(const QString& workbookPath, CTable& table);
// The workbook read into a new report file at `reportPath` (written and unlocked). False after the message.
[[nodiscard]] bool ImportWorkbookToReportFile(const QString& workbookPath, const QString& reportPath);
} // namespace ExcelPageSaves
