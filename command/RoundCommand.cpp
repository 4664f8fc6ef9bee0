/*
 * Writes a rounded copy of the current report to another file and has its balance formulas
 * restored there. The source's rounding text is parsed, its areas are checked, the source file is
 * copied over the confirmed target, and the target's figures are rounded page by page before the
 * balance pass runs. m_pSource is set first and supplies the text and the file; m_pTarget is set
 * only once the copy has been opened, so balancing and the final flush depend on WriteRoundedFile
 * having returned kWritten. While the target is worked on it is the interpreter's current table,
 * and a scope object puts the source back on every exit.
 */
#include "command/RoundCommand.h"

#include "calc/CmdCompiler.h"
#include "command/InterpreterTexts.h"
#include "command/RoundingBalance.h"
#include "command/RoundingBalancePass.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/IRunContext.h"
#include "model/ReportPath.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kInvalidCommand = QStringLiteral("无效命令或错误参数！请查阅帮助。");
const QString kEmptyRange = QStringLiteral("舍位区域不能缺少！");
const QString kChooseOtherName = QStringLiteral("请另取文件名。");
const QString kOverwriteQuestion =
    QStringLiteral("目标文件已存在或已打开；其内容将被改为与当前文件的相同，是否继续？");
const QString kRoundingPage = QStringLiteral("正在舍位第%1页！");

constexpr int kNoWindow = 0;
constexpr int kReleaseClosing = 0; // CloseCommandFile: close a report the run context opened itself

// Whatever way the command ends: the source is the current table again and the next whole-report
// recalculation is no longer skipped.
class RunScope
{
public:
    RunScope(CShlInterpreter& interpreter, CTable* source) : m_interpreter(interpreter), m_pSource(source)
    {
        m_interpreter.SkipNextTableRecalc = 1;
    }
    ~RunScope()
    {
        m_interpreter.SetCurrentTable(m_pSource);
        m_interpreter.SkipNextTableRecalc = 0;
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    CShlInterpreter& m_interpreter;
    CTable* m_pSource;
};

// `area` made absolute on `page` of `table`; false when it does not lie inside the table.
bool ResolveOnPage(CShlInterpreter& interpreter, CTable* table, const AreaDescriptor& area, int page,
                   AreaDescriptor& resolved)
{
    // The area's own page is overwritten, so an area written for page 3 is still tested on page 1
    // when `page` is 1. `resolved` is changed even on failure and may be used only after true.
    resolved = area;
    resolved.page = page;
    resolved.flags &= quint8(~AreaDescriptor::kNoPage);
    return interpreter.ResolveAreaReference(table, resolved) == 0;
}

} // namespace

CRoundCommand::CRoundCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

int CRoundCommand::RunRoundCommand()
{
    m_interpreter.Compiler().AdvanceAndRequire(TK_END_STATEMENT);
    m_pSource = m_interpreter.GetCurrentTable();
    if (!m_pSource)
        return -1;
    // Created only once the source is known to exist, because its destructor makes that table
    // current again.
    RunScope scope(m_interpreter, m_pSource);

    RoundCommandRecord record;
    if (ParseRoundingFormula(record) < 0)
        return -1;
    if (record.areas.empty()) {
        ShowStatusText(kEmptyRange);
        return -1;
    }
    // Must be asked before any look-up of the target: opening it can create an empty report there,
    // after which every target would seem to have existed.
    const bool targetExisted = QFileInfo::exists(ReportPath::ResolveExisting(record.targetReport));
    if (CheckRangeAgainstOwnReports(record) < 0)
        return -1;

    const int written = WriteRoundedFile(record, targetExisted);
    // Declining is a normal outcome for the command, but no target is open then, so balancing and
    // flushing are skipped.
    if (written == kDeclined)
        return 1;
    if (written != kWritten)
        return -1;
    CRoundingBalancePass(m_interpreter, *m_pSource, *m_pTarget).BalanceRoundedPages(record);
    // The reports that commands opened are let go without writing: the rounded figures go to the file now,
    // and a failure is the command's.
    if (const int code = m_pTarget->Flush(); code != 0)
        throw CTableError(code);
    return 1;
}

