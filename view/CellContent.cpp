/*
 * Works out the text and type of one cell from the model. The formula state is looked at first,
 * then format or data state, and the cell type last; numbers pass through NumberText, and the
 * fixed formula labels come from the string table. Nothing is kept between calls.
 */
#include "view/CellContent.h"

#include "document/IReportViewModel.h"
#include "model/GlobalServices.h"
#include "model/NumberDisplay.h"
#include "model/StringTable.h"

namespace CellContent {

namespace {
constexpr int kFormulaCellText = 63900; // "公式单元"
constexpr int kFormulaErrorText = 62987; // "#错误公式"

// A cell without a value gives an empty text, so it is not mistaken for a zero.
QString NumberText(const IReportViewModel& model, int row, int col, const NumberDisplaySettings& numbers)
{
    double value = 0.0;
    if (!model.GetNumericCellValue(row, col, value))
        return QString();
    const CellNumberFormat format = model.GetCellNumberFormat(row, col);
    NumberFormat shown;
    shown.decimals = format.decimals;
    shown.percent = format.percent != 0;
    shown.thousands = format.thousands != 0;
    shown.currency = format.currency != 0;
    return FormatCellNumber(value, shown, numbers);
}
} // namespace

Shown DisplayText(const IReportViewModel& model, int row, int col, const NumberDisplaySettings& numbers,
                  bool printing)
{
    Shown shown;
    // Set before the early returns, so IsNumeric() also answers correctly for a formula label or
    // an error.
    shown.type = model.GetCellType(row, col);
    const int formulaState = model.GetCellFormulaState(row, col);
    // Tested before the state and before `printing`, so the error text also appears on paper.
    if (formulaState == kFormulaInError) {
        shown.text = LoadResString(kFormulaErrorText);
        return shown;
    }
    const bool dataState = model.IsDataState();
    // In data state a formula cell goes on to the switch and shows its result like any cell of its
    // type.
    if (!dataState && formulaState != kNoFormula) {
        if (!printing)
            shown.text = LoadResString(kFormulaCellText);
        return shown;
    }
    switch (shown.type) {
    case kNumericUnset:
    case kNumeric:
        if (dataState)
            shown.text = NumberText(model, row, col, numbers);
        break;
    case kCharacter:
        if (dataState)
            model.GetCharCellText(row, col, shown.text);
        break;
    case kTableStyle:
        model.GetStyleCellText(row, col, shown.text);
        break;
    default:
        break;
    }
    return shown;
}

// Reads the options on each call, so a changed option counts from the next call; one result can
// serve many DisplayText calls.
NumberDisplaySettings ProgramNumberDisplay()
{
    CGlobalServices& services = GlobalServices();
    NumberDisplaySettings settings;
    settings.percentVersion = services.GetUserOptions()->GetPercentVersion();
    settings.currencyChoice =
        services.GetSystemProfile()->GetProfileInt(QStringLiteral("SQF"), QStringLiteral("Money"), 0);
    return settings;
}

} // namespace CellContent
