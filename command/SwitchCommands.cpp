/*
 * Runs the commands that set the dialog switch, list and free variables, recalculate the report or
 * one page, and lock or unlock it. Each handler reads its own options from the interpreter's
 * compiler before it acts. Recalculation and protection look for an open document through
 * DocumentOf; with one, recalculation goes through the document, and without one it works on the
 * table itself through the functions in m_recalculation. Both recalculation routes switch
 * automatic calculation on for their duration only.
 */
#include "command/SwitchCommands.h"

#include "calc/CmdCompiler.h"
#include "calc/Recalc.h"
#include "calc/RunContext.h"
#include "command/FileCommandOperands.h"
#include "command/IDocumentCommands.h"
#include "command/ShlInterpreter.h"
#include "model/EditDialogFields.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/RecalcSwitches.h"
#include "model/ServiceHelpers.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/UiHost.h"

#include <algorithm>

using namespace CommandOperands;

namespace {

const QString kUseDataState = QStringLiteral("请转到数据状态使用本命令!");
const QString kPageTooLarge = QStringLiteral("参数大于ZAQ表页的最大值");
const QString kCalculated = QStringLiteral("计算完毕！");
const QString kVariableFreed = QStringLiteral("已经释放变量%1！");
const QString kVariableMissing = QStringLiteral("变量%1不存在！");
const QString kAllFreed = QStringLiteral("已经释放全部变量！");
const QString kNameRequired = QStringLiteral("变量名不能缺省！");
constexpr int kAlreadyLocked = 63055;
constexpr int kNotLocked = 63056;

// The option of `protect`: lock (`-s` or none) or unlock (`-u`).
// The kinds of `list`, in the run context's numbering.
enum class VariableKind { All = 0, Numbers = 1, Texts = 2 };
const QString kNoVariablesOfKind = QStringLiteral(" %1变量没有定义！");
// This array and kNoVariablesMessages are indexed by the value of VariableKind, so their order has
// to follow the enum's.
const QString kListKindNames[] = {QString(), QStringLiteral("data-type "), QStringLiteral("TCHAR-type ")};
const QString kNoVariablesMessages[] = {QStringLiteral("没有定义变量."), QStringLiteral("没有定义数值变量."),
                                        QStringLiteral("没有定义字符变量.")};
const QString kTextKind = QStringLiteral("字符型");
const QString kNumberKind = QStringLiteral("数值型");

// `list`'s option: none or -a all variables, -d numbers, -c texts.
VariableKind ReadListOption(CCmdCompiler& compiler)
{
    const int token = compiler.NextToken();
    if (token == TK_END_STATEMENT)
        return VariableKind::All;
    if (token != TK_MINUS || compiler.NextToken() != TK_IDENTIFIER)
        ThrowRunError(ERR_MISSING_TOKEN);
    const QString name = compiler.CurrentToken().text;
    VariableKind kind = VariableKind::All;
    if (name == u"d")
        kind = VariableKind::Numbers;
    else if (name == u"c")
        kind = VariableKind::Texts;
    else if (name != u"a")
        ThrowRunError(ERR_OPTION);
    RequireEndAfter(compiler);
    return kind;
}

// True means lock, which is also the default without an option. The letters are compared exactly,
// so `-S` is a syntax error.
bool ReadProtectOption(CCmdCompiler& compiler)
{
    const int token = compiler.NextToken();
    if (token == TK_END_STATEMENT)
        return true;
    if (token != TK_MINUS || compiler.NextToken() != TK_IDENTIFIER)
        ThrowRunError(ERR_MISSING_TOKEN);
    const QString name = compiler.CurrentToken().text;
    if (name != u"u" && name != u"s")
        ThrowRunError(ERR_SYNTAX);
    RequireEndAfter(compiler);
    return name == u"s";
}

} // namespace

