// The replace dialog (545) over a scripted report, and replacing inside one formula (548), without a window.
#include "FakeDialogControls.h"

#include "dialogs/forms/FormulaReplaceForm.h"
#include "dialogs/forms/ReplaceForm.h"
#include "model/ConfigProfile.h"

#include <gtest/gtest.h>

namespace {

using Form = CReplaceForm;

// A report of one row of text cells on one page, walked left to right and round again from the first cell
// for all pages; the current page and the selection end at the row's end.
class CScriptedReport : public IReplaceTarget
{
public:
    bool IsDataState() const override { return dataState; }
    bool FindNextMatch(const ReplaceRequest& request) override
    {
        requests.push_back(request);
        // The walk starts at the cell after the current one and tries the current cell last, so a
        // report with a single matching cell can find it again. With no cells the loop does not
        // run and nothing is found.
        for (int step = 1; step <= int(cells.size()); ++step) {
            const int cell = current + step;
            // Only range 0 goes round. With three cells and current at 2, step 1 gives cell 3:
            // range 0 takes it as cell 0, and any other range ends the walk there.
            if (cell >= int(cells.size()) && request.range != 0)
                return false;
            if (cells[size_t(cell % int(cells.size()))].contains(request.findText)) {
                current = cell % int(cells.size());
                return true;
            }
        }
        return false;
    }
    bool MatchCurrentCell(const ReplaceRequest& request) override
    {
        // Unlike the walk, this indexes the current cell directly, so a test must fill cells
        // before the form gets here.
        return cells[size_t(current)].contains(request.findText);
    }
    bool ReplaceInCurrentCell(const ReplaceRequest& request) override
    {
        QString& text = cells[size_t(current)];
        if (!text.contains(request.findText))
            return false;
        text.replace(request.findText, request.replaceText);
        // Counts changed cells, not occurrences: a cell with two matches adds one.
        ++replacements;
        return true;
    }
    ReplacePosition GetPosition() const override
    {
        ReplacePosition position;
        // The report has one row, so the column alone carries the position, and RestorePosition
        // reads back just that.
        position.selection = DocSelection::AtCell(0, current);
        return position;
    }
    void RestorePosition(const ReplacePosition& position) override
    {
        current = position.selection.active.col;
        ++restores;
    }

    bool dataState = true;
    std::vector<QString> cells;
    int current = 0;
    int replacements = 0;
    int restores = 0;
    std::vector<ReplaceRequest> requests;
};

// One opened replace dialog over its own report. The profile is a reference so that several runs
// in a test can share the saved settings, as successive openings of the dialog would.
struct ReplaceRun
{
    explicit ReplaceRun(bool dataState, CConfigProfile& profile) : m_profile(profile)
    {
        // The state must be set before Start, because the form picks its first values by it.
        m_report.dataState = dataState;
        m_form.Start(m_controls);
    }
    void Click(int id) { m_controls.Click(m_form, id); }
    // Writes the text straight into the fake control; the form gets to see it at the next click.
    void Type(int id, const QString& text) { m_controls.m_controls[id].text = text; }
    int Value(int id) const { return m_controls.Value(id); }
    bool Enabled(int id) const { return m_controls.IsEnabled(id); }

    CConfigProfile& m_profile;
    CScriptedReport m_report;
    // Declared after the report and the profile because it is constructed from both.
    CReplaceForm m_form{m_report, m_profile};
    CFakeDialogControls m_controls;
};

class ReplaceFormTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so settings saved in one test do not reach
    // the next.
    CConfigProfile m_profile{QStringLiteral("/nonexistent/zaqSystem.config")};
};

TEST_F(ReplaceFormTest, FirstUseTakesTheDefaultsOfTheDocumentsState)
{
    const struct { bool dataState; int sample, stringCell; bool sampleOn, allPagesOn; } cases[] = {
        {true, 0, 1, false, true},
        {false, 1, 0, true, false},
    };
    for (const auto& c : cases) {
        // The run is not closed, so the first case leaves no saved settings that could replace the
        // defaults expected in the second.
        ReplaceRun run(c.dataState, m_profile);
        EXPECT_EQ(run.Value(Form::kTableStyleId), c.sample) << c.dataState;
        EXPECT_EQ(run.Value(Form::kStringCellsId), c.stringCell);
        EXPECT_EQ(run.Value(Form::kCurrentPageId), 1);
        EXPECT_EQ(run.Value(Form::kAllPagesId), 0);
        EXPECT_EQ(run.Value(Form::kFormulaCellsId), 0);
        EXPECT_EQ(run.Enabled(Form::kTableStyleId), c.sampleOn);
        EXPECT_EQ(run.Enabled(Form::kFormulaCellsId), c.sampleOn);
        EXPECT_EQ(run.Enabled(Form::kAllPagesId), c.allPagesOn);
        EXPECT_FALSE(run.Enabled(Form::kStringCellsId));
        EXPECT_FALSE(run.Enabled(Form::kFormulaInId));
        EXPECT_TRUE(run.Enabled(Form::kSelectionId));
    }
}

