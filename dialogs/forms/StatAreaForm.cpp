/*
 * Runs one argument dialog for three kinds of area, with the form number given at construction
 * choosing the texts, the string ids and the check. Init shows the format and description of the
 * statistic already stored in the fields. Exchange ties the two edits to the same fields, and
 * Confirm judges the area from there and not from the control, so the fields must hold the edit's
 * text by then.
 */
#include "dialogs/forms/StatAreaForm.h"

#include "dialogs/forms/FunctionCatalogue.h"
#include "model/A1Reference.h"
#include "model/StringTable.h"

namespace {
constexpr int kAreaFormatId = 62151;
constexpr int kVarAreaFormatId = 62167;
constexpr int kFixedTotalFormatId = 62148;
// Each statistic takes two ids in a row, the format and then its description, which is why the id
// arithmetic below steps by 2.
constexpr int kFixedOthersFormatId = 62136; // AVG; the later statistics follow in pairs
constexpr int kVarFormatId = 62152;
constexpr int kSolidFormatId = 62168;
} // namespace

int CStatAreaForm::DialogIdOf(int form)
{
    switch (form) {
    case StatisticsForm::kVariableArea:
        return 213;
    case StatisticsForm::kSolid:
        return 214;
    default:
        return 212;
    }
}

QString CStatAreaForm::CaptionOf(int form)
{
    switch (form) {
    case StatisticsForm::kVariableArea:
        return QStringLiteral("可变区统计函数");
    case StatisticsForm::kSolid:
        return QStringLiteral("立体区域统计函数");
    default:
        return QStringLiteral("固定区统计函数");
    }
}

QString CStatAreaForm::AreaLabelOf(int form)
{
    switch (form) {
    case StatisticsForm::kVariableArea:
        return QStringLiteral("可变区字段单元：");
    case StatisticsForm::kSolid:
        return QStringLiteral("区域：");
    default:
        return QStringLiteral("固定区区域：");
    }
}

int CStatAreaForm::FormatTextId(int form, int statistic)
{
    // Statistics 1 to 7 become 0 to 6; a value outside that range falls back to the first
    // statistic instead of reaching an unrelated string.
    const int index = statistic >= 1 && statistic <= 7 ? statistic - 1 : 0;
    switch (form) {
    case StatisticsForm::kVariableArea:
        return kVarFormatId + 2 * index;
    case StatisticsForm::kSolid:
        return kSolidFormatId + 2 * index;
    default:
        // In the fixed form the first statistic's pair lies after the others: statistic 1 gives
        // 62148, 2 gives 62136 and 7 gives 62146. The other two forms count straight on, so
        // statistic 3 of the variable form is 62156.
        return index == 0 ? kFixedTotalFormatId : kFixedOthersFormatId + 2 * (index - 1);
    }
}

void CStatAreaForm::Init(IDialogControls& controls)
{
    const int formatId = FormatTextId(m_form, m_fields.statistic);
    controls.SetText(kFormatId, LoadResString(formatId));
    controls.SetText(kDescriptionId, LoadResString(formatId + 1));
}

void CStatAreaForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kFilterId, m_fields.filter);
    exchange.Text(kAreaId, m_fields.area);
}

std::optional<int> CStatAreaForm::Confirm(IDialogControls& controls)
{
    // Needed only as the parser's output; the caller gets the area as the text in the fields.
    CellArea area;
    const bool valid = m_form == StatisticsForm::kVariableArea ? IsVarAreaReference(m_fields.area)
                                                               : ParseAreaName(m_fields.area, area);
    if (!valid) {
        // The message names the format this form expects. An empty result keeps the dialog from
        // ending with OK, and the filter is not checked here.
        Refuse(controls, m_form == StatisticsForm::kVariableArea ? kVarAreaFormatId : kAreaFormatId, kAreaId);
        return std::nullopt;
    }
    return DialogResult::kOk;
}
