/*
 * Turns one received report into a copy per page and a workbook. Split takes the report name from
 * the file name and works in scratch files: WriteWorkbook exports the pages and finds out how many
 * there are, CutCopy makes each single-page copy, and Place writes the finished results next to
 * the received file. Excel is needed for WriteWorkbook only and is quit right after it. A report
 * that was opened has an in-use mark on its file, which must be cleared whether the work succeeded
 * or not.
 */
#include "services/ReceivedFileSplit.h"

#include "exchange/ExcelTransfer.h"
#include "model/GlobalServices.h"
#include "model/PrivateTempFolder.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"
#include "model/UiHost.h"
#include "services/ReplacedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

const QString kTransferFailed = QStringLiteral("文件转换错误!");
const QString kReportSuffix = QStringLiteral(".rep");
const QString kWorkbookSuffix = QStringLiteral(".xlsx");

// The files of one split in the private folder; they go when the split ends.
class CScratchFiles
{
public:
    CScratchFiles() = default;
    // Not copyable: the destructor of a copy would delete files the original still uses.
    CScratchFiles(const CScratchFiles&) = delete;
    CScratchFiles& operator=(const CScratchFiles&) = delete;
    ~CScratchFiles()
    {
        for (const QString& path : m_paths)
            QFile::remove(path);
    }
    // A new path ending in `suffix`; empty when none could be had.
    QString New(const QString& suffix)
    {
        const QString path = PrivateTempFolder::NewFilePath(QStringLiteral("$rv"), suffix);
        // Noted before anything is written there, so a half-made file is removed as well.
        if (!path.isEmpty())
            m_paths.append(path);
        return path;
    }

private:
    QStringList m_paths;
};

// The report at `path`, or null when it holds none.
std::unique_ptr<CTable> OpenReport(const QString& path)
{
    TableOpening opening = CTable::Open(path);
    // Without a table the caller has nothing to close, so the mark is cleared here; otherwise
    // CloseReport does it.
    if (!opening.table)
        GlobalServices().m_fileService.UnlockReportFile(path);
    return std::move(opening.table);
}

// Lets the table go and clears the in-use mark its opening put on the file.
void CloseReport(std::unique_ptr<CTable>& table, const QString& path)
{
    // The table goes before the mark, so the file does not look free while it is still open.
    table.reset();
    GlobalServices().m_fileService.UnlockReportFile(path);
}

QString SheetName(int page)
{
    if (page == 1)
        return LoadResString(CReceivedFileSplit::kFirstSheetId);
    // Page 3 turns "第%i页" into "第3页"; page 1 has a text of its own.
    return LoadResString(CReceivedFileSplit::kPageSheetId).replace(QStringLiteral("%i"), QString::number(page));
}

} // namespace

std::optional<QString> CReceivedFileSplit::ReportNameOf(const QString& receivedPath)
{
    const std::optional<QString> name = ReplacedFile::BaseNameOf(receivedPath);
    if (!name)
        return std::nullopt;
    // The last three characters decide, with no dot asked for: "Sales#7.XLS" passes, while
    // "Sales#7.xlsx" ends in "lsx" and does not.
    const QString ending = name->right(3).toLower();
    if (ending != u"xls" && ending != u"xml")
        return std::nullopt;
    const qsizetype hash = name->indexOf(u'#');
    // -1 means no "#", 0 an empty report name. "Sales#7#b.xls" gives "Sales".
    if (hash <= 0)
        return std::nullopt;
    return name->left(hash);
}

QString CReceivedFileSplit::CopyName(const QString& reportName, int page)
{
    return QStringLiteral("%1_%2").arg(reportName).arg(page) + kReportSuffix;
}

QString CReceivedFileSplit::WorkbookName(const QString& reportName)
{
    return reportName + kWorkbookSuffix;
}

