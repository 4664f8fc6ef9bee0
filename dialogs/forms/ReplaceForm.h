#pragma once
// The replace dialog (545 "替换"): finds and replaces text in the cells of a report through the document's
// search. The find combo 1299 and the replace combo 1300 keep a history of ten texts; under "范围" the checks
// 1304 "包含表样单元", 1305 "包含公式单元" and 1307 "包含表页字符单元", the radios 1308 "全部表页", 1309 "当前页",
// 1310 "选中部分单元", and the check 1314 "弹出公式内部替换对话框"; the buttons 1301 "查找下一个", 1302 "替换",
// 1303 "替换全部" and 2 "关闭". The settings live in the sections "findreplace", "find" and "replace" of the
// system profile: read when the dialog opens, written when it closes.
#include "dialogs/forms/DialogForm.h"
#include "document/IReplaceTarget.h"

class CConfigProfile;

class CReplaceForm : public CDialogForm
{
public:
    static constexpr int kFindId = 1299;
    static constexpr int kReplaceId = 1300;
    static constexpr int kFindNextId = 1301;
    static constexpr int kReplaceOneId = 1302;
    static constexpr int kReplaceAllId = 1303;
    static constexpr int kTableStyleId = 1304;
    static constexpr int kFormulaCellsId = 1305;
    static constexpr int kStringCellsId = 1307;
    static constexpr int kAllPagesId = 1308;
    static constexpr int kCurrentPageId = 1309;
    static constexpr int kSelectionId = 1310;
    static constexpr int kFormulaInId = 1314;
    static constexpr int kHistorySize = 10;
    static constexpr int kMaxTextLength = 254;

    CReplaceForm(IReplaceTarget& target, CConfigProfile& profile) : m_target(target), m_profile(profile) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    // Closing (关闭, Esc, the close box): the settings and histories go to the profile.
    void Close(IDialogControls& controls);

private:
    struct Settings
    {
        int formulaCell = 0;
        int formulaIn = 0;
        int sample = 0;
        int stringCell = 0;
        int round = 1;
    };
    Settings LoadSettings() const;
    void ShowStates(IDialogControls& controls, const Settings& settings);
    ReplaceRequest Request(IDialogControls& controls) const;
    // False, after message 63198, when a text is too long for the search.
    bool TextsFit(IDialogControls& controls, bool withReplacement);
    void AddToHistory(IDialogControls& controls, int id);
    void RefreshFormulaIn(IDialogControls& controls);

    void FindNext(IDialogControls& controls);
    void ReplaceOne(IDialogControls& controls);
    void ReplaceAll(IDialogControls& controls);

    IReplaceTarget& m_target;
    CConfigProfile& m_profile;
    int m_round = 1;
};
