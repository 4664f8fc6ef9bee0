/*
 * Takes the destination of the consolidation: 0 for the last page, 1 for a new report with a name.
 * The name box is enabled only for a new report, and TakeName goes by that state to decide whether
 * the name must be checked, so Init and OnControl have to keep the box and destinationKind in
 * step.
 */
#include "dialogs/forms/ConsolidationTargetForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kNoNameId = 62938;  // "汇总的新报表名称为输入"
constexpr int kBadNameId = 63086; // "无效的路径或文件名!"

bool IsCommandSafeName(const QString& name)
{
    return !name.contains(u'"') && !name.contains(u'\r') && !name.contains(u'\n');
}
} // namespace

void CConsolidationTargetForm::Init(IDialogControls& controls)
{
    m_fields.destinationKind = 0;
    controls.SetEnabled(kNameId, false);
}

void CConsolidationTargetForm::Exchange(CFieldExchange& exchange)
{
    exchange.Radio({kLastPageId, kNewReportId}, m_fields.destinationKind);
    exchange.Text(kNameId, m_strName);
}

void CConsolidationTargetForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked || (id != kLastPageId && id != kNewReportId))
        return;
    m_fields.destinationKind = id == kNewReportId ? 1 : 0;
    controls.SetEnabled(kNameId, id == kNewReportId);
}

void CConsolidationTargetForm::OnSetActive(IDialogControls&, WizardButtons& buttons)
{
    buttons.back = false;
}

bool CConsolidationTargetForm::TakeName(IDialogControls& controls)
{
    if (!Save(controls))
        return false;
    if (controls.IsEnabled(kNameId)) {
        // Emptiness is tested first because it has its own message; a name such as A"B gets the
        // other one, and 0 means accepted.
        const int refusal = m_strName.isEmpty() ? kNoNameId : !IsCommandSafeName(m_strName) ? kBadNameId : 0;
        if (refusal != 0) {
            controls.Messages().Tell(LoadResString(refusal));
            controls.Focus(kNameId);
            return false;
        }
    }
    // Stored for either destination; for the last page the text has not been checked.
    m_fields.newReportName = m_strName;
    return true;
}
