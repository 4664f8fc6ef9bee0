/*
 * Lists the chart names, preselects the current one and stores the chosen row.
 */
#include "dialogs/forms/OpenChartForm.h"

void COpenChartForm::Init(IDialogControls& controls)
{
    controls.SetItems(kListId, m_fields.names);
    int preselected = -1;
    const QString current = m_fields.current.left(kComparedLength);
    // An empty current name skips the loop and leaves -1. The first match wins: "Sales Chart A"
    // and "Sales Chart B" both compare as "Sales Char".
    for (int i = 0; i < m_fields.names.size() && !current.isEmpty(); ++i) {
        if (m_fields.names.at(i).left(kComparedLength) == current) {
            preselected = i;
            break;
        }
    }
    controls.SetValue(kListId, preselected);
}

std::optional<int> COpenChartForm::Confirm(IDialogControls& controls)
{
    m_fields.chosen = controls.Value(kListId);
    return DialogResult::kOk;
}
