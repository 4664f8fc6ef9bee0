#pragma once
// Operand conventions that the file, page, switch, text and format commands share.
#include "calc/ErrorCodes.h"
#include "model/MessageIds.h"

#include <QString>

class CCmdCompiler;
class CShlInterpreter;
class CTable;

namespace CommandOperands {

// Advances and throws `code` unless the statement ends there.
void RequireEndAfter(CCmdCompiler& compiler, ERROR_CODES code = ERR_COMMAND);
// Throws `code` unless the current token ends the statement.
void RequireEndHere(CCmdCompiler& compiler, ERROR_CODES code = ERR_COMMAND);
// The current token as a file name: a quoted string or a text variable; none for anything else.
[[nodiscard]] bool TakeFileName(CCmdCompiler& compiler, QString& name);
// `name` made absolute against the working folder, with "." and `extension` appended when its file name (never a
// folder) has no dot; "\" separates folders. Empty for a name that is empty or holds a NUL.
QString CompletePath(const QString& name, const QString& extension);
// The extension of the file name of `path` in upper case, empty when the file name has no dot.
QString ExtensionOf(const QString& path);
// The current table, or the run error "没有活动的报表" and none.
CTable* RequireCurrentTable(CShlInterpreter& interpreter);
// Copies `source` to `target` through a temporary file beside it, so that a failed copy leaves the old file.
[[nodiscard]] bool CopyFileSafely(const QString& source, const QString& target);
// Shows "`command` 命令出错" (for failures the texts give no message of their own) and returns -1.
[[nodiscard]] int ReportFailure(const char* command);
// A numeric literal or numeric variable as the current token: its value, advancing past it; otherwise `fallback`
// and the token stays.
[[nodiscard]] int TakeInteger(CCmdCompiler& compiler, int fallback);

} // namespace CommandOperands
