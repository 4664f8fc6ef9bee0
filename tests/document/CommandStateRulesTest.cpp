// The enabled and check rules of the document's editing commands, as one table over every id they name, and
// the state they read from a document on a real table.
#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "document/CommandRoute.h"
#include "document/CommandStateRules.h"
#include "document/ZaqsDoc.h"
#include "model/AreaPropertyOp.h"
#include "model/Table.h"
#include "tests/document/DocumentRoadFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace Id = CommandId;

// Flattens the rule table into one list of ids, so a rule added later is covered by the tests
// without naming it here. An unexpected id then fails the exact set comparisons.
std::vector<int> EveryRuleId()
{
    std::vector<int> ids;
    for (const CommandStateRule& rule : CCommandStateRules::Rules())
        ids.insert(ids.end(), rule.ids.begin(), rule.ids.end());
    return ids;
}

// The ids the rules enable in `state`.
std::set<int> Enabled(const DocCommandState& state)
{
    std::set<int> enabled;
    for (int id : EveryRuleId()) {
        // Each item starts disabled, so an id gets into the set only if its rule enables it.
        CCmdUI ui(id, false);
        EXPECT_TRUE(CCommandStateRules::Apply(state, ui)) << id;
        if (ui.IsEnabled())
            enabled.insert(id);
    }
    return enabled;
}

// Starts the check at -1, a value the tests do not expect, so a result of 0 must have been set by
// the rule and is not just the starting value.
int CheckOf(const DocCommandState& state, int id)
{
    CCmdUI ui(id, false, -1);
    EXPECT_TRUE(CCommandStateRules::Apply(state, ui)) << id;
    return ui.Check();
}

// A report with a table and nothing else in it; the tests change single fields from here.
DocCommandState Plain(bool dataState)
{
    DocCommandState state;
    state.hasTable = true;
    state.dataState = dataState;
    return state;
}

// Enabled in data state as well as in format state.
const std::set<int> kAlways = {Id::FillDown,    Id::FillLeft,    Id::FillRight,    Id::FillUp,     Id::FormatLock,
                               Id::EditReplace, Id::FormulaList, Id::AutoSumDown, Id::AutoSumRight, Id::AutoSumBoth};
// Added to kAlways in data state for a plain report.
const std::set<int> kDataPlain = {Id::AppendPages, Id::SwapPages, Id::InsertPages, Id::DeletePages, Id::SortPages,
                                  Id::DrawTickLines, Id::Locate, Id::DataCollection, Id::Find,
                                  Id::TableConsolidation, Id::Pivot, Id::SavePageAs, Id::InsertChartFromArea};
// Added to kAlways in format state for a plain report. The row and column commands are here
// without condition, while in data state they depend on the variable area.
const std::set<int> kFormatPlain = {
    Id::SetKeyword,    Id::AlignCenter,    Id::AlignLeft,        Id::AlignRight,   Id::EditAuditFormulas,
    Id::EditRoundingFormulas, Id::RowHeight, Id::ApplyFormat,    Id::CustomTemplate, Id::CellStyle,
    Id::ReportTemplate, Id::ColumnWidth,   Id::CommonReports,    Id::FormatReadOnly, Id::ReadOnlyEditableCells,
    Id::SetVarArea,    Id::AppendColumns,  Id::AppendRows,       Id::InsertRows,   Id::InsertColumns,
    Id::DeleteColumns, Id::DeleteRows,     Id::SwapColumns,      Id::SwapRows,     Id::CombineCells,
    Id::DrawAreaLines, Id::CurrencyStyle,  Id::PercentStyle,     Id::ThousandsStyle, Id::Bold,
    Id::Italic,        Id::Underline};

