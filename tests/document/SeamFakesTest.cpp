/*
 * Checks the fakes that other tests rely on: scripted dialogs, the in-memory report model with its
 * view, and the main frame. The dialog tests fix one rule: a request without a usable answer gives
 * an empty optional, just as Cancel does. The last test checks that the view state survives being
 * packed into words and read back.
 */
#include "tests/fakes/FakeDialogs.h"
#include "tests/fakes/FakeMainFrameHost.h"
#include "tests/fakes/FakeReportView.h"
#include "tests/fakes/FakeReportViewModel.h"

#include "model/GlobalServices.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogSeam, ADialogNobodyAnswersIsCancelled)
{
    CNoDocDialogs document;
    EXPECT_FALSE(document.AskFormatPassword({}).has_value());
    CNoAppDialogs application;
    EXPECT_FALSE(application.ChooseFile({}).has_value());
    EXPECT_FALSE(GlobalServices().GetAppDialogs()->ChooseFile({}).has_value());
}

TEST(DialogSeam, TheFakeRecordsRequestsAndAnswersWhatWasScripted)
{
    CFakeDocDialogs dialogs;
    // Answers are used up in the order they were scripted: the first call gets the text, the
    // second the cancel, and the third finds none left.
    dialogs.Script("AskFormatPassword", QStringLiteral("ab"));
    dialogs.ScriptCancel("AskFormatPassword");

    EXPECT_EQ(dialogs.AskFormatPassword({QStringLiteral("caption"), QStringLiteral("prompt")}), QStringLiteral("ab"));
    EXPECT_FALSE(dialogs.AskFormatPassword({}).has_value());
    EXPECT_FALSE(dialogs.AskFormatPassword({}).has_value()) << "nothing scripted is Cancel";

    // The unscripted call is recorded too, hence 3, and index 0 is the first request made.
    ASSERT_EQ(dialogs.CallNames().size(), 3);
    EXPECT_EQ(dialogs.RequestOf<FormatPasswordRequest>(0).prompt, QStringLiteral("prompt"));
}

TEST(DialogSeam, AScriptedResultOfTheWrongTypeIsCancel)
{
    CFakeAppDialogs dialogs;
    // The script takes a value of another type without complaint; the mismatch shows only when the
    // dialog is called and gives an empty optional.
    dialogs.Script("ChooseFile", 42);
    EXPECT_FALSE(dialogs.ChooseFile({}).has_value());
}

TEST(SeamFakes, TheModelUpdatesItsViewsAndStoresInput)
{
    CFakeReportViewModel model;
    CFakeReportView view;
    model.views << &view;
    model.UpdateAllViews(nullptr);
    EXPECT_EQ(view.calls, QStringList{QStringLiteral("OnUpdate 0")});

    // The value goes to the selected cell, and positions are 0-based: the same pair (2, 1) reads
    // it back.
    model.selection = DocSelection::AtCell(2, 1);
    model.currentPage = 1;
    EXPECT_EQ(model.SetCurrentCellValue(QStringLiteral("12.5"), 1), 1);
    double value = 0;
    EXPECT_TRUE(model.GetNumericCellValue(2, 1, value));
    EXPECT_EQ(value, 12.5);

    // Five records stand where the format has one line, which adds 5 - 1 = 4 rows: 54 expanded
    // rows go with 50 format rows.
    model.varArea = {VarAreaInfo::Rows, 5, 9, 2};
    int rows = 0, cols = 0;
    EXPECT_EQ(model.GetExpandedTableSize(rows, cols), 4);
    EXPECT_EQ(rows, 54);
    EXPECT_EQ(model.GetRowHeight(3), 15);
    EXPECT_EQ(model.GetPaletteColor(14), MakeRgb(255, 0, 0));
    EXPECT_EQ(model.GetPaletteColor(16), MakeRgb(0, 0, 0));
}

TEST(SeamFakes, TheMainFrameKeepsItsBoxesAndBars)
{
    CFakeMainFrameHost frame;
    {
        // The cursor raises the depth while it lives, so the inner block is what brings the count
        // back to 0.
        CWaitCursor wait(frame);
        EXPECT_EQ(frame.waitDepth, 1);
    }
    EXPECT_EQ(frame.waitDepth, 0);
    frame.SetNameBoxText(QStringLiteral("A1@1"));
    EXPECT_EQ(frame.nameBox, QStringLiteral("A1@1"));
    frame.ShowControlBar(IMainFrameHost::FormatBar, false);
    EXPECT_FALSE(frame.IsControlBarVisible(IMainFrameHost::FormatBar));
}

TEST(ReportViewState, FourWordsRoundTrip)
{
    ReportViewState state;
    state.columnHeaderHeight = 21;
    state.rowHeaderWidth = 42;
    state.gridColor = MakeRgb(1, 2, 3);
    state.flags = 5;
    state.zoom = 2.0f;
    const ReportViewState back = ReportViewState::FromWords(state.ToWords());
    EXPECT_EQ(back.columnHeaderHeight, 21);
    EXPECT_EQ(back.rowHeaderWidth, 42);
    EXPECT_EQ(back.gridColor, MakeRgb(1, 2, 3));
    // Red 1 sits in the lowest byte, green 2 above it and blue 3 on top, which gives 0x030201.
    EXPECT_EQ(state.ToWords()[1], 0x030201u) << "the file keeps blue in the high byte";
    EXPECT_EQ(back.flags, 5);
    EXPECT_EQ(back.zoom, 2.0f);
}

} // namespace
