#pragma once
// The first page of the custom-template wizard (449 "自定义模板"): the industries of the catalogue in list
// 1143, "增加" (1131), "删除" (1132) and "修改" (1133); "下一步" opens the selected industry's templates.
#include "dialogs/forms/ModelWizardState.h"
#include "dialogs/forms/WizardFlow.h"

class CModelDlgForm : public CWizardPageForm
{
public:
    static constexpr int kListId = 1143;
    static constexpr int kAddId = 1131;
    static constexpr int kDeleteId = 1132;
    static constexpr int kModifyId = 1133;

    explicit CModelDlgForm(CModelWizardState& state) : m_state(state) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    void OnSetActive(IDialogControls& controls, WizardButtons& buttons) override;
    bool OnWizardNext(IDialogControls& controls) override;

private:
    QStringList Names() const;
    void ShowNames(IDialogControls& controls, int selected);
    void EnableEntryButtons(IDialogControls& controls, bool enabled);
    void Add(IDialogControls& controls);
    void Delete(IDialogControls& controls);
    void Modify(IDialogControls& controls);

    CModelWizardState& m_state;
};
