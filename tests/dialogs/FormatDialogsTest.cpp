// The Qt format dialogs off screen: the cell-attributes sheet with its pages, previews and samples, and the
// dialogs whose buttons end them with their own numbers.
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "dialogs/base/CellSampleView.h"
#include "dialogs/base/SpinEdit.h"
#include "dialogs/base/SwatchCombo.h"
#include "dialogs/format/ApplyFormatDlg.h"
#include "dialogs/format/AreaChartDlg.h"
#include "dialogs/format/BitmapButton.h"
#include "dialogs/format/CellAttrDlg.h"
#include "dialogs/format/CombineCellsDlg.h"
#include "dialogs/format/DialogBitmap.h"
#include "dialogs/format/FormatLockDlg.h"
#include "dialogs/format/FramePreview.h"
#include "dialogs/format/PageNumberDlg.h"
#include "dialogs/format/PageSortDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Looks a child up by its object name, so id 2010 finds "ctl2010". A missing control is reported
// with its id and null is returned, because EXPECT_NE records the failure without ending the test.
template <class Widget>
Widget* Control(QWidget& dialog, int id)
{
    auto* widget = dialog.findChild<Widget*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(widget, nullptr) << "ctl" << id;
    return widget;
}

class FormatDialogsTest : public ::testing::Test
{
protected:
    // Qt needs an application object before the first widget is constructed.
    void SetUp() override { EnsureApplication(); }

    // A numeric cell of 2 decimals, regular font, white, no keyword.
    static CellAttrFields NumericCell()
    {
        CellAttrFields fields;
        fields.fontNames = {QStringLiteral("宋体"), QStringLiteral("黑体")};
        // Choice 1 is the sign ＄, which shows up in the preview once the currency format is
        // checked.
        fields.currencyChoice = 1;
        return fields;
    }

    // Handed to every dialog in place of real message boxes, so a refusal is recorded here instead
    // of waiting for a user.
    CScriptedMessages m_messages;
};

TEST_F(FormatDialogsTest, TheCellAttributesSheetShowsItsFourPagesAndHidesApply)
{
    CellAttrFields fields = NumericCell();
    CCellAttrDlg sheet(fields, m_messages);
    // A widget counts as visible only after its window is shown, and the button check below relies
    // on isVisible.
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("单元格属性"));
    QStringList tabs;
    for (int index = 0; index < sheet.TabBar()->count(); ++index)
        tabs << sheet.TabBar()->tabText(index);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("单元类型"), QStringLiteral("字体图案"), QStringLiteral("对齐"),
                                 QStringLiteral("边框")}));
    QStringList buttons;
    // Ids below 100 belong to the sheet itself, while the buttons on the pages have ids such as
    // 2020. The visibility test then leaves out the hidden Apply button.
    for (QPushButton* button : sheet.findChildren<QPushButton*>())
        if (button->isVisible() && CWidgetControls::IdOf(*button) < 100)
            buttons << button->text();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("确定"), QStringLiteral("取消"), QStringLiteral("帮助")}));
}

TEST_F(FormatDialogsTest, AWrongDecimalsCountKeepsTheTypePageAndFocusesTheField)
{
    CellAttrFields fields = NumericCell();
    CCellAttrDlg sheet(fields, m_messages);
    sheet.show();
    // focusWidget answers for the active window, so the sheet has to be made active before the
    // focus can be checked.
    QApplication::setActiveWindow(&sheet);
    auto* decimals = Control<CSpinEdit>(sheet, 2010);
    // The limit is 7, so 8 is the first count refused.
    decimals->SetText(QStringLiteral("8"));
    // Changing the tab makes the current page check its fields first. When the page refuses, the
    // tab bar has to go back to index 0 as well, or it would disagree with the page still on view.
    sheet.TabBar()->setCurrentIndex(1);
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("“请填入一个在0和7之间的整数。”")});
    EXPECT_EQ(sheet.CurrentPage(), 0);
    EXPECT_EQ(sheet.TabBar()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), decimals);

    decimals->SetText(QStringLiteral("3"));
    sheet.TabBar()->setCurrentIndex(1);
    EXPECT_EQ(sheet.CurrentPage(), 1);
    // Leaving a page successfully stores its values at once, without waiting for OK.
    EXPECT_TRUE(fields.type.visited);
    EXPECT_EQ(fields.type.decimals, 3);
}

