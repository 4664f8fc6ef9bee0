/*
 * Exchanges the area and title texts with their edits and refuses areas that do not parse.
 */
#include "dialogs/forms/MultiAreaPivotForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/A1Reference.h"
#include "model/StringTable.h"

namespace {
constexpr int kBadAreaId = 62196; // "区域输入错误！"
} // namespace

// Empty parts pass, so "A1:C3,,E5" and a wholly empty text are valid. The parsed area is
// discarded; only success counts.
bool CMultiAreaPivotForm::AreAreasValid(const QString& areas)
{
    for (const QString& part : areas.split(u',')) {
        CellArea area;
        if (!part.isEmpty() && !ParseAreaName(part, area))
            return false;
    }
    return true;
}

void CMultiAreaPivotForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kAreasId, m_fields.areas, kMaxAreas);
    exchange.Text(kTitlesId, m_fields.titles, kMaxTitles);
}

std::optional<int> CMultiAreaPivotForm::Confirm(IDialogControls& controls)
{
    // Checks the field, not the edit, so it judges the text that Exchange last stored.
    if (AreAreasValid(m_fields.areas))
        return DialogResult::kOk;
    controls.Messages().Tell(LoadResString(kBadAreaId));
    controls.Focus(kAreasId);
    return std::nullopt;
}
