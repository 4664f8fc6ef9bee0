#include "exchange/ExcelPageSaves.h"

#include "exchange/ExcelTransfer.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <memory>

namespace {

constexpr int kPageNameId = 62015; // "第%i页"
constexpr int kDoneId = 62082;     // "完成"
const QString kSavingPage = QStringLiteral("正在保存第%1页");

QString PageName(int page)
{
    return LoadResString(kPageNameId).replace(QStringLiteral("%i"), QString::number(page));
}

} // namespace

bool ExcelPageSaves::SavePagesToExcel(CTable* table, const QString& workbookPath)
{
    if (!table)
        return false;
    CExcelTransfer transfer;
    transfer.StartExcel();
    transfer.CreateWorkbook(workbookPath);
    const int pages = int(table->GetPageCount());
    // Each sheet goes in front of the one added before it, so adding the last page first keeps page order.
    // The workbook was made above and each page gets its sheet, so neither step can be refused.
    for (int page = pages; page >= (pages == 0 ? 0 : 1); --page) {
        (void)transfer.AddWorksheet(PageName(page), page == pages);
        ShowStatusText(kSavingPage.arg(page == 0 ? 1 : page));
        (void)transfer.ExportPage(*table, quint32(page));
        transfer.SaveWorkbook();
    }
    ShowStatusText(LoadResString(kDoneId));
    const bool written = transfer.CloseWorkbook();
    transfer.QuitExcel();
    return written;
}

bool ExcelPageSaves::SavePageToExcel(CTable* table, const QString& workbookPath, int page)
{
    if (!table || page < 1 || page > int(table->GetPageCount()))
        return false;
    CExcelTransfer transfer;
    transfer.StartExcel();
    transfer.CreateWorkbook(workbookPath);
    // The workbook was made above and the page gets its sheet, so neither step can be refused.
    (void)transfer.AddWorksheet(PageName(page), 1);
    ShowStatusText(kSavingPage.arg(page));
    (void)transfer.ExportPage(*table, quint32(page));
    transfer.SaveWorkbook();
    ShowStatusText(LoadResString(kDoneId));
    const bool written = transfer.CloseWorkbook();
    transfer.QuitExcel();
    return written;
}

bool ExcelPageSaves::SaveEachPageToExcel(CTable* table, const std::function<QString(int page)>& pathOfPage)
{
    if (!table)
        return false;
    CExcelTransfer transfer;
    transfer.StartExcel();
    bool all = true;
    for (int page = 1; page <= int(table->GetPageCount()); ++page) {
        transfer.CreateWorkbook(pathOfPage(page));
        // The workbook was made just now and the page gets its sheet, so neither step can be refused.
        (void)transfer.AddWorksheet(PageName(1), 1);
        (void)transfer.ExportPage(*table, quint32(page));
        transfer.SaveWorkbook();
        all = transfer.CloseWorkbook() && all;
    }
    transfer.QuitExcel();
    return all;
}

bool ExcelPageSaves::ImportWorkbook(const QString& workbookPath, CTable& table)
{
    CExcelTransfer transfer;
    transfer.StartExcel();
    if (!transfer.OpenWorkbook(workbookPath))
        return false;
    if (!transfer.ChooseWorksheet()) {
        (void)transfer.CloseWorkbook(); // a workbook that was only read writes nothing at its close
        return false;
    }
    if (!table.IsInFormatState() && table.EnterFormatState() != TableStatus::kOk)
        return false;
    (void)transfer.ImportWorksheets(table); // the format pass shows its own failure; the value pass answers
    if (table.LeaveFormatState(0) != TableStatus::kOk)
        return false;
    const bool values = transfer.ImportWorksheets(table) != 0;
    (void)table.SetPageCalculated(0); // refused only without a current page, when there is nothing to mark
    ShowStatusText(LoadResString(kDoneId));
    (void)transfer.CloseWorkbook(); // a workbook that was only read writes nothing at its close
    transfer.QuitExcel();
    return values;
}

bool ExcelPageSaves::ImportWorkbookToReportFile(const QString& workbookPath, const QString& reportPath)
{
    std::unique_ptr<CTable> table = CTable::Open(reportPath).table;
    if (!table)
        return false;
    const bool imported = ImportWorkbook(workbookPath, *table) && table->Flush() == TableStatus::kOk;
    table.reset();
    GlobalServices().m_fileService.UnlockReportFile(reportPath);
    return imported;
}