TEST_F(FormatDialogsTest, ThePreviewFollowsTheNumberFormat)
{
    CellAttrFields fields = NumericCell();
    CCellAttrDlg sheet(fields, m_messages);
    sheet.show();
    auto* preview = Control<QLabel>(sheet, 2029);
    EXPECT_EQ(preview->text(), QStringLiteral("12345.67"));
    // The two checks together add the currency sign and the thousands separator.
    Control<QCheckBox>(sheet, 2027)->click();
    Control<QCheckBox>(sheet, 2031)->click();
    EXPECT_EQ(preview->text(), QStringLiteral("＄12,345.67"));
    // One step down goes from 2 decimals to 1, and the sample number is rounded: 12,345.67 becomes
    // 12,345.7.
    Control<CSpinEdit>(sheet, 2010)->stepDown();
    EXPECT_EQ(preview->text(), QStringLiteral("＄12,345.7"));

    // Another type disables the number format.
    Control<QListWidget>(sheet, 2007)->setCurrentRow(1);
    EXPECT_FALSE(Control<QCheckBox>(sheet, 2027)->isEnabled());
}

TEST_F(FormatDialogsTest, TheSamplePaintsTheChosenBackground)
{
    CellAttrFields fields = NumericCell();
    CCellAttrDlg sheet(fields, m_messages);
    sheet.resize(560, 420);
    sheet.show();
    // Asserted because the background combo is used on this page, and the rest means little if the
    // page did not change.
    ASSERT_TRUE(sheet.SetCurrentPage(1));
    auto* background = Control<CSwatchCombo>(sheet, 2022);
    background->setCurrentIndex(14);
    // Qt sends activated just for a choice made by the user, not for setCurrentIndex, so the
    // signal is emitted by hand.
    Q_EMIT background->activated(14);
    auto* sample = Control<CCellSampleView>(sheet, 2092);
    const QImage image = sample->grab().toImage();
    // The pixel lies close to the corner of the sample, where the background should show: entry 14
    // is pure red.
    EXPECT_EQ(image.pixelColor(4, 4), QColor(255, 0, 0));
    EXPECT_EQ(fields.font.background, 14);
    // The choice reaches the fields immediately; OK has not been pressed.
    EXPECT_TRUE(fields.font.visited);
    // The keyword colour is offered only for keyword cells.
    EXPECT_FALSE(Control<QWidget>(sheet, 2024)->isVisibleTo(&sheet));
}

TEST_F(FormatDialogsTest, TheBorderButtonsToggleLinesInThePreview)
{
    CellAttrFields fields = NumericCell();
    CCellAttrDlg sheet(fields, m_messages);
    sheet.resize(560, 420);
    sheet.show();
    ASSERT_TRUE(sheet.SetCurrentPage(3));
    // The line style comes first, because the border buttons draw with the style currently
    // selected. Style 6 is what the left and bottom lines hold at the end.
    Control<QListWidget>(sheet, 2021)->setCurrentRow(6);
    // This button sets several lines at once, the top among them, which is why the next click
    // removes the top instead of adding it.
    Control<QPushButton>(sheet, 2020)->click();
    Control<QPushButton>(sheet, 2036)->click(); // the top again: it goes
    auto* ok = Control<QPushButton>(sheet, 1);
    ok->click();
    EXPECT_EQ(sheet.result(), 1);
    EXPECT_TRUE(fields.frame.visited);
    EXPECT_EQ(fields.frame.left, 6);
    EXPECT_EQ(fields.frame.bottom, 6);
    EXPECT_EQ(fields.frame.top, 0);
    // The font page was never opened, so its flag stays false although the sheet was closed with
    // OK.
    EXPECT_FALSE(fields.font.visited);
}

TEST_F(FormatDialogsTest, CombinedCellsEndWithTheChosenOperation)
{
    CombineCellsRequest request;
    request.area = CellArea{1, 1, 3, 2};
    // Ids 1 and 2 are OK and Cancel, and the three between them are the dialog's own operations.
    // Each click ends its dialog, so every pass builds a new one.
    for (int operation : {1, 1028, 1029, 1030, 2}) {
        CCombineCellsDlg dialog(request, m_messages);
        dialog.show();
        EXPECT_FALSE(Control<QLineEdit>(dialog, 1000)->isEnabled());
        Control<QPushButton>(dialog, operation)->click();
        EXPECT_EQ(dialog.result(), operation);
    }
}

