#pragma once
// The second page of the custom-template wizard (450 "自定义模板"): the templates of one industry in list
// 1144 with the chosen one's path in 1150, "增加" (1137) adding report files, "删除" (1139) and "修改" (1134);
// "完成" writes the catalogue anew.
#include "dialogs/forms/ModelWizardState.h"
#include "dialogs/forms/WizardFlow.h"

class IFileChoiceSeam;

class CModel2DlgForm : public CWizardPageForm
{
public:
    static constexpr int kListId = 1144;
    static constexpr int kIndustryId = 1149;
    static constexpr int kPathId = 1150;
    static constexpr int kAddId = 1137;
    static constexpr int kDeleteId = 1139;
    static constexpr int kModifyId = 1134;

    CModel2DlgForm(CModelWizardState& state, IFileChoiceSeam& files) : m_state(state), m_files(files) {}

    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    void OnSetActive(IDialogControls& controls, WizardButtons& buttons) override;
    bool OnWizardBack(IDialogControls& controls) override;
    bool OnWizardFinish(IDialogControls& controls) override;

    // The name and path of a template as the entry dialog left them: an empty name is taken from the path,
    // a bare path lies in the work directory.
    static TemplateEntryFields CompleteEntry(const TemplateEntryFields& entry, const QString& workDir);

private:
    void Select(IDialogControls& controls, int index);
    void Add(IDialogControls& controls);
    // Whether `name` can be a template beside the others (every template but `except`): a refusal is shown.
    bool Admits(IDialogControls& controls, const QString& name, int except);
    void Delete(IDialogControls& controls, int selected);
    void Modify(IDialogControls& controls, int selected);

    CModelWizardState& m_state;
    IFileChoiceSeam& m_files;
};