TableRecalculation TableRecalculation::OfTable()
{
    // A report without formulas has nothing to recalculate, which is no failure.
    auto nothingToDo = [](CTable& table) { return table.File().GetFormulaCount() == 0 && !table.IsInFormatState(); };
    // Both lambdas hold their own copy of nothingToDo, since they are called long after this
    // function has returned. A table in the format state does not count as having nothing to do,
    // even without formulas, and is passed on to the recalculation, whose status then decides.
    return {[nothingToDo](CTable& table) {
                return nothingToDo(table) ? 0 : int(CRecalculation::RecalcAllPages(table));
            },
            [nothingToDo](CTable& table, int page) {
                return nothingToDo(table) ? 0 : int(CRecalculation::RecalcPage(table, quint32(page)));
            }};
}

int CSwitchCommands::CmdSet()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    if (compiler.NextToken() != TK_SWITCH)
        ThrowRunError(ERR_SYNTAX);
    const int state = compiler.NextToken();
    if (state != TK_OFF && state != TK_ON)
        ThrowRunError(ERR_SYNTAX);
    // The member is stored the other way round from the command's wording: `off` gives 1 and `on`
    // gives 0.
    m_interpreter.SwitchOff = state == TK_OFF ? 1 : 0;
    return 0;
}

int CSwitchCommands::CmdList()
{
    // The listing belongs to the command window; a batch run has none, and the command counts as failed.
    if (!m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive))
        return -1;
    const VariableKind kind = ReadListOption(m_interpreter.Compiler());
    CRunContext* context = RunContext();
    if (!context)
        return -1;
    QString listing;
    if (context->ListVariables(int(kind), listing) == 0)
        listing = kNoVariablesOfKind.arg(kListKindNames[int(kind)]) + QStringLiteral("\r\n");
    if (IUiHost* host = GlobalServices().GetUiHost())
        host->AppendCommandOutput(listing);

    VariablesFields fields;
    // The dialog's fields are built from the listing's lines: the text after "&" is taken as the
    // name and looked up again for its type and value. Lines that name no variable, such as the
    // message put in for an empty listing, find nothing and are skipped, which leaves `fields`
    // empty and leads to the message box.
    for (const QString& line : listing.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QString name = line.trimmed();
        if (const qsizetype amp = name.indexOf(u'&'); amp >= 0)
            name = name.mid(amp + 1);
        const EvalValue* value = context->FindVariable(u'&' + name);
        if (!value)
            continue;
        fields.names << name;
        if (value->IsText()) {
            fields.types << kTextKind;
            fields.values << value->text;
        } else {
            QString number = FormatNumberToWidth(value->number, -1);
            // A formatted number that ends in a bare point gets a digit, so "5." is shown as
            // "5.0".
            if (number.endsWith(u'.'))
                number += u'0';
            fields.types << kNumberKind;
            fields.values << number;
        }
    }
    if (!fields.names.isEmpty())
        GlobalServices().GetAppDialogs()->ShowVariables(fields);
    else
        ShowMessageBox(kNoVariablesMessages[int(kind)]);
    return 0;
}

// A missing name is answered with a hint and counts as done, as does a name that does not exist.
// Only a missing run context or a token of another kind gives -1. A null name pointer is the
// request to delete all variables.
int CSwitchCommands::CmdFree()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    CRunContext* context = RunContext();
    const int token = compiler.NextToken();
    if (token == TK_END_STATEMENT) {
        ShowStatusText(kNameRequired);
        return 0;
    }
    if (!context)
        return -1;
    if (token == TK_ALL) {
        context->DeleteVariable(nullptr);
        ShowStatusText(kAllFreed);
        return 0;
    }
    if (token != TK_VARIABLE)
        return -1;
    const QString name = compiler.CurrentToken().text;
    const bool existed = context->DeleteVariable(&name) == 1;
    ShowStatusText((existed ? kVariableFreed : kVariableMissing).arg(name));
    return 0;
}

