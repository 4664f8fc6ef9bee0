// The dialogs of the windows program behind the two dialog seams, run off screen by a scripted runner in
// place of the modal loop: OK hands back the members, Cancel nothing, and a dialog's own buttons their numbers.
#include "app/QtDialogs.h"
#include "dialogs/base/SpinEdit.h"
#include "tests/dialogs/FakeDialogControls.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QAbstractButton* Button(QDialog& dialog, int id)
{
    return dialog.findChild<QAbstractButton*>(QStringLiteral("ctl%1").arg(id));
}

class QtDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        // The runner clicks what the test scripted, then reports how the dialog ended.
        m_dialogs.SetRunner([this](QDialog& dialog) {
            dialog.show();
            if (m_script)
                m_script(dialog);
            return dialog.isVisible() ? int(DialogResult::kCancel) : dialog.result();
        });
    }

    CScriptedMessages m_messages;
    CQtDialogs m_dialogs{m_messages};
    std::function<void(QDialog&)> m_script;
};

TEST_F(QtDialogsTest, OkHandsBackTheMembersAndCancelNothing)
{
    m_script = [](QDialog& dialog) {
        auto* percent = dialog.findChild<CSpinEdit*>(QStringLiteral("ctl1000"));
        percent->SetText(QStringLiteral("898"));
        percent->stepUp();
        Button(dialog, 1)->click();
    };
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
    m_script = [](QDialog& dialog) { Button(dialog, 1029)->click(); };
    EXPECT_EQ(doc.AskCombineCells(CombineCellsRequest{}), std::optional<int>(1029));
    m_script = [](QDialog& dialog) { Button(dialog, 2)->click(); };
    EXPECT_FALSE(doc.AskCombineCells(CombineCellsRequest{}));

    m_script = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("ctl1000"))->setText(QStringLiteral("Abc"));
        dialog.findChild<QLineEdit*>(QStringLiteral("ctl1004"))->setText(QStringLiteral("Abc"));
        Button(dialog, 1)->click();
    };
    EXPECT_EQ(doc.AskFormatLock(FormatLockRequest{}), std::optional<QString>(QStringLiteral("Abc")));

    // A refused OK keeps the dialog open: the caller hears Cancel when the user gives up.
    m_script = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("ctl1000"))->setText(QStringLiteral("1 2"));
        Button(dialog, 1)->click();
    };
    EXPECT_FALSE(doc.AskDelete(DeleteFields{}));
    EXPECT_EQ(m_messages.Last(), QStringLiteral("输入错误！标准输入如：1,8,14"));
}

TEST_F(QtDialogsTest, TheCellAttributesSheetReturnsTheVisitedPages)
{
    m_script = [](QDialog& dialog) { Button(dialog, 1)->click(); };
    IAppDialogs& app = m_dialogs;
    const std::optional<CellAttrFields> fields = app.AskCellAttributes(CellAttrFields{});
    ASSERT_TRUE(fields);
    EXPECT_TRUE(fields->type.visited);
    EXPECT_FALSE(fields->font.visited);
    EXPECT_FALSE(fields->frame.visited);
}

} // namespace