int CRoundCommand::ParseRoundingFormula(RoundCommandRecord& record)
{
    const QString text = m_pSource->GetRoundingFormulas();
    if (text.size() < CRoundingFormula::kMinTextLength) {
        ShowStatusText(kInvalidCommand);
        return -1;
    }
    const std::optional<QString> expanded = CRoundingFormula::ExpandPartialTotals(text);
    // The length limit applies to the expanded text, not to the text stored in the report.
    if (!expanded || expanded->size() > CRoundingFormula::kMaxTextLength) {
        // The guard has to be alive while the error is thrown, so that it is raised under the
        // formula's own context.
        CCmdCompiler::ErrorContextGuard context(m_interpreter.Compiler(), CRoundingFormula::kErrorContext);
        ThrowRunError(ERR_MISSING_TOKEN);
    }
    CRoundingFormula::Parse(m_interpreter.Compiler(), *expanded, record);
    return 0;
}

int CRoundCommand::CheckRangeAgainstOwnReports(const RoundCommandRecord& record)
{
    IRunContext* runContext = GlobalServices().GetRunContext();
    for (const AreaDescriptor& area : record.areas) {
        // Each area starts again from the source; only one naming another report switches to a
        // different table.
        CTable* table = m_pSource;
        if (area.NamesOtherReport()) {
            QString path = area.reportPath;
            table = runContext->OpenCommandFile(path, kNoWindow);
            if (!table)
                return -1;
            // The window is asked to switch first; the table leaves format state by itself only
            // when that does not work.
            if (table->IsInFormatState() && !m_interpreter.SwitchWindowToDataState(table))
                ThrowIfFailed(table->LeaveFormatState(0));
        }
        // Page 0 means that no page is current, and page 1 is then used for the check.
        const int page = table->GetCurrentPage() == 0 ? 1 : int(table->GetCurrentPage());
        AreaDescriptor resolved;
        if (!ResolveOnPage(m_interpreter, table, area, page, resolved)) {
            ShowStatusText(kInvalidCommand);
            return -1;
        }
    }
    return 0;
}

int CRoundCommand::WriteRoundedFile(const RoundCommandRecord& record, bool targetExisted)
{
    QString targetPath = record.targetReport;
    const int confirmed = ConfirmTarget(targetPath, targetExisted);
    if (confirmed != kWritten)
        return confirmed;
    // ConfirmTarget has released the target by now, so the file is replaced before it is opened
    // again and the table below reads the copied content.
    if (!CopySourceOver(targetPath)) {
        if (!targetExisted)
            QFile::remove(targetPath); // the empty report the look-up made
        ShowStatusText(kInvalidCommand);
        return kFailed;
    }

    m_pTarget = GlobalServices().GetRunContext()->OpenCommandFile(targetPath, kNoWindow);
    if (!m_pTarget)
        return kFailed;
    m_interpreter.SetCurrentTable(m_pTarget);
    m_interpreter.m_bReleasePending = 1;

    // The copy shows the page the source shows: outside the command window that is the page balanced.
    const quint32 rememberedPage = qMax(1u, m_pSource->GetCurrentPage());
    if (ClearTargetFormulas() != 0)
        return kFailed;
    // Each page move writes the rounded page it leaves: a page that cannot be written ends the command.
    if (!CheckTableWrite(m_pTarget->SetCurrentPage(rememberedPage)))
        return kFailed;
    // This check has to come before the loop, because RoundRangeOnPage passes over an area it
    // cannot resolve without a message.
    if (CheckRangeAgainstTarget(record) < 0)
        return kFailed;

    const quint32 pages = m_pTarget->GetPageCount();
    for (quint32 page = 1; page <= pages; ++page) {
        ShowStatusText(kRoundingPage.arg(page));
        if (!CheckTableWrite(m_pTarget->SetCurrentPage(page)))
            return kFailed;
        RoundRangeOnPage(record, int(page));
    }
    // The balance pass starts from the target's current page, so the remembered page is restored
    // here.
    return CheckTableWrite(m_pTarget->SetCurrentPage(rememberedPage)) ? kWritten : kFailed;
}

