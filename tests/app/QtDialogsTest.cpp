// The dialogs of the windows program behind the two dialog seams, run off screen by a scripted runner in
// place of the modal loop: OK hands back the members, Cancel nothing, and a dialog's own buttons their numbers.
#include "app/QtDialogs.h"
#include "app/QtDialogsInstall.h"
#include "document/DocumentEnvironment.h"
#include "model/GlobalServices.h"
#include "tests/app/ScriptedQtDialogsTest.h"
#include "dialogs/base/SpinEdit.h"
#include "tests/dialogs/FakeDialogControls.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class QtDialogsTest : public ScriptedQtDialogsTest
{
};

TEST_F(QtDialogsTest, OkHandsBackTheMembersAndCancelNothing)
{
    m_script = [](QDialog& dialog) {
        // Controls are found by object name, "ctl" followed by the control number, so renumbering
        // a control breaks the script here.
        auto* percent = dialog.findChild<CSpinEdit*>(QStringLiteral("ctl1000"));
        // The typed text has to be taken over before the step: one step up from 898 gives 900,
        // which also shows that the answer comes from the control and not from the default fields
        // passed in.
        percent->SetText(QStringLiteral("898"));
        percent->stepUp();
        Button(dialog, 1)->click();
    };
    // The calls go through the interface rather than the concrete class, as the program's callers
    // make them.
    IAppDialogs& app = m_dialogs;
    const std::optional<ZoomFields> zoom = app.AskZoom(ZoomFields{});
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->percent, 900);

    m_script = [](QDialog& dialog) { Button(dialog, 2)->click(); };
    EXPECT_FALSE(app.AskZoom(ZoomFields{}));
}

TEST_F(QtDialogsTest, TheDocumentsDialogsAnswerThroughTheSameSeam)
{
    IDocDialogs& doc = m_dialogs;
    // A button other than OK or Cancel closes the dialog with its own control number as the
    // answer, here 1029. Plain OK gives 1, and Cancel an empty optional.
    m_script = [](QDialog& dialog) { Button(dialog, 1029)->click(); };
    EXPECT_EQ(doc.AskCombineCells(CombineCellsRequest{}), std::optional<int>(1029));
    m_script = [](QDialog& dialog) { Button(dialog, 2)->click(); };
    EXPECT_FALSE(doc.AskCombineCells(CombineCellsRequest{}));

    m_script = [](QDialog& dialog) {
        // Both edit fields get the same text, and the caller receives it once.
        dialog.findChild<QLineEdit*>(QStringLiteral("ctl1000"))->setText(QStringLiteral("Abc"));
        dialog.findChild<QLineEdit*>(QStringLiteral("ctl1004"))->setText(QStringLiteral("Abc"));
        Button(dialog, 1)->click();
    };
    EXPECT_EQ(doc.AskFormatLock(FormatLockRequest{}), std::optional<QString>(QStringLiteral("Abc")));

    // A refused OK keeps the dialog open: the caller hears Cancel when the user gives up.
    m_script = [](QDialog& dialog) {
        // Numbers have to be separated by commas, so "1 2" is refused. The dialog is then still
        // visible when the script ends, which the runner reports as Cancel, and the caller gets an
        // empty optional.
        dialog.findChild<QLineEdit*>(QStringLiteral("ctl1000"))->setText(QStringLiteral("1 2"));
        Button(dialog, 1)->click();
    };
    EXPECT_FALSE(doc.AskDelete(DeleteFields{}));
    EXPECT_EQ(m_messages.Last(), QStringLiteral("输入错误！标准输入如：1,8,14"));
}

TEST_F(QtDialogsTest, TheCellAttributesSheetReturnsTheVisitedPages)
{
    // OK is pressed without switching pages, so of the three pages checked below only the type
    // page counts as visited.
    m_script = [](QDialog& dialog) { Button(dialog, 1)->click(); };
    IAppDialogs& app = m_dialogs;
    const std::optional<CellAttrFields> fields = app.AskCellAttributes(CellAttrFields{});
    ASSERT_TRUE(fields);
    EXPECT_TRUE(fields->type.visited);
    EXPECT_FALSE(fields->font.visited);
    EXPECT_FALSE(fields->frame.visited);
}

} // namespace

