#pragma once
// Replacing inside one formula by hand (dialog 548 "替换"), shown by the document while it replaces in a formula
// cell with "FormulaIn" on. The edit 1000 holds the formula; "查找下一个" 1301 selects the next occurrence of the
// find text (letter case aside), "替换" 1302 replaces the selection by the replacement as typed, "替换全部" 1303
// replaces every occurrence; the check 1313 "下次不显示此对话框" writes "FormulaIn" at once. OK (1) takes the
// edited formula unless it has 6000 characters or more.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CConfigProfile;

class CFormulaReplaceForm : public CDialogForm
{
public:
    static constexpr int kFormulaId = 1000;
    static constexpr int kFindNextId = 1301;
    static constexpr int kReplaceOneId = 1302;
    static constexpr int kReplaceAllId = 1303;
    static constexpr int kDontShowId = 1313;
    static constexpr int kMaxFormulaLength = 5999;

    CFormulaReplaceForm(FormulaReplaceFields& fields, CConfigProfile& profile) : m_fields(fields), m_profile(profile) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    // Selects the first occurrence at or after `from`; without one the caret goes to the start.
    void SelectNext(IDialogControls& controls, int from);
    void ReplaceSelection(IDialogControls& controls);

    FormulaReplaceFields& m_fields;
    CConfigProfile& m_profile;
};
