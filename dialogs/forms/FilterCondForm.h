#pragma once
// The filter condition of a formula (dialog 152 "筛选条件"): one condition of at most 50 characters. Its
// "上一步" ends it with 1028, one step back in the define-formula dialog.
#include "dialogs/forms/ArgumentForm.h"

class CFilterCondForm : public CArgumentForm
{
public:
    static constexpr int kConditionId = 1000;
    static constexpr int kMaxLength = 50;

    explicit CFilterCondForm(QString& condition) : m_condition(condition) {}

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    QString& m_condition;
};
