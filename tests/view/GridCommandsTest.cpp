// The report view's own commands, run through its command table with scripted dialogs.
#include "tests/fakes/FakeDialogs.h"
#include "tests/view/ViewTestSupport.h"
#include "document/CmdUI.h"
#include "document/CommandIds.h"
#include "document/GridPalette.h"
#include "model/GlobalServices.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Fixture for driving the view through its command table. SetUp puts a scripted fake in place of
// the application dialogs and renders once; a test then scripts an answer, runs a command id and
// reads both the request the dialog got and the state left in view and model.
class GridCommandsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The unique_ptr hands the fake over to the service scope; this pointer only borrows it.
        m_pDialogs = &m_services.UseAppDialogs(std::make_unique<CFakeAppDialogs>());
        Render();
    }

    void Run(int id)
    {
        const CCommandTable::Entry* entry = m_view->GetCommandTable().Find(id);
        // A missing entry or handler fails here, but ASSERT leaves only Run: the calling test goes
        // on.
        ASSERT_TRUE(entry && entry->handler) << id;
        entry->handler();
    }
    bool IsEnabled(int id)
    {
        CCmdUI ui(id, true, 0, QString());
        // The entry is used unchecked, so the id must be one the table holds.
        m_view->GetCommandTable().Find(id)->update(ui);
        return ui.IsEnabled();
    }

    ServiceScope m_services;
    CFakeAppDialogs* m_pDialogs = nullptr;
};

TEST_F(GridCommandsTest, ZoomShowsThePercentAndResizesRowsAndHeaders)
{
    m_pDialogs->Script("AskZoom", ZoomFields{150});
    Run(CommandId::Zoom);
    EXPECT_EQ(m_pDialogs->RequestOf<ZoomFields>(0).percent, 100);
    // 100 percent is a factor of 1.4, so 150 percent is 2.1. A row of 15 points comes just under
    // 31.5 in float and gives 31 pixels; the header's 30 give 63.
    EXPECT_EQ(m_view->Geometry().Rows().Pixels(0), 31);
    EXPECT_EQ(m_view->RowHeaderWidth(), 63);
    EXPECT_EQ(m_model.modifiedMarks, 1);

    m_pDialogs->Script("AskZoom", ZoomFields{100});
    Run(CommandId::Zoom);
    EXPECT_EQ(m_pDialogs->RequestOf<ZoomFields>(1).percent, 150);
    EXPECT_EQ(m_view->Geometry().Rows().Pixels(0), 21);
    EXPECT_EQ(m_view->RowHeaderWidth(), 42);

    m_pDialogs->ScriptCancel("AskZoom");
    Run(CommandId::Zoom);
    EXPECT_EQ(m_model.modifiedMarks, 2);
}

TEST_F(GridCommandsTest, DisplayStyleHidesHeadersAndSetsTheGridColourOfEveryView)
{
    DisplayStyleFields style;
    style.hideRowHeaders = 1;
    style.standardColors = 1;
    style.gridColor = 1; // blue
    m_pDialogs->Script("AskDisplayStyle", style);
    Run(CommandId::DisplayStyle);
    const DisplayStyleFields shown = m_pDialogs->RequestOf<DisplayStyleFields>(0);
    EXPECT_EQ(shown.gridColor, GridPaletteIndex(MakeRgb(192, 192, 192)));
    EXPECT_EQ(shown.hideRowHeaders, 0);
    EXPECT_EQ(m_model.viewState.rowHeaderWidth, 0);
    EXPECT_EQ(m_model.viewState.columnHeaderHeight, 21);
    EXPECT_EQ(m_model.viewState.flags & 1, 1);
    EXPECT_EQ(m_model.viewState.gridColor, MakeRgb(0, 0, 255));
    EXPECT_EQ(m_view->RowHeaderWidth(), 0);

    // Another view of the report follows at its next update.
    CZaqsView other(m_model, &m_mainFrame);
    // This view shares the model and the frame with the first one and is not told of the change
    // directly; it picks up the stored view state here.
    other.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(other.m_gridColour, MakeRgb(0, 0, 255));
    EXPECT_EQ(other.m_nViewFlags & 1, 1);
}

