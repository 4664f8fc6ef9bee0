/*
 * Adds up the pages of the current report and writes the sums as a result page, appended to the
 * same report or put into another file made from its format. CmdTotal parses the target, the keys
 * and the conditions; ConsolidatePages checks the keys, clears the way for the target and lets
 * AddPage gather page after page into Sums. The sums stay in memory until the source pages have
 * been read; then MakeTarget supplies the page and WriteSums fills it. Cells from
 * CRecordConditions are 1-based, while areas and StoreCalcResult count from 0.
 */
#include "command/TotalCommand.h"

#include "calc/CmdCompiler.h"
#include "command/CommandErrors.h"
#include "command/RecordConditions.h"
#include "command/ShlInterpreter.h"
#include "command/SuppressRecalcGuard.h"
#include "model/GlobalServices.h"
#include "model/LongStrings.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"
#include "model/TableStructure.h"
#include "model/UiHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

const QString kOverwriteQuestion =
    QStringLiteral("目标文件已存在或已打开；其格式将由“TOTAL TO”命令修改为与当前文件的相同，是否继续？");
const QString kTooManyGroups = QStringLiteral(
    "警告：按可变区关键字汇总后，汇总结果的记录数大于可变区最大长度。\n\n是否继续（Y/N）？");
const QString kConsolidatingPage = QStringLiteral("正在汇总第%1页");
const QString kConsolidated = QStringLiteral("汇总完毕!");
const QString kSaveFailed = QStringLiteral("保存文件失败！");
const QString kBadArea = QStringLiteral("区域错误！");

// Values of different types never match. Apart from numbers and texts the type alone decides, so
// two empty keys are equal and their records share a group.
bool SameValue(const CellValue& a, const CellValue& b)
{
    if (a.type != b.type)
        return false;
    if (a.type == CellValue::Number)
        return a.number == b.number;
    return a.type != CellValue::Text || a.text == b.text;
}

// The canonical path resolves links, so two names of one file compare equal; it is empty for a
// file that does not exist, and then the absolute path serves.
QString ComparablePath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

// Makes a copy of the source without its pages. The work is done on a temporary file in the
// target's folder, and an existing target is touched only once that copy is complete.
bool SaveFormatAs(CTable& source, const QString& path)
{
    // The copy is taken from the file on disk, so changes still in memory have to be written
    // first.
    if (source.Flush() != 0)
        return false;
    const QFileInfo target(path);
    const QString temporary = target.dir().filePath(QStringLiteral("$tot") + target.fileName());
    // QFile::copy does not overwrite, so a leftover of the same name would make it fail.
    QFile::remove(temporary);
    if (!QFile::copy(source.GetPathName(), temporary))
        return false;
    bool written = false;
    try {
        TableOpening opening = CTable::Open(temporary);
        if (!opening.table)
            throw CTableError(opening.status);
        // The copy belongs to this block and is destroyed at its end, before the file is renamed
        // below.
        std::unique_ptr<CTable> copy = std::move(opening.table);
        // The long texts of the source's pages go with the pages.
        for (quint32 page = 1; page <= copy->GetPageCount(); ++page)
            copy->ReassignLongStrings(qint32(page), CLongStrings::kFreeOwner);
        written = copy->File().SetPageCount(0) == 0 && copy->Flush() == 0;
    } catch (const CTableError&) {
        written = false;
    }
    // QFile::rename does not overwrite either, so an existing target is removed first.
    if (written && (!QFile::exists(path) || QFile::remove(path)))
        written = QFile::rename(temporary, path);
    if (!written)
        QFile::remove(temporary);
    return written;
}

// Accepts a key that is a single line across the records: one column down to the last row when the
// variable area's kind is 1, otherwise one row out to the last column. A key with a page, a key of
// another report or a table without a variable area raises the error.
void CTotalCommand::CheckKeyArea(AreaDescriptor& key) const
{
    CTable* table = m_interpreter.GetCurrentTable();
    const int kind = table ? table->File().GetVarAreaKind() : 0;
    const bool wholeRecords = key.IsVariableArea() && key.Kind() == AreaDescriptor::kWholeRecordsKind;
    const bool oneLine = kind == 1 ? key.firstColumn == key.lastColumn && key.lastRow == AreaDescriptor::kLast
                                   : key.firstRow == key.lastRow && key.lastColumn == AreaDescriptor::kLast;
    if (key.HasPage() || kind == 0 || !wholeRecords || !oneLine || key.NamesOtherReport())
        ThrowRunError(ERR_BAD_AREA);
    // The whole-records bits have served their purpose in the check and are cleared before
    // ConsolidatePages resolves the key.
    key.flags &= quint8(~AreaDescriptor::kWholeRecordsKind);
}

