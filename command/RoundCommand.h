#pragma once
// The command `round`: writes a copy of the current report whose figures of the rounding range are expressed
// in a unit 10^n times larger, then makes the report's balance formulas hold again on the rounded figures.
// Everything it needs comes from the report's rounding-balance formula text; the source report is not changed.
#include "command/RoundingFormula.h"

#include <QString>

class CShlInterpreter;
class CTable;

class CRoundCommand
{
public:
    explicit CRoundCommand(CShlInterpreter& interpreter);

    // The handler of `round`: 1 when the rounded report was written or the user declined or the target was
    // refused, -1 on failure (after its message). Syntax errors of the text are thrown as run-error codes.
    [[nodiscard]] int RunRoundCommand();

private:
    // Results of WriteRoundedFile.
    static constexpr int kWritten = 0;
    static constexpr int kDeclined = -2;
    static constexpr int kFailed = -1;

    // Parses the source's rounding text into `record`; 0, or -1 after its message.
    [[nodiscard]] int ParseRoundingFormula(RoundCommandRecord& record);
    // Every range area checked against the report it names (opened when it is another one); 0 or -1.
    [[nodiscard]] int CheckRangeAgainstOwnReports(const RoundCommandRecord& record);
    [[nodiscard]] int WriteRoundedFile(const RoundCommandRecord& record, bool targetExisted);
    // The target opened for the check that it is not the source and for the overwrite question; it is
    // released again. kWritten when the copy may go ahead.
    [[nodiscard]] int ConfirmTarget(QString& targetPath, bool targetExisted);
    // The source report file copied over the target file through a temporary file; false when it failed.
    [[nodiscard]] bool CopySourceOver(const QString& targetPath);
    // Removes every cell formula of the target: the rounded report carries values only.
    [[nodiscard]] int ClearTargetFormulas();
    // 0 when every range area lies inside the target on the current page; else "指定的区域无效！" and -1.
    [[nodiscard]] int CheckRangeAgainstTarget(const RoundCommandRecord& record);
    void RoundRangeOnPage(const RoundCommandRecord& record, int page);
    void RoundCell(int row, int column, int page, int digits);

    CShlInterpreter& m_interpreter;
    CTable* m_pSource = nullptr;
    CTable* m_pTarget = nullptr;
};
