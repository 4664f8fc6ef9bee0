#pragma once
// What a cell shows, by the state, its type and its formula state: in format state a formula cell shows
// "公式单元" (nothing on paper); numbers and character texts show in data state only; table-style texts in both
// states; a formula in error shows "#错误公式" in both.
#include <QString>

class IReportViewModel;
struct NumberDisplaySettings;

namespace CellContent {

// Formula states of CZaqsDoc::GetCellFormulaState.
inline constexpr int kNoFormula = 0;
inline constexpr int kFormula = 1;
inline constexpr int kFormulaInError = 2;

// Cell types.
inline constexpr int kNumericUnset = 0;
inline constexpr int kNumeric = 1;
inline constexpr int kCharacter = 2;
inline constexpr int kTableStyle = 3;

struct Shown
{
    QString text;
    int type = 0;
    bool IsNumeric() const { return type == kNumericUnset || type == kNumeric; }
};

// The text of cell (row, col) on the current page.
Shown DisplayText(const IReportViewModel& model, int row, int col, const NumberDisplaySettings& numbers,
                  bool printing = false);

// The number display settings of the program: the percent option and the currency symbol choice.
NumberDisplaySettings ProgramNumberDisplay();

} // namespace CellContent