TEST_F(GridCommandsTest, TableSizeAppliesWhatTheDocumentAcceptsAndKeepsTheCountsWhenRefused)
{
    EXPECT_TRUE(IsEnabled(CommandId::TableSize));
    m_view->SetFirstVisibleRow(40);
    m_model.selection = DocSelection::AtCell(45, 3);
    m_pDialogs->Script("AskTableSize", TableSizeFields{20, 5});
    Run(CommandId::TableSize);
    EXPECT_EQ(m_pDialogs->RequestOf<TableSizeFields>(0).rows, 50);
    EXPECT_EQ(m_view->m_nRowCount, 20);
    // Row 40 is gone from a table of 20 rows, so the first visible row falls back to the last
    // index, 19, and the selection from row 45 returns to the first cell.
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 19);
    EXPECT_EQ(m_model.selection, DocSelection::AtCell(0, 0));

    m_model.refuseTableSize = true;
    EXPECT_FALSE(m_view->ApplyTableSize(30, 9));
    EXPECT_EQ(m_view->m_nRowCount, 20);
    EXPECT_EQ(m_view->m_nColumnCount, 5);

    m_model.dataState = true;
    EXPECT_FALSE(IsEnabled(CommandId::TableSize));
}

TEST_F(GridCommandsTest, PageKeysStepThroughTheDataPagesWithinTheCount)
{
    m_model.dataState = true;
    m_model.pageCount = 3;
    struct Case
    {
        int from;
        int command;
        int expected;
    };
    // The second and fourth cases start at the last and first page and must stay there: the step
    // is clamped, it does not wrap around.
    for (const Case& c : {Case{1, CZaqsView::kNextTablePage, 2}, Case{3, CZaqsView::kNextTablePage, 3},
                          Case{2, CZaqsView::kPreviousTablePage, 1}, Case{1, CZaqsView::kPreviousTablePage, 1}}) {
        m_model.currentPage = c.from;
        Run(c.command);
        EXPECT_EQ(m_model.currentPage, c.expected) << c.from << " " << c.command;
    }
    EXPECT_EQ(m_mainFrame.nameBox, QStringLiteral("A1@1"));
    m_model.dataState = false;
    m_model.currentPage = 0;
    m_model.frameCalls.clear();
    Run(CZaqsView::kNextTablePage);
    // In format state there are no data pages to step through, so the command must not reach the
    // frame. The list was cleared because the runs above may have filled it.
    EXPECT_TRUE(m_model.frameCalls.isEmpty());
}

TEST_F(GridCommandsTest, SelectAllCommandSelectsTheExpandedTable)
{
    UseDataStateWithVarArea();
    Run(CommandId::SelectAll);
    // The 50 format rows include one that repeats 5 times, which makes 54 expanded rows; the last
    // index is 53, hidden repeats included.
    EXPECT_EQ(m_model.selection.Rect(), (CellRect{0, 0, 53, 6}));
    EXPECT_EQ(m_mainFrame.nameBox, QStringLiteral("A1:G54@1"));
}

