#pragma once
// The custom-template wizard (449, 450 "自定义模板"): the industries, then the templates of one of them;
// "应用" (3000) saves what was changed, "完成" writes the catalogue anew and closes.
#include "dialogs/formula/WizardSheet.h"
#include "dialogs/forms/Model2DlgForm.h"
#include "dialogs/forms/ModelDlgForm.h"

class CModelSheet : public CWizardSheet
{
public:
    // The state's paths and editors are the caller's; the sheet wires the modified flag to "应用".
    CModelSheet(CModelWizardState& state, IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent = nullptr);
    ~CModelSheet() override;

private:
    void Apply();

    CModelWizardState& m_state;
    IMessageSeam& m_messages;
    CModelDlgForm m_industries;
    CModel2DlgForm m_templates;
};
