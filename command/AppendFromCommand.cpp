/*
 * Reads the rest of an `append from` statement and adds pages of a report file after the last page
 * of the current table. Without a page condition the whole file is handed to the table, with a
 * forced append as fallback, and a file of another type is first converted to a temporary report.
 * With a condition the source is opened through the statement engine and made the current table
 * while its pages are tested; the chosen pages are then copied one by one. All three ways append
 * under a SuppressRecalcGuard, and only the conditional one recalculates the new pages here
 * afterwards.
 */
#include "command/AppendFromCommand.h"

#include "calc/CmdCompiler.h"
#include "command/CommandErrors.h"
#include "command/FileCommandOperands.h"
#include "command/ReportTypeConversions.h"
#include "command/ShlInterpreter.h"
#include "command/SuppressRecalcGuard.h"
#include "command/TotalCommand.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableStructure.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

constexpr int kNoFileTextId = 61896;   // "文件不存在！"
constexpr int kOpenFailedTextId = 61892; // "打开文件失败"
const QString kNameMissing = QStringLiteral("APPEND FROM 命令后面跟文件名!");
const QString kNameInvalid = QStringLiteral("APPEND FROM 命令后面文件名不合法!");
const QString kFileMissing = QStringLiteral("文件不存在!");
const QString kAppending = QStringLiteral("正在追加...");
const QString kOtherFormat = QStringLiteral("追加失败！来源表和目标表格式不同。");
const QString kAppendFailed = QStringLiteral("追加失败！");
const QString kAppended = QStringLiteral("追加完毕！");
const QString kForcedAppend = QStringLiteral("报表格式不同，已执行强行追加！");
const QString kConversionFailed = QStringLiteral("转换为报表格式失败！");

// `name` made absolute against the working folder, with ".rep" when its file name has no dot; empty when it
// names no file.
QString AbsoluteReportName(QString name)
{
    // Backslashes are turned first so that one test finds a trailing folder mark of either kind:
    // `d:\rep\` becomes `d:/rep/` and is refused.
    name.replace(u'\\', u'/');
    if (name.isEmpty() || name.endsWith(u'/'))
        return QString();
    return CommandOperands::CompletePath(name, QStringLiteral("rep"));
}

} // namespace

int CAppendFromCommand::CmdAppendFrom()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    const int kind = compiler.NextToken();
    if (kind != TK_TEXT && kind != TK_VARIABLE) {
        ShowStatusText(kNameMissing);
        return -1;
    }
    const QString path = AbsoluteReportName(compiler.GetFileNameOperand());
    if (path.isEmpty()) {
        ShowStatusText(kNameInvalid);
        return -1;
    }
    // Tested before the `for` clause is parsed, so a missing file is reported ahead of any mistake
    // in the condition.
    if (!QFileInfo::exists(path)) {
        ShowStatusText(kFileMissing);
        return -1;
    }
    compiler.NextToken();
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    compiler.RequireToken(TK_END_STATEMENT);
    // The choice also decides how strict the append is: conversion and forced append exist only on
    // the path without a condition, while AppendPage insists on the same format.
    return filter.pageCondition.IsEmpty() ? AppendPagesFromFile(path) : AppendPagesByCondition(path, filter);
}

int CAppendFromCommand::AppendPagesFromFile(const QString& path)
{
    if (ReportTypeConversions::IsOtherType(CommandOperands::ExtensionOf(path)))
        return AppendPagesOfOtherType(path);
    CTable* target = m_interpreter.GetCurrentTable();
    const SuppressRecalcGuard suppress;
    if (target->AppendFromReport(path) == 1)
        return 0;
    // A nonzero AppendRefusal rules out the forced append and leads straight to the failure
    // message.
    if (target->AppendRefusal() == 0 && target->ForceAppendFromReport(path) == 1) {
        ShowStatusText(kForcedAppend);
        return 0;
    }
    ShowStatusText(kAppendFailed);
    return -1;
}

