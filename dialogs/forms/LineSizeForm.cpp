/*
 * Shows a size kept in table units as whole millimetres and takes edits back in millimetres. Typed
 * values go to the millimetres field, and only a spin step rewrites the units.
 */
#include "dialogs/forms/LineSizeForm.h"

#include "dialogs/forms/SpinRule.h"

int CLineSizeForm::MillimetresOfUnits(int units)
{
    return int(units * kMillimetresPerUnit + 0.5);
}

int CLineSizeForm::UnitsOfMillimetres(double millimetres, bool truncate)
{
    const double units = millimetres / kMillimetresPerUnit;
    // 14 mm is 39.69 units: 39 truncated, 40 rounded. Truncation loses less than one unit (0.3527
    // mm), so 39 units, 13.76 mm, still show as 14.
    return truncate ? int(units) : int(units + 0.5);
}

int CLineSizeForm::ShownMillimetres() const
{
    const int millimetres = MillimetresOfUnits(m_fields.units);
    return millimetres > m_layout.maxMillimetres ? m_layout.maxMillimetres : millimetres;
}

void CLineSizeForm::Init(IDialogControls& controls)
{
    controls.SetText(m_layout.areaId, m_fields.areaText);
    m_nFirstShown = ShownMillimetres();
}

void CLineSizeForm::Exchange(CFieldExchange& exchange)
{
    // Every exchange starts from the table units.
    m_fields.millimetres = ShownMillimetres();
    exchange.Integer(m_layout.sizeId, m_fields.millimetres, 0, m_layout.maxMillimetres);
}

void CLineSizeForm::OnSpin(IDialogControls& controls, int id, int step)
{
    if (id != m_layout.sizeId)
        return;
    const int typed = CFieldExchange::ReadInteger(controls.Text(id)).value_or(0);
    const int stepped = SpinRule::Stepped(typed, step, 1, 0, m_layout.maxMillimetres);
    // The units must follow the step, because Exchange derives the millimetres from them and would
    // otherwise bring back the old size.
    m_fields.units = UnitsOfMillimetres(stepped, true);
    controls.SetText(id, QString::number(stepped));
}

std::optional<int> CLineSizeForm::Confirm(IDialogControls&)
{
    // Compares with the size as first shown, after the limit: a column of 700 units (247 mm) opens
    // as 220, and leaving it there counts as unchanged.
    m_fields.millimetresChanged = m_fields.millimetres != m_nFirstShown;
    return DialogResult::kOk;
}