int CTotalCommand::CmdTotal()
{
    if (!m_interpreter.GetCurrentTable())
        return m_interpreter.Engine().ShowRunError(ERR_NO_TABLE);
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    QString targetPath;
    if (compiler.TokenKind() == TK_TO) {
        compiler.NextToken();
        // A name of another kind of file is kept as written, so that opening it gives the refusal.
        const QString name = compiler.GetFileNameOperand();
        const QString suffix = QFileInfo(name).suffix();
        // A name without a suffix, or with rep in any case, is completed to a report path.
        const bool reportName = suffix.isEmpty() || suffix.compare(QLatin1String("rep"), Qt::CaseInsensitive) == 0;
        targetPath = reportName ? compiler.CompleteReportPath(name, QStringLiteral("rep")) : name;
        compiler.NextToken();
    }
    std::vector<AreaDescriptor> keys;
    if (compiler.TokenKind() == TK_KEY) {
        do {
            compiler.NextToken();
            // Checked before the key is added, so exactly kMaxKeys keys are still accepted.
            if (keys.size() == kMaxKeys)
                ThrowRunError(ERR_BAD_AREA);
            keys.emplace_back();
            compiler.ParseArea(keys.back());
            CheckKeyArea(keys.back());
        } while (compiler.TokenKind() == TK_COMMA);
    }
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    // Anything left over in the statement is refused here, before a file or a page is touched.
    compiler.RequireToken(TK_END_STATEMENT);
    // Held until ConsolidatePages has returned, also when it leaves by an exception.
    const SuppressRecalcGuard suppress;
    return ConsolidatePages(targetPath, std::move(keys), filter);
}

