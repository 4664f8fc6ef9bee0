// The formula tools behind the dialog seams, run off screen by a scripted runner: the wizards end with 12325,
// the prompts hand back their checked entry, the pivot view draws its grid in twips.
#include "app/QtDialogs.h"
#include "dialogs/formula/PivotDlg.h"
#include "tests/app/ScriptedQtDialogsTest.h"
#include "tests/dialogs/FakeDialogControls.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Runs each dialog through the interfaces that m_dialogs implements: a test first stores a lambda
// in m_script, then makes the Ask call, and the lambda fills in and clicks the dialog which that
// call opens. The answer is an optional, empty after a cancel or a refused entry, and refusal
// texts are read from m_messages. The pivot test needs no script: it builds its dialog itself and
// reads the grid directly.
class FormulaToolQtDialogsTest : public ScriptedQtDialogsTest
{
};

class CTwoPages : public IPivotSource
{
public:
    quint32 PageCount() const override { return 2; }
    quint32 CurrentPage() const override { return 1; }
    std::vector<int> KeywordKinds() const override { return {}; }
    QString CustomKeywordName() const override { return {}; }
    // The text is the page number whatever the row and column, so a value in the grid tells which
    // page it was read from.
    Cell ReadCell(int, int, quint32 page) const override { return {QString::number(page), true}; }
    Cell ReadKeyword(int, quint32) const override { return {}; }
};

} // namespace

TEST_F(FormulaToolQtDialogsTest, WizardsHandBackTheirFieldsAfterFinish)
{
    IDocDialogs& doc = m_dialogs;
    m_script = [](QDialog& dialog) { Button(dialog, 12325)->click(); };
    const std::optional<ConsolidationWizardFields> table = doc.AskTableConsolidation(ConsolidationWizardFields{});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->destinationKind, 0);
    EXPECT_EQ(table->byPosition, 1);
    EXPECT_TRUE(doc.AskVarAreaConsolidation(ConsolidationWizardFields{}));

    // Button 2 leaves the wizard without a result, so the optional comes back empty instead of
    // holding default fields.
    m_script = [](QDialog& dialog) { Button(dialog, 2)->click(); };
    EXPECT_FALSE(doc.AskTableConsolidation(ConsolidationWizardFields{}));
}

TEST_F(FormulaToolQtDialogsTest, PromptsHandBackTheirCheckedEntry)
{
    IAppDialogs& app = m_dialogs;
    QString caption;
    m_script = [&caption](QDialog& dialog) {
        caption = dialog.windowTitle();
        // The blanks around the number are deliberate: " 2.5 " has to come back as "2.5".
        dialog.findChild<QLineEdit*>(QStringLiteral("ctl1000"))->setText(QStringLiteral(" 2.5 "));
        Button(dialog, 1)->click();
    };
    EXPECT_EQ(app.AskPromptEntry({QStringLiteral("数量"), true}), std::optional<QString>(QStringLiteral("2.5")));
    EXPECT_EQ(caption, QStringLiteral("数量"));

    m_script = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("ctl1000"))->setText(QStringLiteral("a\"b"));
        Button(dialog, 1)->click();
    };
    EXPECT_FALSE(app.AskPromptEntry({QString(), false}));
    EXPECT_EQ(m_messages.Last(), QStringLiteral("输入内容不能含有引号或换行！"));
}

TEST_F(FormulaToolQtDialogsTest, ThePivotGridIsSizedInTwips)
{
    CNoFileChoices files;
    CPivotDlg dialog(files, m_messages);
    dialog.Show(CTwoPages(), {PivotArea{0, 0, 0, 1}}, {});
    auto* grid = dialog.findChild<QTableView*>(QStringLiteral("ctl1312"));
    ASSERT_NE(grid, nullptr);
    // Two pages give three rows: row 2 is labelled as page 2, so the pages stand in rows 1 and 2
    // below row 0.
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->model()->data(grid->model()->index(2, 0)).toString(), QStringLiteral("第2页"));
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 17 and 80 pixels correspond to 255 and 1200
    // twips. Another resolution gives other pixel counts, hence the condition.
    if (dialog.logicalDpiY() == 96) {
        EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 17);
        EXPECT_EQ(grid->horizontalHeader()->defaultSectionSize(), 80);
    }
}
