#include "command/PageCommands.h"

#include "calc/CmdCompiler.h"
#include "command/FileCommandOperands.h"
#include "command/InterpreterTexts.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/ServiceHelpers.h"
#include "model/Table.h"
#include "model/UiHost.h"

#include <algorithm>

using namespace CommandOperands;

namespace {

constexpr int kDisplayText = 64;
constexpr int kCaptionText = 20;

const QString kUseDataState = QStringLiteral("请到数据状态使用本命令！");
const QString kCountBelowOne = QStringLiteral("追加表页数必须大于0！");
const QString kAppendFailed = QStringLiteral("追加表页失败！");
const QString kPageBelowOne = QStringLiteral("页号必须大于等于1");
const QString kDefaultCaption = QStringLiteral("提示信息");

} // namespace

CTable* CPageCommands::RequireDataState()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!m_interpreter.HasRequiredTarget() || !table || table->IsInFormatState()) {
        ShowStatusText(kUseDataState);
        return nullptr;
    }
    return table;
}

int CPageCommands::CmdAppend()
{
    if (!RequireCurrentTable(m_interpreter))
        return -1;
    CTable* table = RequireDataState();
    if (!table)
        return -1;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    int count = 1;
    switch (compiler.NextToken()) {
    case TK_END_STATEMENT:
        break;
    case TK_INTEGER:
        count = int(compiler.CurrentToken().integer);
        if (count == 0)
            ThrowRunError(ERR_COUNT_RANGE);
        compiler.NextToken();
        break;
    case TK_VARIABLE: {
        const EvalValue* variable = compiler.Environment().FindVariable(compiler.CurrentToken().text);
        if (!variable || variable->isText)
            ThrowRunError(ERR_NO_FILE_NAME);
        count = int(variable->number);
        compiler.NextToken();
        break;
    }
    default:
        // Appending from another file comes with the consolidation commands.
        ThrowRunError(ERR_NO_FILE_NAME);
    }
    RequireEndHere(compiler);
    if (count < 1) {
        ShowStatusText(kCountBelowOne);
        return 0;
    }
    const int pages = int(table->GetPageCount());
    count = std::min(count, kMaxPages - pages);
    if (count <= 0)
        return 0;

    CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    const int keptSuppress = buffer->m_bSuppressRecalc;
    buffer->m_bSuppressRecalc = 1;
    const int status = table->File().SetPageCount(quint32(pages + count));
    buffer->m_bSuppressRecalc = keptSuppress;
    if (status != 0) {
        ShowStatusText(kAppendFailed);
        return -1;
    }
    return 0;
}

int CPageCommands::CmdSetPage()
{
    CTable* table = RequireDataState();
    if (!table)
        return -1;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    const int page = TakeInteger(compiler, 0);
    RequireEndHere(compiler);
    if (page < 1) {
        ShowStatusText(kPageBelowOne);
        return -1;
    }
    const int chosen = std::min(page, int(table->GetPageCount()));
    if (table->SetCurrentPage(quint32(std::max(chosen, 1))) != 0)
        return ReportFailure("setpage");

    return 0;
}

int CPageCommands::CmdData()
{
    RequireEndAfter(m_interpreter.Compiler());
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table || !table->IsInFormatState())
        return 0;
    if (table->LeaveFormatState(1) != 0)
        return ReportFailure("data");

    if (table->GetPageCount() == 0 || table->GetCurrentPage() == 0)
        table->SetCurrentPage(1);
    return 0;
}

int CPageCommands::CmdDesign()
{
    RequireEndAfter(m_interpreter.Compiler());
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table || table->IsInFormatState())
        return 0;
    if (table->EnterFormatState() != 0)
        return ReportFailure("design");

    return 0;
}

QString CPageCommands::DisplayOperand()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    const Token& token = compiler.CurrentToken();
    QString text;
    if (compiler.TokenKind() == TK_TEXT || compiler.TokenKind() == TK_INTEGER) {
        text = compiler.TokenKind() == TK_TEXT ? token.text : QString::number(token.integer);
    } else if (compiler.TokenKind() == TK_VARIABLE) {
        const EvalValue* variable = compiler.Environment().FindVariable(token.text);
        if (!variable)
            ThrowRunError(ERR_NO_FILE_NAME);
        text = variable->isText ? variable->text : FormatNumberToWidth(variable->number, 16);
    } else {
        ThrowRunError(ERR_NO_FILE_NAME);
    }
    compiler.NextToken();
    return text.left(kDisplayText);
}

int CPageCommands::CmdDisplay()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    QString message = DisplayOperand();
    QString caption = kDefaultCaption;
    if (compiler.TokenKind() == TK_COMMA) {
        caption = message.left(kCaptionText);
        compiler.NextToken();
        message = DisplayOperand();
    }
    RequireEndHere(compiler);
    m_interpreter.Engine().WriteErrorLog(message);
    GlobalServices().GetUiHost()->ShowMessage(caption + QStringLiteral(": ") + message);
    return 1;
}
