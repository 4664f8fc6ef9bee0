#pragma once
// Numbers of rows, columns or pages to delete and an optional condition (dialog 184 "删除"): the list (edit
// 1000) is checked as a comma list of numbers (62115 refuses it); button 1028 "条件..." runs the condition
// dialog, whose composed text is appended to the condition (edit 1004).
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

#include <functional>

class CDeleteForm : public CDialogForm
{
public:
    static constexpr int kListId = 1000;
    static constexpr int kConditionId = 1004;
    static constexpr int kConditionButtonId = 1028;
    static constexpr int kLabelId = 1069;

    // Runs the condition dialog over the fields; true when it ended with OK (the text is in `condition`).
    using ConditionDialog = std::function<bool(ConditionFields& fields)>;

    CDeleteForm(DeleteFields& fields, ConditionDialog conditionDialog)
        : m_fields(fields), m_conditionDialog(std::move(conditionDialog))
    {
    }

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    DeleteFields& m_fields;
    ConditionDialog m_conditionDialog;
};