TEST_F(GridCommandsTest, ForcedBreakTogglesBeforeTheSelectionAndShowsTheBreaks)
{
    const auto forcedRows = [this] {
        QList<int> rows;
        // A slot with row -1 holds no row break, so only rows from 0 up count.
        for (const CellPos& slot : m_model.pageBreaks.forced)
            if (slot.row >= 0)
                rows << slot.row;
        return rows;
    };
    m_model.selection = DocSelection::AtCell(0, 0);
    Run(CommandId::ForcePageBreak);
    EXPECT_TRUE(m_model.pageBreaks.shown);
    // Nothing lies before the first cell, so no break is stored, yet the display of breaks is
    // still switched on.
    EXPECT_TRUE(forcedRows().isEmpty());

    m_model.selection = DocSelection::AtCell(10, 0);
    Run(CommandId::ForcePageBreak);
    // A break is stored under the row it follows: with row 10 selected, that is row 9.
    EXPECT_EQ(forcedRows(), QList<int>{9});
    EXPECT_TRUE(m_view->CheckForcedPageBreaks());
    EXPECT_EQ(m_model.modifiedMarks, 2);
    // The break after row 9 cuts the 50 rows, which fit one A4 page, into two printed pages.
    EXPECT_EQ(m_view->Paginate(), 2);

    Run(CommandId::ForcePageBreak);
    EXPECT_TRUE(forcedRows().isEmpty());
    EXPECT_FALSE(m_view->CheckForcedPageBreaks());
    EXPECT_EQ(m_view->Paginate(), 1);

    m_model.selection = DocSelection::AtCell(20, 3);
    Run(CommandId::ForcePageBreak);
    Run(CommandId::ClearPageBreaks);
    for (const CellPos& slot : m_model.pageBreaks.forced)
        EXPECT_EQ(slot, (CellPos{-1, -1}));

    Run(CommandId::ShowPageBreaks);
    EXPECT_FALSE(m_model.pageBreaks.shown);
    Run(CommandId::ShowPageBreaks);
    EXPECT_TRUE(m_model.pageBreaks.shown);
}

TEST_F(GridCommandsTest, ExportsGoBesideTheReportKeepingItsCaseOrAskForAName)
{
    struct Case
    {
        const char* report;
        const char* extension;
        const char* target;
        bool asks;
    };
    for (const Case& c : {Case{"/data/Monthly.REP", ".xml", "/data/Monthly.xml", false},
                          Case{"/data/q1.rep", ".htm", "/data/q1.htm", false},
                          Case{"/data/Sales.dat", ".xml", "/data/Sales.xml", true}}) {
        const CZaqsView::ExportTarget target =
            CZaqsView::ExportTargetOf(QString::fromUtf8(c.report), QString::fromUtf8(c.extension));
        EXPECT_EQ(target.path, QString::fromUtf8(c.target)) << c.report;
        EXPECT_EQ(target.askName, c.asks) << c.report;
    }

    // A report never saved exports nothing and asks for no name.
    Run(CommandId::ExportXml);
    // Run calls the handler without asking its update function, so the handler itself has to stop
    // when the report has no path.
    EXPECT_TRUE(m_pDialogs->Calls().empty());
    EXPECT_FALSE(IsEnabled(CommandId::ExportHtml));
}

} // namespace

TEST_F(GridCommandsTest, PrintAtOnceTakesTheReportsStoredCopiesAndRangeButNotItsOutput)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    m_model.rows = 60; // two printed pages
    QTemporaryDir folder;
    QPrinter& printer = m_view->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto pagesPrinted = [&](const StoredPrintChoices& stored) {
        m_model.storedPrintChoices = stored;
        // The copies are part of the name, so the runs with 3 and 4 copies write direct3.pdf and
        // direct4.pdf.
        const QString target = folder.filePath(QStringLiteral("direct%1.pdf").arg(stored.copies));
        printer.setOutputFileName(target);
        Run(CommandId::FilePrintDirect);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {target});
        info.waitForFinished(30000);
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
        // No page count in the output, as when pdfinfo fails, gives -1, which matches no
        // expectation.
        return pages.hasMatch() ? pages.captured(1).toInt() : -1;
    };
    EXPECT_EQ(pagesPrinted({}), 2) << "no stored choices: one copy of every page";
    // Three copies of both pages make 6; below, the range 2 to 9 shrinks to page 2 alone, and four
    // copies of it make 4.
    EXPECT_EQ(pagesPrinted({0, 0, 3, true}), 6);
    EXPECT_EQ(pagesPrinted({2, 9, 4, false}), 4) << "the range's end is cut to the last page";
}
