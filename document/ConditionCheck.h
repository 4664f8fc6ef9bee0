#pragma once
// A condition typed for a composed command is compiled alone before it is put into the command: it must be one
// whole condition, so that nothing the user typed can close the parentheses the command puts around it and
// reach past them ("1=1) OR (1=1").
#include <QString>

class CTable;

class CConditionCheck
{
public:
    // 0 when `condition` compiles as one condition on `table` (none: no current table); else the compiler's
    // error code, after its message.
    [[nodiscard]] static int Check(CTable* table, const QString& condition);
    // The same without the message.
    [[nodiscard]] static int Compile(CTable* table, const QString& condition);
};