// Takes the first set by value so that the shared constants are not changed.
std::set<int> Union(std::set<int> a, const std::set<int>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

// Compares whole sets, so a command enabled in the wrong state fails just as a missing one does.
TEST(CommandStateRulesTest, PlainReportsEnableExactlyTheirStatesCommands)
{
    EXPECT_EQ(Enabled(Plain(true)), Union(kAlways, kDataPlain));
    EXPECT_EQ(Enabled(Plain(false)), Union(kAlways, kFormatPlain));

    // Everything the report holds switches on the commands that ask for it.
    DocCommandState full = Plain(true);
    full.keywordPlaced = full.tickLines = full.roundingFormulas = full.auditFormulas = true;
    full.formatPassword = full.reportFileIsRep = true;
    full.varKind = 1;
    // The row commands are not in this list although a variable area is set: varKind alone does
    // not enable them, since the current row must also lie in a used line.
    const std::set<int> fullExtra = {Id::InputKeywords, Id::DeleteTickLines, Id::RoundingCheck, Id::AuditCheck,
                                     Id::FormatUnlock, Id::FilePassword, Id::KeywordOffset, Id::SortVarArea};
    std::set<int> expected = Union(Union(kAlways, kDataPlain), fullExtra);
    // With a format password in place the lock gives way to FormatUnlock, so the two are not
    // enabled together.
    expected.erase(Id::FormatLock);
    EXPECT_EQ(Enabled(full), expected);
}

// In data state, lines can be changed only inside the used part of the variable area, and only in
// the direction in which it repeats.
TEST(CommandStateRulesTest, DataStateLineCommandsFollowTheUsedLinesOfTheVariableArea)
{
    // A row variable area whose used 3 lines start at 0-based row 4.
    DocCommandState state = Plain(true);
    state.varKind = 1;
    state.varStart = 4;
    state.usedLines = 3;
    // Start 4 with 3 used lines covers rows 4, 5 and 6. The loop goes two rows past each end, so
    // rows 3 and 7 catch a bound that is off by one.
    for (int row = 2; row <= 8; ++row) {
        state.currentRow = row;
        const std::set<int> enabled = Enabled(state);
        const bool inside = row >= 4 && row <= 6;
        for (int id : {Id::InsertRows, Id::AppendRows, Id::DeleteRows, Id::SwapRows})
            EXPECT_EQ(enabled.count(id) == 1, inside) << id << " row " << row;
        // A row area enables no column command, on any row.
        for (int id : {Id::InsertColumns, Id::AppendColumns, Id::DeleteColumns, Id::SwapColumns})
            EXPECT_EQ(enabled.count(id), 0u) << id;
    }
}

// Each entry of `locked` switches off its own group of commands. The neighbours are checked too,
// so that a lock that reaches too far is noticed.
TEST(CommandStateRulesTest, LockedOperationsDisableTheirFormatCommandsOnly)
{
    DocCommandState state = Plain(false);
    state.locked[3] = true; // add row
    std::set<int> enabled = Enabled(state);
    EXPECT_EQ(enabled.count(Id::InsertRows), 0u);
    EXPECT_EQ(enabled.count(Id::AppendRows), 0u);
    // Inserting and appending rows share one lock; swapping and deleting are not held by it.
    EXPECT_EQ(enabled.count(Id::SwapRows), 1u);
    EXPECT_EQ(enabled.count(Id::DeleteRows), 1u);

    // Starts from a fresh state so that the lock set above does not carry over.
    state = Plain(false);
    state.keywordPlaced = true;
    // Checked before locking, to show that the placed keyword enables the command and that the
    // lock alone takes it away.
    EXPECT_EQ(Enabled(state).count(Id::CancelKeyword), 1u);
    state.locked[2] = true; // edit keyword
    enabled = Enabled(state);
    EXPECT_EQ(enabled.count(Id::SetKeyword), 0u);
    EXPECT_EQ(enabled.count(Id::CancelKeyword), 0u);
    EXPECT_EQ(enabled.count(Id::KeywordOffset), 1u); // the offset holds in either state

    state = Plain(false);
    state.locked[1] = true; // modify cell attributes
    enabled = Enabled(state);
    for (int id : {Id::Bold, Id::AlignCenter, Id::CombineCells, Id::DrawAreaLines, Id::CurrencyStyle})
        EXPECT_EQ(enabled.count(id), 0u) << id;
}

// The check marks come from the current cell and do not depend on whether the command is enabled,
// so a data-state user still sees the cell's style on disabled buttons.
TEST(CommandStateRulesTest, ChecksFollowTheCurrentCellInEitherState)
{
    struct Case
    {
        int fontStyle;
        int alignment;
        int bold, italic, underline, centre, left, right;
    };
    // The font style numbers name combinations and are not a bit mask: 3 is underline alone, 4 is
    // bold with italic, 6 is italic with underline, 7 is all three. Alignment 1 is left, 2 centre
    // and 3 right, while 0 checks none of them.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 1, 0}, {4, 2, 1, 1, 0, 1, 0, 0},
        {6, 3, 0, 1, 1, 0, 0, 1}, {7, 2, 1, 1, 1, 1, 0, 0}, {3, 0, 0, 0, 1, 0, 0, 0},
    };
    for (bool dataState : {true, false}) {
        for (const Case& c : cases) {
            DocCommandState state = Plain(dataState);
            state.fontStyle = c.fontStyle;
            state.alignment = c.alignment;
            EXPECT_EQ(CheckOf(state, Id::Bold), c.bold) << c.fontStyle;
            EXPECT_EQ(CheckOf(state, Id::Italic), c.italic) << c.fontStyle;
            EXPECT_EQ(CheckOf(state, Id::Underline), c.underline) << c.fontStyle;
            EXPECT_EQ(CheckOf(state, Id::AlignCenter), c.centre);
            EXPECT_EQ(CheckOf(state, Id::AlignLeft), c.left);
            EXPECT_EQ(CheckOf(state, Id::AlignRight), c.right);
        }
        DocCommandState state = Plain(dataState);
        state.currency = state.percent = true;
        EXPECT_EQ(CheckOf(state, Id::CurrencyStyle), 1);
        EXPECT_EQ(CheckOf(state, Id::PercentStyle), 1);
        EXPECT_EQ(CheckOf(state, Id::ThousandsStyle), 0);
        // In data state the toggles are disabled all the same.
        EXPECT_EQ(Enabled(state).count(Id::Bold), dataState ? 0u : 1u);
    }
}