int CAppendFromCommand::AppendPagesOfOtherType(const QString& path)
{
    const QString report = ReportTypeConversions::ToTemporaryReport(path);
    if (report.isEmpty()) {
        ShowStatusText(kConversionFailed);
        return -1;
    }
    // A converted file never has the report's format: its values go in reading order into new pages.
    CTable* target = m_interpreter.GetCurrentTable();
    int appended = 0;
    {
        const SuppressRecalcGuard suppress;
        appended = target->ForceAppendFromReport(report);
    }
    // Removed before the result is looked at, so the temporary report goes after a failed append
    // too.
    QFile::remove(report);
    if (appended != 1) {
        ShowStatusText(kAppendFailed);
        return -1;
    }
    return 0;
}

bool CAppendFromCommand::AppendPage(CTable& target, CTable& source, quint32 page)
{
    if (source.HasSameFormat(target.File()) != 1) {
        ShowStatusText(kOtherFormat);
        return false;
    }
    // Taken before the table grows: with 5 pages the new one is page 6. If the copy below fails,
    // that page is already there, and AppendPagesByCondition deletes it.
    const quint32 appended = target.GetPageCount() + 1;
    if (target.AppendRowsColsPages(1, TableStructure::kPages) != 0) {
        ShowStatusText(kAppendFailed);
        return false;
    }
    return target.CopyPagesFrom(page, source, appended, 1) == 0;
}

int CAppendFromCommand::AppendPagesByCondition(const QString& path, const FilterExprs& filter)
{
    IStatementEngine& engine = m_interpreter.Engine();
    CTable* target = m_interpreter.GetCurrentTable();
    if (!QFileInfo::exists(path))
        return engine.ShowRunErrorById(kNoFileTextId);
    CTable* source = engine.OpenCommandFile(path);
    if (!source)
        return engine.ShowRunErrorById(kOpenFailedTextId);
    // Remembered because the source must leave the format state for its pages to be read, and is
    // put back into it before it is closed.
    const bool sourceInFormatState = source->IsInFormatState();
    if (sourceInFormatState && source->LeaveFormatState(1) != 0) {
        engine.CloseCommandFile(source);
        return engine.ShowRunErrorById(kOpenFailedTextId);
    }

    const quint32 oldCount = target->GetPageCount();
    const quint32 targetPage = target->GetCurrentPage();
    bool appended = true;
    {
        const SuppressRecalcGuard suppress;
        m_interpreter.SetCurrentTable(source); // the page condition reads the source's pages
        ShowStatusText(kAppending);
        // The pages are chosen before any is appended: a source that is the current report grows meanwhile.
        std::vector<quint32> chosen;
        const quint32 sourcePages = source->GetPageCount();
        for (quint32 page = 1; page <= sourcePages; ++page) {
            if (engine.TestPageCondition(source, int(page), filter.pageCondition) == 1)
                chosen.push_back(page);
        }
        for (size_t i = 0; i < chosen.size() && appended; ++i)
            appended = AppendPage(*target, *source, chosen[i]);
        m_interpreter.SetCurrentTable(target);
        // With 5 old pages and a third copy that fails, the count is 8, so 3 pages are deleted
        // from page 6 on. Had the third page failed the format test instead, only 2 would go.
        const int added = int(target->GetPageCount() - oldCount);
        if (!appended && added > 0) {
            ThrowIfFailed(target->SetCurrentPage(targetPage));
            ThrowIfFailed(target->DeleteRowsColsPages(int(oldCount) + 1, added, TableStructure::kPages));
        }
    }
    // Read after the guard's scope has closed, so it shows the caller's own setting; the new pages
    // are recalculated only when that is 0.
    const int restoredSuppress = GlobalServices().GetCommandBuffer()->m_bSuppressRecalc;
    if (sourceInFormatState)
        ThrowIfFailed(source->EnterFormatState());
    engine.CloseCommandFile(source);
    if (!appended)
        return -1;
    if (restoredSuppress == 0) {
        for (quint32 page = oldCount + 1; page <= target->GetPageCount(); ++page)
            if (engine.RecalcPage(target, int(page)) != 0)
                return -1;
    }
    GlobalServices().GetCommandBuffer()->SetCommandText(QString());
    ShowStatusText(kAppended);
    return 0;
}