QStringList CReceivedFileSplit::Split(const QString& receivedPath)
{
    const std::optional<QString> report = ReportNameOf(receivedPath);
    // A file that is not to be split is no error, so no message is shown.
    if (!report)
        return {};
    CExcelTransfer transfer;
    if (!transfer.StartExcel()) {
        m_ui.ShowMessage(LoadResString(kNoExcelId));
        return {};
    }
    // Its destructor removes the scratch files on every way out below, so no return has to tidy
    // up.
    CScratchFiles scratch;
    // A table opens report names only: the received file is read from a copy named as a report.
    const QString source = scratch.New(kReportSuffix);
    const QString workbook = scratch.New(kWorkbookSuffix);
    int pages = 0;
    // The chain stops at the first step that fails but only sets a flag, so QuitExcel runs in both
    // cases before the result is looked at.
    const bool written = !source.isEmpty() && !workbook.isEmpty() && QFile::copy(receivedPath, source) &&
                         WriteWorkbook(transfer, source, workbook, pages);
    transfer.QuitExcel();
    if (!written)
        return Fail();
    const QDir folder = QFileInfo(receivedPath).absoluteDir();
    QStringList made;
    QStringList targets;
    for (int page = 1; page <= pages; ++page) {
        const QString copy = scratch.New(kReportSuffix);
        // Each copy is cut from the whole report again, not from the copy before it, which has
        // only one page left.
        if (copy.isEmpty() || !CutCopy(source, copy, page, pages))
            return Fail();
        made.append(copy);
        targets.append(folder.filePath(CopyName(*report, page)));
    }
    // Place pairs the two lists by index, so they must grow in step; the workbook comes last in
    // both.
    made.append(workbook);
    targets.append(folder.filePath(WorkbookName(*report)));
    return Place(made, targets);
}

bool CReceivedFileSplit::WriteWorkbook(CExcelTransfer& transfer, const QString& reportPath,
                                       const QString& workbookPath, int& pages)
{
    std::unique_ptr<CTable> table = OpenReport(reportPath);
    if (!table)
        return false;
    pages = int(table->GetPageCount());
    // A report without pages counts as a failure, and the mark has to go on this way out too.
    if (pages < 1) {
        CloseReport(table, reportPath);
        return false;
    }
    transfer.CreateWorkbook(workbookPath);
    // Each sheet goes in front of the one added before it: adding the last page first keeps page order.
    bool exported = true;
    // With 3 pages, page 3 is added with 1, then pages 2 and 1 with 0. A failure ends the loop,
    // but the closing steps after it still run.
    for (int page = pages; exported && page >= 1; --page) {
        exported = transfer.AddWorksheet(SheetName(page), page == pages ? 1 : 0) &&
                   transfer.ExportPage(*table, quint32(page));
    }
    CloseReport(table, reportPath);
    transfer.SaveWorkbook();
    // CloseWorkbook stands first so that it is called even when an export failed; the other order
    // would skip it.
    return transfer.CloseWorkbook() && exported;
}

bool CReceivedFileSplit::CutCopy(const QString& reportPath, const QString& copyPath, int page, int pages)
{
    if (!QFile::copy(reportPath, copyPath))
        return false;
    std::unique_ptr<CTable> table = OpenReport(copyPath);
    if (!table)
        return false;
    using TableStructure::kPages;
    bool cut = true;
    // The pages behind go first, because deleting in front renumbers the rest. For page 3 of 5,
    // two pages go from page 4 on, then two from page 1 on, and the old page 3 is left.
    if (page < pages)
        cut = table->DeleteRowsColsPages(page + 1, pages - page, kPages) == TableStatus::kOk;
    if (cut && page > 1)
        cut = table->DeleteRowsColsPages(1, page - 1, kPages) == TableStatus::kOk;
    // The cut has to reach the file itself, since Place later reads its bytes and not the table.
    cut = cut && table->Flush() == TableStatus::kOk;
    CloseReport(table, copyPath);
    return cut;
}

QStringList CReceivedFileSplit::Place(const QStringList& scratchFiles, const QStringList& targets)
{
    QStringList placed;
    for (qsizetype i = 0; i < scratchFiles.size(); ++i) {
        QFile file(scratchFiles[i]);
        // The bytes are copied rather than the file moved; the scratch file stays for
        // CScratchFiles to remove.
        if (!file.open(QIODevice::ReadOnly) || !ReplacedFile::Write(targets[i], file.readAll()))
            return Fail();
        placed.append(targets[i]);
    }
    return placed;
}

QStringList CReceivedFileSplit::Fail()
{
    m_ui.ShowMessage(kTransferFailed);
    return {};
}