int CRoundCommand::ConfirmTarget(QString& targetPath, bool targetExisted)
{
    IRunContext* runContext = GlobalServices().GetRunContext();
    CTable* target = runContext->OpenCommandFile(targetPath, kNoWindow);
    if (!target)
        return kFailed;
    // The pointer test finds the source itself; the canonical paths also find the same file
    // reached through another spelling or a link.
    if (target == m_pSource ||
        QFileInfo(target->GetPathName()).canonicalFilePath() == QFileInfo(m_pSource->GetPathName()).canonicalFilePath()) {
        runContext->CloseCommandFile(target, 1);
        ShowStatusText(kChooseOtherName);
        return kDeclined;
    }
    const bool shown = m_interpreter.FindDocumentOfTable(target) != nullptr;
    // The question comes up only for a target that existed or is shown in a window. A nonzero
    // SwitchOff skips it and the overwrite goes ahead; No is the default answer.
    if ((targetExisted || shown) && !m_interpreter.SwitchOff &&
        AskYesNo(kOverwriteQuestion, IUiHost::Answer::No) == IUiHost::Answer::No) {
        runContext->CloseCommandFile(target, shown ? 1 : kReleaseClosing);
        return kDeclined;
    }
    // Replaces the caller's path with the one the opened table reports, so that the copy and the
    // later opening use the same file.
    targetPath = target->GetPathName();
    runContext->CloseCommandFile(target, kReleaseClosing);
    if (shown)
        m_interpreter.CloseTableWindow(target);
    return kWritten;
}

bool CRoundCommand::CopySourceOver(const QString& targetPath)
{
    // The copy is made from the file's bytes, so changes held only in memory must be written
    // first.
    if (m_pSource->Flush() != 0)
        return false;
    QFile source(m_pSource->GetPathName());
    QSaveFile target(targetPath);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kChunk = 1 << 16;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(kChunk);
        // An empty read before the end is a read error. It and a short write both discard the
        // temporary file, which leaves the old target content in place until a commit succeeds.
        if (bytes.isEmpty() || target.write(bytes) != bytes.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

int CRoundCommand::ClearTargetFormulas()
{
    // The formulas are cleared in format state. The table enters it directly only when it is not
    // there yet and no window could switch it.
    if (!m_pTarget->IsInFormatState() && !m_interpreter.SwitchWindowToFormatState(m_pTarget) &&
        m_pTarget->EnterFormatState() != 0)
        return -1;
    const int cleared = m_pTarget->ClearAllFormulas();
    // Data state is restored before the result of the clearing is returned, so a failed clearing
    // does not leave the target in format state.
    if (!m_interpreter.SwitchWindowToDataState(m_pTarget) && m_pTarget->LeaveFormatState(0) != 0)
        return -1;
    return cleared;
}

int CRoundCommand::CheckRangeAgainstTarget(const RoundCommandRecord& record)
{
    const int page = int(qMax(1u, m_pTarget->GetCurrentPage()));
    for (const AreaDescriptor& area : record.areas) {
        AreaDescriptor resolved;
        if (!ResolveOnPage(m_interpreter, m_pTarget, area, page, resolved)) {
            ShowStatusText(InterpreterTexts::kBadArea);
            return -1;
        }
    }
    return 0;
}

// The cells rounded are always the target's at the area's rows and columns, whichever report the area names;
// an area of the variable area covers the records in use on the page.
void CRoundCommand::RoundRangeOnPage(const RoundCommandRecord& record, int page)
{
    // A copy is taken on purpose: the flag and path are changed for the target, while `record` is
    // needed unchanged for later pages.
    for (AreaDescriptor area : record.areas) {
        area.flags &= quint8(~AreaDescriptor::kOtherReport);
        area.reportPath.clear();
        AreaDescriptor resolved;
        if (!ResolveOnPage(m_interpreter, m_pTarget, area, page, resolved))
            continue; // no records in use on this page
        for (int row = resolved.firstRow; row <= resolved.lastRow; ++row)
            for (int column = resolved.firstColumn; column <= resolved.lastColumn; ++column)
                RoundCell(row, column, page, record.digits);
    }
}

void CRoundCommand::RoundCell(int row, int column, int page, int digits)
{
    CellValue value;
    // Reading counts rows and columns from 1, storing from 0: the cell at row 0, column 2 is read
    // as (1, 3) and stored as (0, 2). Text, empty and zero cells are left alone.
    if (m_pTarget->GetCellValue(value, row + 1, column + 1, quint32(page)) != 0 || value.type != CellValue::Number ||
        value.number == 0.0)
        return;
    // With 12345.67 at two decimals and three digits, 1234567 smallest units divided by 1000 leave
    // 1234 and a remainder of 567, which rounds up to 1235 units, or 12.35.
    const double rounded = CRoundingBalance::RoundToUnit(value.number, value.decimals, digits);
    ThrowIfFailed(m_pTarget->StoreCalcResult(row, column, quint32(page), CellValue::OfNumber(rounded)));
}
