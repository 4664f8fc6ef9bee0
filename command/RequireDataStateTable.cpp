/*
 * Hands out the current table only when it can be used in data state; the null check comes first
 * because the state test dereferences the table, and callers must stop on null.
 */
#include "command/RequireDataStateTable.h"

#include "command/FileCommandOperands.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/Table.h"

namespace {
const QString kUseDataState = QStringLiteral("请到数据状态使用本命令！");
} // namespace

CTable* RequireDataStateTable(CShlInterpreter& interpreter)
{
    CTable* table = CommandOperands::RequireCurrentTable(interpreter);
    if (!table)
        return nullptr;
    if (!interpreter.HasRequiredTarget() || table->IsInFormatState()) {
        ShowStatusText(kUseDataState);
        return nullptr;
    }
    return table;
}