// Apply returns whether the id has a rule, not whether it changed something. Without a table it
// still returns true but leaves the enabled state and the check alone, so an item that was enabled
// and checked stays so.
TEST(CommandStateRulesTest, WithoutATableACommandKeepsHowItLooks)
{
    const DocCommandState none;
    for (int id : EveryRuleId()) {
        CCmdUI ui(id, true, 1);
        EXPECT_TRUE(CCommandStateRules::Apply(none, ui));
        EXPECT_FALSE(ui.EnableChanged()) << id;
        EXPECT_FALSE(ui.CheckChanged()) << id;
    }
    // FileSave is not in the rule table, so the answer is false even with a table present.
    CCmdUI other(Id::FileSave);
    EXPECT_FALSE(CCommandStateRules::Apply(Plain(true), other));
}

using CommandStateDocTest = DocumentRoadTest;

// Follows the whole way from a real document: Read gathers the state from its table and selection,
// and a route with the document as its one target applies the rules to it.
TEST_F(CommandStateDocTest, TheDocumentAnswersTheRulesFromItsTable)
{
    CZaqsDoc* document = m_pShell->NewDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->CmdSetTableSize(10, 4), 1);
    ASSERT_EQ(document->CmdSetVarArea(1, 3, 3), 1); // rows 3 to 5 repeat
    // Style 5 is bold with underline, which is why Italic alone of the three comes back unchecked
    // below.
    int bold = 5;
    // The table counts rows and columns from 1, so B2 is 2, 2 here, while the selection below
    // counts from 0 and names the same cell 1, 1.
    const CellRange b2{{0, 2, 2}, {0, 2, 2}};
    ASSERT_EQ(AreaPropertyOp(*document->GetTable(), 1, AreaProperty::kFontStyle, bold, b2), 0);
    DocSelection selection;
    selection.active = selection.start = selection.end = {1, 1};
    document->SetSelection(selection);

    const DocCommandState state = CCommandStateRules::Read(*document);
    EXPECT_TRUE(state.hasTable);
    EXPECT_FALSE(state.dataState);
    EXPECT_EQ(state.varKind, 1);
    // The area was set from row 3 counted from 1, and the state holds the 0-based row 2.
    EXPECT_EQ(state.varStart, 2);
    EXPECT_EQ(state.fontStyle, 5);
    EXPECT_FALSE(state.keywordPlaced);
    EXPECT_TRUE(state.reportFileIsRep); // a new report is a report file of its own

    const CCommandRoute route({document});
    // Starts disabled and unchecked, so a true or a 1 must come from the document's rule.
    auto look = [&route](int id) {
        CCmdUI ui(id, false, 0);
        route.Update(ui);
        return std::pair{ui.IsEnabled(), ui.Check()};
    };
    EXPECT_EQ(look(Id::Bold), (std::pair{true, 1}));
    EXPECT_EQ(look(Id::Underline), (std::pair{true, 1}));
    EXPECT_EQ(look(Id::Italic), (std::pair{true, 0}));
    // The report already has a variable area, so it can be cancelled but not set a second time.
    EXPECT_EQ(look(Id::SetVarArea).first, false);
    EXPECT_EQ(look(Id::CancelVarArea).first, true);
    // A data-state command, and this new report is in format state.
    EXPECT_EQ(look(Id::InsertPages).first, false);
    EXPECT_EQ(look(Id::FilePassword).first, true);
}
