#pragma once
// The variables the command language has defined (dialog 454 "定义的变量"): the list 1154 of their names, the
// kind 1170 "类型：" and the value 1171 "变量值：" of the chosen one. A name that is empty after its leading
// blanks is not listed; every listed name keeps the kind and value of its own position.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

#include <vector>

class CVariablesForm : public CDialogForm
{
public:
    static constexpr int kNamesId = 1154;
    static constexpr int kTypeId = 1170;
    static constexpr int kValueId = 1171;

    explicit CVariablesForm(const VariablesFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

private:
    void ShowChosen(IDialogControls& controls);

    VariablesFields m_fields;
    std::vector<int> m_positions; // the position in the caller's arrays of each listed name
};
