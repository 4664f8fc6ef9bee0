#pragma once
// The conditional value IFF (dialog 221 "条件取值函数"): the logical expression, the true value and the
// false value, none of them empty. "上一步" ends it with 1028.
#include "dialogs/forms/ArgumentForm.h"
#include "dialogs/forms/FunctionCallFields.h"

class CCondValueForm : public CArgumentForm
{
public:
    static constexpr int kConditionId = 1000;
    static constexpr int kTrueValueId = 1004;
    static constexpr int kFalseValueId = 1036;

    explicit CCondValueForm(CondValueFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    CondValueFields& m_fields;
};