// Only an interactive run is refused here. The callers return 0 after the refusal, since the user
// has already been told.
bool CSwitchCommands::RefusedInFormatState() const
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive) && table && table->IsInFormatState()) {
        ShowStatusText(kUseDataState);
        return true;
    }
    return false;
}

int CSwitchCommands::CmdRecal()
{
    if (RefusedInFormatState())
        return 0;
    RequireEndAfter(m_interpreter.Compiler(), ERR_OPTION);
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return 1;
    if (IDocumentCommands* document = DocumentOf(*table))
        return RecalculateDocument([document] { document->OnRecalcTable(); });
    return Recalculate(*table, m_recalculation.allPages);
}

int CSwitchCommands::CmdPageRecal()
{
    if (RefusedInFormatState())
        return 0;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    // The range is checked before the end of the statement, so a page number that is too large
    // gets its own message even when more text follows.
    const int page = TakeInteger(compiler, 0);
    if (page >= kMaxPage || page < 0) {
        ShowStatusText(kPageTooLarge);
        return 0;
    }
    RequireEndHere(compiler, ERR_OPTION);
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return 1;
    const int count = int(table->GetPageCount());
    // Page 0 and pages past the count mean page 1 to the table; the command lowers a large number to the last.
    int chosen = std::min(page, count);
    if (chosen < 1)
        chosen = 1;
    if (IDocumentCommands* document = DocumentOf(*table)) {
        return RecalculateDocument([table, chosen, document] {
            // OnRecalcPage takes no page number, so the chosen page has to be made current first;
            // if that fails, no other page is recalculated in its place.
            if (table->SetCurrentPage(quint32(chosen)) == 0)
                document->OnRecalcPage();
        });
    }
    return Recalculate(*table, [this, chosen](CTable& recalculated) {
        if (recalculated.SetCurrentPage(quint32(chosen)) != 0)
            return 1;
        return m_recalculation.onePage(recalculated, chosen);
    });
}

// Null when there is no shell or the table has no document. Callers take null as the sign to do
// without the document.
IDocumentCommands* CSwitchCommands::DocumentOf(CTable& table) const
{
    IShellHost* shell = m_interpreter.Shell();
    CZaqsDoc* document = shell ? m_interpreter.FindDocumentOfTable(&table) : nullptr;
    return document ? shell->CommandsOf(document) : nullptr;
}

int CSwitchCommands::RecalculateDocument(const std::function<void()>& recalculate)
{
    // The document asks its own question (not while the dialog switch is off) and refreshes itself.
    const RecalcSwitchGuard automatic(RecalcSwitch::AutoCalc, true);
    recalculate();
    return 1;
}

int CSwitchCommands::Recalculate(CTable& table, const std::function<int(CTable&)>& recalculate)
{
    CGlobalServices& services = GlobalServices();
    int status = 0;
    {
        // The inner block ends the switch guard before the status is judged, so the earlier
        // setting is back on the failure path too.
        const RecalcSwitchGuard automatic(RecalcSwitch::AutoCalc, true);
        status = recalculate(table);
    }
    // A recalculation that did not finish is a failure, never a success.
    if (status != 0)
        return -1;
    // The table's recalculation says it is done itself; a run that had nothing to do says it here.
    if (services.GetUiHost()->GetStatusText() != kCalculated)
        ShowStatusText(kCalculated);
    return 1;
}

int CSwitchCommands::CmdProtect()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!m_interpreter.HasRequiredTarget() || !table)
        return 0;
    const bool lock = ReadProtectOption(m_interpreter.Compiler());
    // The report counts as locked when password 0 is not empty. Asking for the state it already
    // has is refused with a message, so the document is only called for a real change.
    const bool locked = !table->GetPassword(0).isEmpty();
    if (lock == locked) {
        ShowMessageBox(LoadResString(lock ? kAlreadyLocked : kNotLocked));
        return -1;
    }
    if (IDocumentCommands* document = DocumentOf(*table))
        document->CmdProtect(lock);
    return 0;
}
