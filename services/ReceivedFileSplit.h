#pragma once
// A report received by mail transfer under a name ending in "xls" or "xml" is split. The part of the name
// before its first "#" names the report: "<report>#<anything>.xls" gives one copy of the report per page,
// "<report>_<page>.rep", each keeping only its page, and the workbook "<report>.xlsx" with one sheet a page
// ("第1页" first). Only the received file's base name is used, so everything lands in the folder the file was
// received into. Nothing is placed until every copy and the workbook are complete; then each replaces its
// file whole.
#include <QString>
#include <QStringList>

#include <optional>

class CExcelTransfer;
class IUiHost;

class CReceivedFileSplit
{
public:
    static constexpr int kNoExcelId = 62079;    // "你没有正确安装EXCEL！请先安装！"
    static constexpr int kFirstSheetId = 62569; // "第1页"
    static constexpr int kPageSheetId = 62015;  // "第%i页"

    // The report a received file names when it is one to split: its base name ends in "xls" or "xml" (any
    // case) and holds a "#" with a name before it. None for any other file.
    static std::optional<QString> ReportNameOf(const QString& receivedPath);
    // "<report>_<page>.rep".
    static QString CopyName(const QString& reportName, int page);
    // "<report>.xlsx".
    static QString WorkbookName(const QString& reportName);

    explicit CReceivedFileSplit(IUiHost& ui) : m_ui(ui) {}

    // Splits the received report at `receivedPath`: the files written, copies in page order and then the
    // workbook. None for a file not to split; none, after "文件转换错误!", when the file holds no readable
    // report or a file could not be written.
    QStringList Split(const QString& receivedPath);

private:
    // Every page of the report into the workbook; `pages` gets the page count. False when the report cannot
    // be read or the workbook not written.
    [[nodiscard]] bool WriteWorkbook(CExcelTransfer& transfer, const QString& reportPath, const QString& workbookPath, int& pages);
    // A copy of the report keeping only `page` of its `pages`.
    [[nodiscard]] bool CutCopy(const QString& reportPath, const QString& copyPath, int page, int pages);
    // Each finished file replaces its target whole; the targets written.
    QStringList Place(const QStringList& scratchFiles, const QStringList& targets);
    // "文件转换错误!"; nothing written.
    QStringList Fail();

    IUiHost& m_ui;
};
