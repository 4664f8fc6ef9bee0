/*
 * Reads the operands of a browse statement and passes them to whichever browser is installed.
 * CmdBrowse checks that there is a current report and at least the start of an operand,
 * ReadOperands fills the area slots and titles from the compiler's tokens, and the browser is
 * called after the whole statement has been read. Errors in the operands end as a status text and
 * -1.
 */
#include "command/BrowseCommand.h"

#include "calc/CmdCompiler.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"

namespace {

const QString kAreasMissing = QStringLiteral("Browse 命令后请跟区域参数!");
const QString kBadArea = QStringLiteral("区域错误！");

// One pointer for the whole program, not owned here: what is installed must outlive its use or be
// replaced first.
IAreaBrowser*& Browser()
{
    static IAreaBrowser* browser = nullptr;
    return browser;
}

} // namespace

void CBrowseCommand::InstallBrowser(IAreaBrowser* browser)
{
    Browser() = browser;
}

bool CBrowseCommand::ReadOperands(std::vector<std::optional<SheetRect>>& areas, QStringList& titles)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    // There is always one slot more than there are commas, and a slot without an area stays empty:
    // `A,,B` gives three slots with the middle one unset.
    areas.emplace_back();
    while (compiler.TokenKind() != TK_END_STATEMENT && compiler.TokenKind() != TK_SLASH) {
        if (compiler.TokenKind() == TK_SEMICOLON)
            return false;
        if (compiler.TokenKind() == TK_COMMA) {
            areas.emplace_back();
            compiler.NextToken();
            continue;
        }
        AreaDescriptor area;
        compiler.ParseArea(area);
        if (m_interpreter.ResolveAreaReference(m_interpreter.GetCurrentTable(), area) != 0)
            return false;
        areas.back() = SheetRect{area.firstRow, area.firstColumn, area.lastRow, area.lastColumn};
    }
    if (compiler.TokenKind() != TK_SLASH)
        return true;
    // Titles follow the same slot rule, but the list stays empty when the statement has no slash.
    titles << QString();
    for (compiler.NextToken(); compiler.TokenKind() != TK_END_STATEMENT; compiler.NextToken()) {
        if (compiler.TokenKind() == TK_SEMICOLON)
            return false;
        if (compiler.TokenKind() == TK_COMMA)
            titles << QString();
        else
            titles.back() = compiler.CurrentToken().text;
    }
    return true;
}

int CBrowseCommand::CmdBrowse()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return m_interpreter.Engine().ShowRunErrorById(MessageId::kNoActiveReport);
    CCmdCompiler& compiler = m_interpreter.Compiler();
    const int first = compiler.NextToken();
    if (first == TK_END_STATEMENT || first == TK_SLASH) {
        ShowStatusText(kAreasMissing);
        return -1;
    }
    std::vector<std::optional<SheetRect>> areas;
    QStringList titles;
    bool read = false;
    // A run error thrown while an area is parsed is caught here, so it gets the same status text
    // as an area that fails to resolve.
    try {
        read = ReadOperands(areas, titles);
    } catch (const CRunError&) {
        read = false;
    }
    if (!read) {
        ShowStatusText(kBadArea);
        return -1;
    }
    if (IAreaBrowser* browser = Browser())
        browser->ShowAreas(*table, areas, titles);
    return 1;
}
