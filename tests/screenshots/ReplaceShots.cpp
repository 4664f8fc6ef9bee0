// The replace dialogs' pictures: replacing in the cells of a report in data state, and inside one formula.
#include "dialogs/format/FormulaReplaceDlg.h"
#include "dialogs/format/ReplaceDlg.h"
#include "model/ConfigProfile.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

namespace {

// A report in data state where nothing is found.
class CEmptyReport : public IReplaceTarget
{
public:
    // Data state is what the dialog's greyed boxes in the picture depend on: 包含表样单元 and 包含公式单元 are
    // not offered there.
    bool IsDataState() const override { return true; }
    // The search and replace calls answer false, so a dialog over this target comes to an end at
    // once and never has a cell to change.
    bool FindNextMatch(const ReplaceRequest&) override { return false; }
    bool MatchCurrentCell(const ReplaceRequest&) override { return false; }
    bool ReplaceInCurrentCell(const ReplaceRequest&) override { return false; }
    // There is no current cell to remember, so a default position is returned and restoring one
    // does nothing.
    ReplacePosition GetPosition() const override { return {}; }
    void RestorePosition(const ReplacePosition&) override {}
};

} // namespace

ZAQ_SCREENSHOT("dialog-replace.png",
               "替换 in data state: 查找 总公司, 替换 分公司; 包含表页字符单元 ticked and greyed, 包含表样单元 and "
               "包含公式单元 greyed, 当前页 chosen; 查找下一个 替换 替换全部 关闭 on the right")
{
    CConfigProfile profile(QStringLiteral("/nonexistent/zaqSystem.config"));
    // The texts of the two edits come from the profile, not from an argument, so they must be
    // stored before the dialog is built.
    profile.SetProfileString(QStringLiteral("findreplace"), QStringLiteral("find"), QStringLiteral("总公司"));
    profile.SetProfileString(QStringLiteral("findreplace"), QStringLiteral("replace"), QStringLiteral("分公司"));
    CEmptyReport report;
    CReplaceDlg dialog(report, profile, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-formula-replace.png",
               "替换 of one formula: sum(a1)+\"abc\" with a1 selected; 确定 查找下一个 替换 替换全部 取消, "
               "下次不显示此对话框 unticked")
{
    CConfigProfile profile(QStringLiteral("/nonexistent/zaqSystem.config"));
    // By position: the formula, the text to find and the replacement. The formula has a1 in small
    // letters and the search text is A1, so the expected selection of a1 also shows that the match
    // ignores case.
    FormulaReplaceFields fields{QStringLiteral("sum(a1)+\"abc\""), QStringLiteral("A1"), QStringLiteral("B2")};
    CFormulaReplaceDlg dialog(fields, profile, SilentMessages());
    return DialogPicture(dialog);
}