// Compares with both paths the table knows, its working file and its original, since the user may
// name either.
bool CTotalCommand::IsSourceFile(const QString& path, const CTable& source) const
{
    const QString target = ComparablePath(path);
    for (const QString& own : {source.GetPathName(), source.GetOriginalPath()}) {
        if (!own.isEmpty() && ComparablePath(own).compare(target, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Returns 1 to go on, 0 when the user declines and -1 for a file that is no report. On 1 an
// existing target that could be opened is closed again, so that SaveFormatAs can replace its file.
int CTotalCommand::PrepareTarget(const QString& path)
{
    IStatementEngine& engine = m_interpreter.Engine();
    if (QFileInfo(path).suffix().compare(QLatin1String("rep"), Qt::CaseInsensitive) != 0) {
        // The run context refuses a file that is no report in its own words.
        if (CTable* opened = engine.OpenCommandFile(path))
            engine.CloseCommandFile(opened);
        return -1;
    }
    // Only an existing report is opened: the run context would make a missing one.
    CTable* existing = QFileInfo::exists(path) || CTable::FindOpenTable(path) ? engine.OpenCommandFile(path) : nullptr;
    // Also true for a file that is there but could not be opened, so the user is asked about that
    // one too.
    const bool exists = existing || QFileInfo::exists(path);
    if (exists && m_interpreter.SwitchOff == 0 &&
        GlobalServices().GetUiHost()->AskYesNo(kOverwriteQuestion, IUiHost::Answer::No) == IUiHost::Answer::No) {
        if (existing)
            engine.CloseCommandFile(existing);
        return 0;
    }
    if (existing) {
        // Closing the target's window may change what is current, so the source and the document
        // are noted first and set again afterwards. The document is set again only if it is the
        // source's own; otherwise none is current.
        CTable* source = m_interpreter.GetCurrentTable();
        CZaqsDoc* document = m_interpreter.GetInterpreterDocument();
        m_interpreter.CloseTableWindow(existing);
        engine.CloseCommandFile(existing);
        m_interpreter.SetCurrentDocument(document == m_interpreter.FindDocumentOfTable(source) ? document : nullptr);
        m_interpreter.SetCurrentTable(source);
    }
    return 1;
}

// Finds the group with the same key values or adds one at the end, so groups stand in the order in
// which their keys first appear: the keys 3, 5, 3 give the groups 0, 1, 0. The key lists must have
// the same length, because the comparison runs over the new list's length alone.
size_t CTotalCommand::GroupOf(Sums& sums, std::vector<CellValue> keyValues, size_t cellsPerRecord) const
{
    for (size_t group = 0; group < sums.keyValues.size(); ++group) {
        if (std::equal(keyValues.begin(), keyValues.end(), sums.keyValues[group].begin(), SameValue))
            return group;
    }
    // Both lists grow together: a group's number is its index in either.
    sums.keyValues.push_back(std::move(keyValues));
    sums.records.emplace_back(cellsPerRecord);
    return sums.records.size() - 1;
}

void CTotalCommand::AddPage(CTable& source, int page, const std::vector<AreaDescriptor>& keys,
                            const FilterExprs& filter, const CRecordConditions& records, Sums& sums)
{
    // Fixed cells are added for every page passed in; the record condition does not apply to them.
    for (size_t i = 0; i < sums.fixedCells.size(); ++i)
        AddCellInto(sums.fixed[i], CRecordConditions::DataValue(source, sums.fixedCells[i], page));
    if (!records.HasVarArea())
        return;
    for (int record : records.Matching(m_interpreter.Engine(), page, filter.recordCondition)) {
        const std::vector<CRecordConditions::Cell> cells = records.CellsOfRecord(record);
        size_t group = size_t(record); // without keys a record adds into the record of its own number
        if (keys.empty()) {
            // Record 4 coming first makes five entries; 0 to 3 stay empty unless a later page adds
            // to them, and WriteSums skips empty sums.
            if (sums.records.size() <= group)
                sums.records.resize(group + 1, std::vector<CellValue>(cells.size()));
        } else {
            std::vector<CellValue> keyValues;
            for (const AreaDescriptor& key : keys) {
                // The key's cell lies where the record's line crosses the key's line. The record's
                // cell is 1-based and the key 0-based: a key with firstColumn 2 is read in column
                // 3 of the record's row.
                const CRecordConditions::Cell cell = records.IsRowArea()
                                                         ? CRecordConditions::Cell{cells[0].first, key.firstColumn + 1}
                                                         : CRecordConditions::Cell{key.firstRow + 1, cells[0].second};
                keyValues.push_back(CRecordConditions::DataValue(source, cell, page));
            }
            group = GroupOf(sums, std::move(keyValues), cells.size());
        }
        std::vector<CellValue>& sum = sums.records[group];
        for (size_t i = 0; i < cells.size(); ++i)
            AddCellInto(sum[i], CRecordConditions::DataValue(source, cells[i], page));
    }
}

// Supplies the table and the page for the sums, or null when a step fails. Appending to a source
// of three pages gives result page 4; a target file starts without pages and gets its page 1 here.
CTable* CTotalCommand::MakeTarget(CTable& source, const QString& path, int& resultPage)
{
    if (path.isEmpty()) {
        // Taken before the append, while the count is still the old one.
        resultPage = int(source.GetPageCount()) + 1;
        return source.AppendRowsColsPages(1, TableStructure::kPages) == 0 ? &source : nullptr;
    }
    if (!SaveFormatAs(source, path))
        return nullptr;
    CTable* target = m_interpreter.Engine().OpenCommandFile(path);
    resultPage = 1;
    if (target && target->GetPageCount() == 0 && target->AppendRowsColsPages(1, TableStructure::kPages) != 0)
        return nullptr;
    return target;
}

// Returns 0 or the code of the first write that failed, leaving the cells written before it for
// the caller to clear up. The number of groups must not exceed the records held in the sums.
int CTotalCommand::WriteSums(CTable& target, int page, const CRecordConditions& records, const Sums& sums, int groups)
{
    for (size_t i = 0; i < sums.fixedCells.size(); ++i) {
        const CRecordConditions::Cell& cell = sums.fixedCells[i];
        // An empty sum is not written, so the result page keeps what it has in that cell.
        if (sums.fixed[i].type == CellValue::Empty)
            continue;
        if (const int code = target.StoreCalcResult(cell.first - 1, cell.second - 1, quint32(page), sums.fixed[i]))
            return code;
    }
    if (!records.HasVarArea())
        return 0;
    // AccessVarAreaUsed takes no page number, so the result page has to be the current one before
    // the used records are set.
    ThrowIfFailed(target.SetCurrentPage(quint32(page)));
    if (const int code = target.AccessVarAreaUsed(1, groups))
        return code;
    for (int group = 0; group < groups; ++group) {
        const std::vector<CRecordConditions::Cell> cells = records.CellsOfRecord(group);
        for (size_t i = 0; i < cells.size(); ++i) {
            const CellValue& sum = sums.records[size_t(group)][i];
            if (sum.type == CellValue::Empty)
                continue;
            if (const int code = target.StoreCalcResult(cells[i].first - 1, cells[i].second - 1, quint32(page), sum))
                return code;
        }
    }
    return 0;
}

// Returns 0 when the result is written or the user declines, and -1 on failure. On most ways out
// the source is the current table again, on the page it started from; an appended result page
// becomes the current page instead.
int CTotalCommand::ConsolidatePages(const QString& targetPath, std::vector<AreaDescriptor> keys,
                                    const FilterExprs& filter)
{
    CTable* source = m_interpreter.GetCurrentTable();
    // A target that is the source itself counts as no target and the result is appended.
    // SaveFormatAs would otherwise put a copy without pages in place of the source's own file.
    const QString path = !targetPath.isEmpty() && IsSourceFile(targetPath, *source) ? QString() : targetPath;
    if (path.isEmpty() && source->IsInFormatState())
        return -1;
    // The keys are checked before anything of a target is touched.
    for (AreaDescriptor& key : keys) {
        if (m_interpreter.ResolveAreaReference(source, key) != 0) {
            ShowStatusText(kBadArea);
            return -1;
        }
    }
    if (!path.isEmpty()) {
        const int prepared = PrepareTarget(path);
        if (prepared <= 0)
            return prepared;
    }

    // Built from the source but also used to write the target, which has the same cells because it
    // is a copy of the source's format.
    const CRecordConditions records(*source);
    const quint32 startPage = source->GetCurrentPage();
    Sums sums;
    sums.fixedCells = records.FixedCells();
    sums.fixed.resize(sums.fixedCells.size());
    // The result page is made after this loop, so it is not summed into itself. One appended by an
    // earlier run is a page like the others and counts unless the page condition leaves it out.
    for (quint32 page = 1; page <= source->GetPageCount(); ++page) {
        ShowStatusText(kConsolidatingPage.arg(page));
        if (m_interpreter.Engine().TestPageCondition(source, int(page), filter.pageCondition) != 1)
            continue;
        ThrowIfFailed(source->SetCurrentPage(page));
        AddPage(*source, int(page), keys, filter, records, sums);
    }
    int groups = int(sums.records.size());
    // With 120 groups and room for 100, Yes writes the 100 groups that appeared first and drops
    // the rest; No ends the command before a result page or file is made.
    if (!keys.empty() && groups > records.Capacity()) {
        if (GlobalServices().GetUiHost()->AskYesNo(kTooManyGroups, IUiHost::Answer::No) == IUiHost::Answer::No) {
            ThrowIfFailed(source->SetCurrentPage(startPage));
            return 0;
        }
        groups = records.Capacity();
    }
    int resultPage = 0;
    CTable* target = MakeTarget(*source, path, resultPage);
    if (!target || WriteSums(*target, resultPage, records, sums, groups) != 0) {
        // The source returns to its starting page before the result page is deleted, so the page
        // being deleted is no longer the current one. If the append itself failed, target is null
        // and nothing is deleted.
        CheckTableWrite(source->SetCurrentPage(startPage)); // the half-written result page goes all the same
        if (target == source) // no half-written result page stays
            CheckTableWrite(source->DeleteRowsColsPages(resultPage, 1, TableStructure::kPages));
        m_interpreter.SetCurrentTable(source);
        return -1;
    }
    ShowStatusText(kConsolidated);
    // For an appended result this leaves the new page current; for a separate file the source's
    // own page is restored below.
    ThrowIfFailed(target->SetCurrentPage(quint32(resultPage)));
    ThrowIfFailed(target->SetPageCalculated(0));
    if (target != source) {
        ThrowIfFailed(source->SetCurrentPage(startPage));
        m_interpreter.SetCurrentTable(source);
        m_interpreter.m_bReleasePending = 1;
        // The result is written into its file at once: it is kept however the run ends afterwards.
        if (target->Flush() != 0) {
            ShowStatusText(kSaveFailed);
            return -1;
        }
    }
    return 0;
}