TEST_F(ReplaceFormTest, SettingsComeBackOnlyInTheStateTheyWereSavedIn)
{
    {
        ReplaceRun format(false, m_profile);
        // The value is set by hand before the click, since the form is expected to act on the
        // value the control already holds.
        format.m_controls.m_controls[Form::kFormulaCellsId].value = 1;
        format.Click(Form::kFormulaCellsId);
        EXPECT_TRUE(format.Enabled(Form::kFormulaInId));
        format.m_controls.m_controls[Form::kSelectionId].value = 1;
        format.Click(Form::kSelectionId);
        format.m_form.Close(format.m_controls);
    }
    // The profile now holds settings saved in the format state, with the selection as the range.
    // The data state must not take them, so the range is the current page again.
    ReplaceRun data(true, m_profile);
    EXPECT_EQ(data.Value(Form::kCurrentPageId), 1);
    EXPECT_EQ(data.Value(Form::kFormulaCellsId), 0);
    data.m_form.Close(data.m_controls);

    // There is one saved set, tagged with its state, not one for each state. Closing the data
    // dialog replaced the format settings, so even the format state starts from defaults now.
    ReplaceRun formatAgain(false, m_profile);
    EXPECT_EQ(formatAgain.Value(Form::kSelectionId), 0) << "the data state's settings were the last saved";
    EXPECT_EQ(formatAgain.Value(Form::kCurrentPageId), 1);

    // The formula switch: off clears and disables the inner dialog's check.
    formatAgain.m_controls.m_controls[Form::kFormulaCellsId].value = 1;
    formatAgain.Click(Form::kFormulaCellsId);
    formatAgain.m_controls.m_controls[Form::kFormulaInId].value = 1;
    formatAgain.Click(Form::kFormulaInId);
    // The check is stored at the click itself; the dialog has not been closed yet. The default of
    // -1 would show a missing entry.
    EXPECT_EQ(m_profile.GetProfileInt(QStringLiteral("findreplace"), QStringLiteral("FormulaIn"), -1), 1);
    formatAgain.m_controls.m_controls[Form::kFormulaCellsId].value = 0;
    formatAgain.Click(Form::kFormulaCellsId);
    EXPECT_EQ(formatAgain.Value(Form::kFormulaInId), 0);
    EXPECT_FALSE(formatAgain.Enabled(Form::kFormulaInId));
}

TEST_F(ReplaceFormTest, TheHistoryKeepsTenDistinctTrimmedTextsAndComesBack)
{
    {
        ReplaceRun run(true, m_profile);
        // No searched text occurs in this cell, so each search fails, and the texts enter the
        // history all the same.
        run.m_report.cells = {QStringLiteral("x")};
        // Eleven texts go into a history of ten, oldest first, so t1 drops out when t11 arrives
        // and t2 becomes the first.
        for (int text = 1; text <= 11; ++text) {
            run.Type(Form::kFindId, QStringLiteral(" t%1 ").arg(text));
            run.Click(Form::kFindNextId);
        }
        // The same text without the blanks equals the trimmed entry already listed. A second t11
        // would push out t2 and fail the check on the first item.
        run.Type(Form::kFindId, QStringLiteral("t11"));
        run.Click(Form::kFindNextId);
        EXPECT_EQ(run.m_controls.Items(Form::kFindId).size(), 10);
        EXPECT_EQ(run.m_controls.Items(Form::kFindId).first(), QStringLiteral("t2"));
        EXPECT_EQ(run.m_controls.Items(Form::kFindId).last(), QStringLiteral("t11"));
        EXPECT_EQ(run.m_controls.m_messages.Last(), QStringLiteral("查找完毕，未找到匹配的单元"));
        run.m_form.Close(run.m_controls);
    }
    ReplaceRun again(true, m_profile);
    EXPECT_EQ(again.m_controls.Items(Form::kFindId).size(), 10);
    EXPECT_EQ(again.m_controls.Items(Form::kFindId)[0], QStringLiteral("t2"));
    // The reopened dialog also puts the last searched text back into the edit field.
    EXPECT_EQ(again.m_controls.Text(Form::kFindId), QStringLiteral("t11"));
}