TEST_F(FormatDialogsTest, ThePageNumberDialogAnswersItsOwnOkButton)
{
    PageNumberFields fields;
    fields.sheets = 3;
    CPageNumberDlg dialog(fields, m_messages);
    dialog.show();
    // One more than the 3 sheets, hence out of range.
    Control<QLineEdit>(dialog, 1000)->setText(QStringLiteral("4"));
    Control<QPushButton>(dialog, 1236)->click();
    // Asserted, not expected, because the lines below index the first message.
    ASSERT_EQ(m_messages.m_shown.size(), 1u);
    EXPECT_EQ(m_messages.m_shown[0].text, QStringLiteral("输入的页号超范围，请重新输入"));
    EXPECT_EQ(m_messages.m_shown[0].caption, QStringLiteral("Tarvik软件"));
    EXPECT_TRUE(dialog.isVisible());
    Control<QLineEdit>(dialog, 1000)->setText(QStringLiteral("3"));
    Control<QPushButton>(dialog, 1236)->click();
    // The button's id is 1236, yet the dialog ends with 1, the usual result of OK.
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(fields.sheet, 3);
}

TEST_F(FormatDialogsTest, PasswordFieldsAreMasked)
{
    QString password;
    CFormatLockDlg dialog(password, m_messages);
    for (int id : {1000, 1004})
        EXPECT_EQ(Control<QLineEdit>(dialog, id)->echoMode(), QLineEdit::Password);
    // The two entries differ only in case, and that is enough to refuse them.
    Control<QLineEdit>(dialog, 1000)->setText(QStringLiteral("Abc"));
    Control<QLineEdit>(dialog, 1004)->setText(QStringLiteral("ABC"));
    dialog.show();
    Control<QPushButton>(dialog, 1)->click();
    EXPECT_EQ(m_messages.Last(), QStringLiteral("请重新确认新口令！"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FormatDialogsTest, AVariableAreaSortShowsTheEditsInPlaceOfTheCombos)
{
    PageSortFields fields;
    // With pageSort at 0 the variable area is sorted, and rowVariable at 0 makes it the
    // column-variable kind. The keys are then line numbers to type, not keywords to pick from a
    // combo.
    fields.pageSort = 0;
    fields.rowVariable = 0;
    CPageSortDlg dialog(fields, m_messages);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("可变区（列可变表）排序"));
    EXPECT_FALSE(Control<QComboBox>(dialog, 1022)->isVisible());
    EXPECT_TRUE(Control<QLineEdit>(dialog, 1000)->isVisible());
}

TEST_F(FormatDialogsTest, EveryBitmapOfTheDialogsIsThere)
{
    // Each format has two previews, one for row-variable and one for column-variable tables. A
    // bitmap missing from the resources would come back null, and the index printed tells which
    // one.
    for (int index = 0; index < CApplyFormatForm::kFormatCount; ++index)
        for (bool rowVariable : {true, false})
            EXPECT_FALSE(DialogBitmap(CApplyFormatForm::PreviewBitmap(index, rowVariable)).isNull()) << index;
    for (int type = 0; type < CAreaChartForm::kTypeCount; ++type)
        EXPECT_FALSE(DialogBitmap(CAreaChartForm::TypeBitmap(type)).isNull()) << type;
}

TEST_F(FormatDialogsTest, TheChosenChartTypeIsShownInverted)
{
    AreaChartFields fields;
    fields.area = CellArea{1, 1, 4, 3};
    CAreaChartDlg dialog(fields, m_messages);
    dialog.show();
    auto* third = Control<CBitmapButton>(dialog, 1083);
    // Grabbed before the click, since the inverted picture can be judged only against the plain
    // one.
    const QImage before = third->grab().toImage();
    third->click();
    // Chart types count from 0 and the buttons from 1081, so button 1083 is type 2.
    EXPECT_EQ(fields.chartType, 2);
    const QImage after = third->grab().toImage();
    const QPoint centre(before.width() / 2, before.height() / 2);
    const QColor plain = before.pixelColor(centre);
    const QColor inverted = after.pixelColor(centre);
    // Inversion turns every colour channel into 255 minus itself; a white centre, for example,
    // becomes black.
    EXPECT_EQ(inverted, QColor(255 - plain.red(), 255 - plain.green(), 255 - plain.blue()));
}

} // namespace