namespace {

// Does without the fixture, because nothing is run here: only the registration of one object
// behind both seams is checked.
TEST(QtDialogsInstall, BothSeamsAnswerWithTheProgramsDialogs)
{
    EnsureApplication();
    CQtDialogs& installed = InstallQtDialogs(nullptr);
    // The casts matter: an object with two interface bases can have a different address for each,
    // so each seam is compared with its own base pointer.
    EXPECT_EQ(GlobalServices().GetAppDialogs(), static_cast<IAppDialogs*>(&installed));
    EXPECT_EQ(&DocumentDialogs(), static_cast<IDocDialogs*>(&installed));
    // Both registrations are global to the process, so they are taken back here; otherwise later
    // tests in the same program would find this object still installed.
    CDocumentEnvironment::Instance().SetDialogs(nullptr);
    GlobalServices().SetAppDialogs(nullptr);
}

} // namespace

namespace {

// Every dialog opens over the callers' defaults and OK hands them back, through the seams the callers use.
TEST_F(QtDialogsTest, EveryDialogClosesWithOkOverItsDefaults)
{
    m_script = [](QDialog& dialog) {
        // Button returns null when a dialog has no control 1; control 1236 is then pressed in its
        // place.
        QAbstractButton* ok = Button(dialog, 1);
        (ok ? ok : Button(dialog, 1236))->click();
    };
    IDocDialogs& doc = m_dialogs;
    IAppDialogs& app = m_dialogs;
    // The script only presses OK and types nothing, so whatever a dialog needs for a valid answer
    // has to be in the fields it is opened with.
    LineSizeFields size;
    size.units = 45;
    DeleteFields deletion;
    deletion.list = QStringLiteral("1,8,14");
    SwapFields swap;
    swap.kind = 1;
    swap.source = QStringLiteral("1,2");
    swap.target = QStringLiteral("3,4");
    AreaChartFields chart;
    chart.area = CellArea{1, 1, 3, 3};
    PageSortFields sort;
    sort.pageSort = 0;
    sort.keys[0].col = 2;

    EXPECT_TRUE(doc.AskFormatPassword(FormatPasswordRequest{}));
    // The 45 units given above come back as 16 millimetres, for the row height and the column
    // width alike.
    EXPECT_EQ(doc.AskRowHeight(size)->millimetres, 16);
    EXPECT_EQ(doc.AskColumnWidth(size)->millimetres, 16);
    EXPECT_TRUE(doc.AskCount(CountFields{}));
    EXPECT_TRUE(doc.AskSwap(swap));
    EXPECT_TRUE(doc.AskDelete(deletion));
    EXPECT_TRUE(doc.AskCellStyle(CellStyleFields{}));
    EXPECT_EQ(doc.AskCombineCells(CombineCellsRequest{}), std::optional<int>(1));
    EXPECT_TRUE(doc.AskVarArea(VarAreaFields{}));
    EXPECT_TRUE(doc.AskResetVarArea(ResetVarAreaFields{}));
    EXPECT_TRUE(doc.AskApplyFormat(ApplyFormatFields{}));
    EXPECT_TRUE(doc.AskFormatLock(FormatLockRequest{}));
    EXPECT_TRUE(doc.AskAreaLines(AreaLineFields{}));
    EXPECT_TRUE(doc.AskLocate(LocateFields{}));
    EXPECT_TRUE(app.AskTableSize(TableSizeFields{}));
    EXPECT_TRUE(app.AskAreaChart(chart));
    EXPECT_TRUE(app.AskZoom(ZoomFields{}));
    EXPECT_TRUE(app.AskDisplayStyle(DisplayStyleFields{}));
    EXPECT_TRUE(app.AskCurrencySymbol(CurrencySymbolFields{}));
    EXPECT_TRUE(app.AskPageNumber(PageNumberFields{}));
    EXPECT_TRUE(app.AskTitleFont(TitleFontFields{}));
    // Has to stand before the page sort, whose refusal adds a message. An empty list shows that
    // none of the dialogs above complained about its starting values.
    EXPECT_TRUE(m_messages.m_shown.empty()) << m_messages.Last().toStdString();

    // The page sort needs its first key.
    EXPECT_FALSE(doc.AskPageSort(sort));
    EXPECT_EQ(m_messages.Last(), QStringLiteral("当正确选择前一关键值时，后一个关键值选择才有效"));
}

} // namespace
