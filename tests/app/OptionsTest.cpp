// The options dialog over a personal profile held in memory, and the page choice of the export settings.
#include "app/ExportSettingsDlg.h"
#include "app/OptionsDlg.h"
#include "app/OptionsModel.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "tests/dialogs/WidgetTestSupport.h"
#include "tests/model/ServiceScope.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Stands in for the user interface. Only shown messages are kept, so a test can compare the whole
// list and catch an extra one; a yes/no question gets the caller's own unattended answer.
class CRecordingUi : public IUiHost
{
public:
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return QString(); }
    void SetStatusText(const QString&) override {}
    void ShowMessage(const QString& text) override { messages.push_back(text); }
    Answer AskYesNo(const QString&, Answer unattended) override { return unattended; }
    bool PollEscape() override { return false; }
    QStringList messages;
};

// Fonts 1, 2 and 4 (3 empty), and "AutoBreakPage" with two choices, the second chosen.
void FillProfile(CConfigProfile& profile)
{
    profile.SetProfileString(u"Fonts"_qs, u"Font1"_qs, u"宋体"_qs);
    profile.SetProfileString(u"Fonts"_qs, u"Font2"_qs, u"黑体"_qs);
    // Stored empty to leave a gap in the numbering: Load returns three fonts for these four
    // entries, and the last still carries number 4.
    profile.SetProfileString(u"Fonts"_qs, u"Font3"_qs, QString());
    profile.SetProfileString(u"Fonts"_qs, u"Font4"_qs, u"楷体"_qs);
    // The value is an index into the parameters set below: 0 stands for 否 and 1 for 是, so 是 is the
    // stored choice.
    profile.SetProfileInt(u"Individualing"_qs, u"AutoBreakPage"_qs, 1);
    profile.SetProfileNote(u"Individualing"_qs, u"AutoBreakPage"_qs, u"自动分页"_qs);
    profile.SetProfileParameter(u"Individualing"_qs, u"AutoBreakPage"_qs, 0, u"否"_qs);
    profile.SetProfileParameter(u"Individualing"_qs, u"AutoBreakPage"_qs, 1, u"是"_qs);
    // Has a note but no parameters, so the stored 3 matches no choice; Write later replaces it
    // with 0.
    profile.SetProfileInt(u"Formula"_qs, u"OnlyCheckBeforeCalculate"_qs, 3);
    profile.SetProfileNote(u"Formula"_qs, u"OnlyCheckBeforeCalculate"_qs, u"计算前只检查"_qs);
}

} // namespace

TEST(OptionsModelTest, FontsKeepTheirNumbersAndOptionsTheirChoice)
{
    CConfigProfile profile(u"/nonexistent/Individualing.config"_qs);
    FillProfile(profile);
    COptionsModel model = COptionsModel::Load(profile);
    // Asserted rather than expected, because fonts[2] is read next and would be out of range in a
    // shorter list.
    ASSERT_EQ(model.fonts.size(), 3u);
    EXPECT_EQ(model.fonts[2].number, 4);
    // FillProfile sets two options, yet nine come back, so the length of this list does not follow
    // from what the profile holds.
    ASSERT_EQ(model.options.size(), 9u);
    EXPECT_EQ(model.options[0].note, u"自动分页"_qs);
    EXPECT_EQ(model.options[0].choices, (QStringList{u"否"_qs, u"是"_qs}));
    EXPECT_EQ(model.options[0].selected, 1);
    // Without parameters there is nothing to choose, and OK writes 0.
    EXPECT_TRUE(model.options[4].choices.isEmpty());
    EXPECT_EQ(model.options[4].selected, -1);

    // Position 2 in the list is font number 4. Write has to go by the number: going by position
    // would put this name under Font3, which is checked to be still empty below.
    model.fonts[2].name = u"仿宋"_qs;
    model.options[0].selected = 0;
    model.Write(profile);
    EXPECT_EQ(profile.GetProfileString(u"Fonts"_qs, u"Font4"_qs), u"仿宋"_qs);
    EXPECT_EQ(profile.GetProfileString(u"Fonts"_qs, u"Font3"_qs), QString()) << "an empty font shifts nothing";
    // The default of -1 differs from the expected 0, so the check passes only if the key is really
    // there with 0 and not when it is missing.
    EXPECT_EQ(profile.GetProfileInt(u"Individualing"_qs, u"AutoBreakPage"_qs, -1), 0);
    EXPECT_EQ(profile.GetProfileInt(u"Formula"_qs, u"OnlyCheckBeforeCalculate"_qs, -1), 0);
}