TEST_F(ReplaceFormTest, ReplaceAllStopsWhereTheWalkComesBackToAReplacedCell)
{
    ReplaceRun run(true, m_profile);
    run.m_report.cells = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ca")};
    run.m_controls.m_controls[Form::kAllPagesId].value = 1;
    run.Click(Form::kAllPagesId);
    run.Type(Form::kFindId, QStringLiteral("a"));
    // The replacement contains the search text, so a replaced cell matches again and the walk over
    // all pages would never run out of matches. The form has to stop by position: cells 0 and 2
    // change once each, and coming back to a replaced cell ends the run. One pass too many would
    // turn "aa" into "aaaa".
    run.Type(Form::kReplaceId, QStringLiteral("aa"));
    run.Click(Form::kReplaceAllId);
    EXPECT_EQ(run.m_report.cells, (std::vector<QString>{"aa", "b", "caa"}));
    EXPECT_EQ(run.m_report.replacements, 2);
    EXPECT_EQ(run.m_report.current, 0);
    // The position from before the run is put back once, at the end.
    EXPECT_EQ(run.m_report.restores, 1);
    EXPECT_EQ(run.m_controls.m_messages.Texts(), QStringList{QStringLiteral("替换完毕")});
    EXPECT_EQ(run.m_report.requests.back().range, 0);
    EXPECT_TRUE(run.m_report.requests.back().stringCells);

    // A run that replaces nothing has its own message instead of the one for a finished run.
    run.Type(Form::kFindId, QStringLiteral("z"));
    run.Click(Form::kReplaceAllId);
    EXPECT_EQ(run.m_controls.m_messages.Last(), QStringLiteral("没有可以替换的单元"));
}

TEST_F(ReplaceFormTest, ReplaceChangesAMatchingCurrentCellAndMovesOnButRefusesLongTexts)
{
    ReplaceRun run(true, m_profile);
    run.m_report.cells = {QStringLiteral("b"), QStringLiteral("ab"), QStringLiteral("a")};
    run.Type(Form::kFindId, QStringLiteral("a"));
    run.Type(Form::kReplaceId, QStringLiteral("x"));
    run.Click(Form::kReplaceOneId); // the current cell does not match: only the walk
    EXPECT_EQ(run.m_report.replacements, 0);
    EXPECT_EQ(run.m_report.current, 1);
    // The current cell is now 1 with "ab", so this click changes it to "xb" and then walks on to
    // cell 2, the next match.
    run.Click(Form::kReplaceOneId);
    EXPECT_EQ(run.m_report.cells[1], QStringLiteral("xb"));
    EXPECT_EQ(run.m_report.current, 2);
    EXPECT_TRUE(run.m_controls.m_messages.Texts().isEmpty()) << "replace tells nothing when the walk ends";

    // A text of 255 characters is already too long. The refusal comes before any replacing, so
    // cell 2 keeps its "a".
    run.Type(Form::kReplaceId, QString(255, u'y'));
    run.Click(Form::kReplaceOneId);
    EXPECT_EQ(run.m_controls.m_messages.Last(), QStringLiteral("字符超长"));
    EXPECT_EQ(run.m_report.cells[2], QStringLiteral("a"));
    run.Type(Form::kFindId, QString(255, u'a'));
    run.Click(Form::kFindNextId);
    // The long search text is refused as well, which makes the second message. A third would mean
    // that the search had run in spite of the refusal.
    EXPECT_EQ(run.m_controls.m_messages.Texts().size(), 2);
}

