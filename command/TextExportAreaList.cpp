/*
 * Parses the area list of a text file command into groups of resolved areas, working on the token
 * the file name reader left current. Parse errors end here as a message and false; the groups may
 * then be partly filled and are not to be used.
 */
#include "command/TextExportAreaList.h"

#include "calc/CmdCompiler.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"

namespace TextExportAreaList {

namespace {
const QString kAreaError = QStringLiteral("区域错误！");

bool Fail()
{
    ShowStatusText(kAreaError);
    return false;
}
} // namespace

bool Read(CShlInterpreter& interpreter, CTable& table, TextAreaGroups& groups)
{
    CCmdCompiler& compiler = interpreter.Compiler();
    // One group exists from the start, so groups.back() is valid before any semicolon is read.
    groups.assign(1, {});
    if (compiler.TokenKind() == TK_END_STATEMENT) {
        AreaDescriptor whole;
        whole.flags = AreaDescriptor::kNoPage;
        whole.firstRow = 0;
        whole.firstColumn = 0;
        whole.lastRow = AreaDescriptor::kLast;
        whole.lastColumn = AreaDescriptor::kLast;
        if (interpreter.ResolveAreaReference(&table, whole) != 0)
            return Fail();
        groups.front().push_back(whole);
        return true;
    }
    try {
        while (compiler.TokenKind() != TK_END_STATEMENT) {
            // Extra commas are skipped, but a semicolon opens a group even when nothing follows:
            // a;;b gives three groups, the middle one empty.
            if (compiler.TokenKind() == TK_COMMA) {
                compiler.NextToken();
                continue;
            }
            if (compiler.TokenKind() == TK_SEMICOLON) {
                groups.emplace_back();
                compiler.NextToken();
                continue;
            }
            AreaDescriptor area;
            compiler.ParseArea(area);
            if (area.NamesOtherReport() || interpreter.ResolveAreaReference(&table, area) != 0)
                return Fail();
            groups.back().push_back(area);
        }
    } catch (...) {
        // An exception may leave ParseArea halfway, so what the compiler still tracks is released
        // before the error is shown.
        compiler.FreeAllTracked();
        return Fail();
    }
    return true;
}

} // namespace TextExportAreaList