TEST(OptionsDlgTest, ALongFontNameKeepsTheDialogOpen)
{
    EnsureApplication();
    ServiceScope services;
    // The scope takes over the host and the reference stays usable while the scope lives. The
    // scope is declared before the dialog and so is destroyed after it.
    CRecordingUi& messages = services.UseUiHost(std::make_unique<CRecordingUi>());
    CConfigProfile profile(u"/nonexistent/Individualing.config"_qs);
    FillProfile(profile);
    COptionsDlg dialog(profile);
    dialog.show();
    ASSERT_NE(dialog.FontItem(1), nullptr);
    // Rows count from 0 while the label shows the stored number: row 2 reads 字体4 because the empty
    // font 3 has no row.
    EXPECT_EQ(dialog.FontItem(2)->text(0), u"字体4"_qs);
    ASSERT_NE(dialog.OptionChoices(0), nullptr);
    EXPECT_EQ(dialog.OptionChoices(0)->checkedId(), 1);

    const QString longName(300, u'宋');
    dialog.FontItem(1)->setText(1, longName);
    dialog.accept();
    // Comparing the whole list also proves that the refusal was reported exactly once.
    EXPECT_EQ(messages.messages, QStringList{u"'"_qs + longName + u"'字符超长"_qs});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The length has to be checked before anything is stored; otherwise a refused OK would leave
    // the profile partly changed.
    EXPECT_EQ(profile.GetProfileString(u"Fonts"_qs, u"Font2"_qs), u"黑体"_qs) << "nothing written";

    // The same dialog is used again: after a refusal the user can correct the name and press OK
    // once more.
    dialog.FontItem(1)->setText(1, u"隶书"_qs);
    // The button ids are the choice indexes, so clicking button 0 picks 否 and the stored value
    // goes from 1 to 0.
    dialog.OptionChoices(0)->button(0)->click();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(profile.GetProfileString(u"Fonts"_qs, u"Font2"_qs), u"隶书"_qs);
    EXPECT_EQ(profile.GetProfileInt(u"Individualing"_qs, u"AutoBreakPage"_qs, -1), 0);
}

TEST(ExportSettingsTest, ChosenPagesBecomeTheListAndCount)
{
    // Rows count from 0 and pages from 1, and the order of selection does not matter: rows 4 and 1
    // become pages 5 and 2, sorted to 2 and 5. Each number is followed by a slash, the last one
    // too.
    const CExportSettingsDlg::PageChoice two = CExportSettingsDlg::ChoosePages({4, 1});
    EXPECT_EQ(two.pageList, u"2/5/"_qs);
    EXPECT_EQ(two.pageCount, 2);
    EXPECT_EQ(two.pages, (std::vector<int>{2, 5}));
    // With no row chosen the result falls back to page 1 instead of an empty list.
    const CExportSettingsDlg::PageChoice none = CExportSettingsDlg::ChoosePages({});
    EXPECT_EQ(none.pageList, u"1/"_qs);
    EXPECT_EQ(none.pageCount, 1);
    QList<int> all;
    // Rows 0 to 1199 stand for pages 1 to 1200; the result stops at 999 pages, the last being page
    // 999.
    for (int row = 0; row < 1200; ++row)
        all.push_back(row);
    const CExportSettingsDlg::PageChoice many = CExportSettingsDlg::ChoosePages(all);
    EXPECT_EQ(many.pageCount, 999);
    EXPECT_EQ(many.pages.back(), 999);
}

TEST(ExportSettingsTest, TheDialogOffersThePagesAndKeepsAllPagesWhole)
{
    EnsureApplication();
    CExportSettingsDlg dialog(6);
    ASSERT_EQ(dialog.PageListBox()->count(), 6);
    EXPECT_EQ(dialog.PageListBox()->item(4)->text(), u"第5页"_qs);
    EXPECT_TRUE(dialog.DataBox()->isChecked());
    EXPECT_FALSE(dialog.AllPagesBox()->isChecked());
    // Both rows stay selected only if the list allows several selections; with single selection
    // the second call would clear the first, leaving "5/".
    dialog.PageListBox()->item(1)->setSelected(true);
    dialog.PageListBox()->item(4)->setSelected(true);
    dialog.accept();
    EXPECT_EQ(dialog.pageList, u"2/5/"_qs);
    EXPECT_EQ(dialog.pageCount, 2);

    CExportSettingsDlg all(6);
    all.AllPagesBox()->setChecked(true);
    EXPECT_FALSE(all.PageListBox()->isEnabled());
    all.accept();
    EXPECT_TRUE(all.allPages);
    // An empty list here goes with allPages and the full count of 6, unlike ChoosePages, where
    // choosing nothing gives "1/". Readers of the members have to look at allPages first.
    EXPECT_TRUE(all.pageList.isEmpty());
    EXPECT_EQ(all.pageCount, 6);
}