TEST_F(ReplaceFormTest, ReplacingRefreshesTheInnerDialogsCheckFromTheProfile)
{
    ReplaceRun run(false, m_profile);
    run.m_report.cells = {QStringLiteral("a")};
    // The entry changes after Start has read it, as happens when the inner formula dialog stores
    // its own check. The click on replace must read the entry again for the outer check to follow.
    m_profile.SetProfileInt(QStringLiteral("findreplace"), QStringLiteral("FormulaIn"), 1);
    run.Type(Form::kFindId, QStringLiteral("a"));
    run.Click(Form::kReplaceOneId);
    EXPECT_EQ(run.Value(Form::kFormulaInId), 1);
}

// --- replacing inside one formula

struct FormulaRun
{
    // The fields are initialised before the form that works on them. The form writes the edited
    // formula back into them at Ok, which is where the tests read it.
    FormulaRun(const QString& formula, const QString& find, const QString& replace, CConfigProfile& profile)
        : m_fields{formula, find, replace}, m_form(m_fields, profile)
    {
        m_form.Start(m_controls);
    }
    TextSpan Selected() const { return m_controls.Selection(CFormulaReplaceForm::kFormulaId); }
    QString Formula() const { return m_controls.Text(CFormulaReplaceForm::kFormulaId); }
    void Click(int id) { m_controls.Click(m_form, id); }

    FormulaReplaceFields m_fields;
    CFormulaReplaceForm m_form;
    CFakeDialogControls m_controls;
};

TEST_F(ReplaceFormTest, TheFormulaIsSearchedWithoutCaseAndTakesTheReplacementAsTyped)
{
    FormulaRun run(QStringLiteral("sum(a1)+\"abc\""), QStringLiteral("A1"), QStringLiteral("B2"), m_profile);
    // The first occurrence is selected by Start, before any click: "a1" begins at offset 4 of
    // "sum(a1)", and the typed "A1" finds it because case is ignored.
    EXPECT_EQ(run.Selected().start, 4);
    EXPECT_EQ(run.Selected().length, 2);
    run.Click(CFormulaReplaceForm::kReplaceOneId);
    EXPECT_EQ(run.Formula(), QStringLiteral("sum(B2)+\"abc\""));
    EXPECT_EQ(run.Selected().length, 0) << "no further occurrence: the caret goes to the start";
    EXPECT_EQ(run.Selected().start, 0);
    EXPECT_EQ(run.m_form.Ok(run.m_controls), DialogResult::kOk);
    EXPECT_EQ(run.m_fields.formula, QStringLiteral("sum(B2)+\"abc\""));

    FormulaRun all(QStringLiteral("a1+A1*b1"), QStringLiteral("A1"), QStringLiteral("c3"), m_profile);
    // Start has selected the "a1" at 0, so the next occurrence is the "A1" at 3.
    all.Click(CFormulaReplaceForm::kFindNextId);
    EXPECT_EQ(all.Selected().start, 3);
    all.Click(CFormulaReplaceForm::kReplaceAllId);
    // Replace all also takes the occurrence in front of the selection; going on from offset 3 only
    // would leave the first "a1". The "b1" stays, as it does not match.
    EXPECT_EQ(all.Formula(), QStringLiteral("c3+c3*b1"));
}

TEST_F(ReplaceFormTest, ALongFormulaIsRefusedAndTheCheckWritesTheSetting)
{
    // 5999 characters are the longest formula accepted. One more makes Ok return no result, so the
    // dialog would stay open.
    FormulaRun run(QString(5999, u'1'), QStringLiteral("A"), QString(), m_profile);
    EXPECT_EQ(run.m_form.Ok(run.m_controls), DialogResult::kOk);
    run.m_controls.SetText(CFormulaReplaceForm::kFormulaId, QString(6000, u'1'));
    EXPECT_FALSE(run.m_form.Ok(run.m_controls));
    EXPECT_EQ(run.m_controls.m_messages.Last(), QStringLiteral("字符超长"));

    const QString section = QStringLiteral("findreplace"), entry = QStringLiteral("FormulaIn");
    run.m_controls.m_controls[CFormulaReplaceForm::kDontShowId].value = 1;
    run.Click(CFormulaReplaceForm::kDontShowId);
    // The check means the opposite of the setting: checked stores 0 and cleared stores 1. The
    // default of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(m_profile.GetProfileInt(section, entry, -1), 0);
    run.m_controls.m_controls[CFormulaReplaceForm::kDontShowId].value = 0;
    run.Click(CFormulaReplaceForm::kDontShowId);
    EXPECT_EQ(m_profile.GetProfileInt(section, entry, -1), 1);
}

} // namespace
