// Charts in the report view on the real frame: Ctrl+F2 makes a chart from the selected cells and edits it over
// the sheet with the chart menu, a press on the sheet ends the editing, and the object commands change the
// selected chart.
#include "app/MainFrame.h"
#include "app/MenuTable.h"
#include "app/ReportWindow.h"
#include "app/WindowedSession.h"
#include "charts/PicWnd.h"
#include "document/GraphItem.h"
#include "document/MulDiv.h"
#include "document/CommandIds.h"
#include "model/AreaPropertyOp.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "tests/dialogs/WidgetTestSupport.h"
#include "tests/fakes/FakeDialogs.h"
#include "view/ViewChartEdit.h"
#include "view/ZaqsView.h"

#include <QApplication>
#include <QMenu>
#include <QClipboard>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives a real frame and document through their commands and mouse handlers and checks the
// charts, selection, clipboard and menus that result. The fixture opens a session, switches the
// document to the data state and installs scripted dialogs, so each command that asks something
// finds its answer prepared. Most tests start with InsertChart, which leaves the new chart
// selected and being edited; they call LeaveChartEdit before working on the chart as an item. The
// helpers further down open context menus and read or set cell properties. Selections count rows
// and columns from 0, the property helpers from 1.
class ChartEditInViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        m_pSession = std::make_unique<CWindowedSession>();
        Frame().resize(1000, 700);
        Frame().show();
        m_pDocument = dynamic_cast<CZaqsDoc*>(m_pSession->Open(QString()));
        ASSERT_NE(m_pDocument, nullptr);
        ASSERT_NE(m_pDocument->SwitchToDataState(false), 0) << "charts live on data pages";
        QApplication::processEvents();
        auto dialogs = std::make_unique<CFakeAppDialogs>();
        // The services own the dialogs after the move; this plain pointer stays behind for
        // scripting answers and reading requests, and must not be used once TearDown has replaced
        // them.
        m_pDialogs = dialogs.get();
        GlobalServices().SetAppDialogs(std::move(dialogs));
    }
    void TearDown() override
    {
        GlobalServices().SetAppDialogs(nullptr);
        m_pSession.reset();
    }
    CMainFrame& Frame() { return m_pSession->Frame(); }
    // Looks the view up through the active report window on each call, so it works only after
    // SetUp has opened the document.
    CZaqsView& View() { return *Frame().ActiveReportWindow()->View(); }
    // Ctrl+F2 over A1:D4 with the dialog confirmed.
    CGraphItem* InsertChart()
    {
        DocSelection selection = DocSelection::AtCell(0, 0);
        // Both ends belong to the selection: (0, 0) to (3, 3) is four rows by four columns.
        selection.end = CellPos{3, 3};
        m_pDocument->SetSelection(selection);
        AreaChartFields fields;
        fields.area = CellArea{0, 0, 3, 3};
        fields.name = QStringLiteral("GRAPH_0");
        // The answer must be scripted before the command runs, because the command asks for it
        // while it executes.
        m_pDialogs->Script("AskAreaChart", fields);
        if (!Frame().ExecuteCommand(CViewChartEdit::kInsertChart))
            return nullptr;
        // The chart is found through the selection, which relies on the command selecting what it
        // inserted. An index below 0 means that nothing is selected and gives a null pointer,
        // which the tests check first.
        const int index = m_pDocument->GetSelectedItem();
        return index < 0 ? nullptr : dynamic_cast<CGraphItem*>(m_pDocument->Items()[size_t(index)].get());
    }

    std::unique_ptr<CWindowedSession> m_pSession;
    CZaqsDoc* m_pDocument = nullptr;
    CFakeAppDialogs* m_pDialogs = nullptr;
};

} // namespace

TEST_F(ChartEditInViewTest, ANewChartIsEditedOverTheSheetUntilAPressOnTheCells)
{
    CGraphItem* chart = InsertChart();
    ASSERT_NE(chart, nullptr);
    const QSize onView = View().ItemRectToView(chart->GetRect()).size();
    EXPECT_NEAR(onView.width(), 300, 1) << "the new chart's frame";
    EXPECT_NEAR(onView.height(), 200, 1);
    ASSERT_TRUE(View().IsEditingChart());
    EXPECT_EQ(Frame().CurrentMenu(), CMenuTable::kChartEditMenu);
    CPicWnd& window = View().ChartEdit()->ChartWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), View().ItemRectToView(chart->GetRect()));
    EXPECT_EQ(View().ChartWindowTarget(), &window);
    ASSERT_TRUE(Frame().ExecuteCommand(33016)) << "the chart menu's types reach the chart window";
    EXPECT_EQ(chart->settings.ChartType(), 2);

    // The window is moved away from the item's old place, so the last check can tell a rectangle
    // written back to the item from one that was never changed.
    window.move(window.pos() + QPoint(30, 20));
    // Two pixels past both headers is inside the first visible cell, so the press counts as one on
    // the sheet and not on a header.
    View().OnLButtonDown(CZaqsView::LeftButtonFlag, QPoint(View().RowHeaderWidth() + 2, View().ColumnHeaderHeight() + 2));
    EXPECT_FALSE(View().IsEditingChart());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Frame().CurrentMenu(), CMenuTable::kReportMenu);
    EXPECT_EQ(View().ItemRectToView(chart->GetRect()), window.geometry()) << "the item took the window's place";
}

TEST_F(ChartEditInViewTest, TheObjectCommandsChangeTheSelectedChart)
{
    CGraphItem* first = InsertChart();
    ASSERT_NE(first, nullptr);
    // A new chart is still being edited, so the editing ends before the next one is inserted.
    View().LeaveChartEdit();
    CGraphItem* second = InsertChart();
    ASSERT_NE(second, nullptr);
    View().LeaveChartEdit();
    ASSERT_EQ(m_pDocument->GetSelectedItem(), 1);

    Frame().UpdateCommands();
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kSendToBack));
    // The order of the items is their stacking order, with index 0 at the back. The second chart
    // goes from index 1 to 0 and the selection follows it; bringing it to the front puts it back
    // at 1.
    EXPECT_EQ(m_pDocument->Items()[0].get(), second);
    EXPECT_EQ(m_pDocument->GetSelectedItem(), 0);
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kBringToFront));
    EXPECT_EQ(m_pDocument->Items()[1].get(), second);

    // The first value answers for transparency and the second for the border: {1, 0} makes the
    // chart transparent and takes its border away.
    m_pDialogs->Script("AskObjectLook", ObjectLookFields{1, 0});
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kAppearance));
    EXPECT_TRUE(second->transparent);
    EXPECT_FALSE(second->border);

    const QSize before = second->GetExtent();
    // The expected size comes from the extent before the command: at 150 percent a width of 200
    // would become 300.
    const QSize grown(MulDiv(before.width(), 150, 100), MulDiv(before.height(), 150, 100));
    ObjectPropFields scaled;
    scaled.scale = 150;
    scaled.changed = 1;
    m_pDialogs->Script("AskObjectProperties", scaled);
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kProperties));
    // The last recorded call is the dialog just shown; its request holds what the command filled
    // in before asking, here the name and area InsertChart had scripted.
    const ObjectPropFields asked = m_pDialogs->RequestOf<ObjectPropFields>(m_pDialogs->Calls().size() - 1);
    EXPECT_EQ(asked.name, QStringLiteral("GRAPH_0"));
    EXPECT_EQ(asked.dataArea, QStringLiteral("A1:D4"));
    EXPECT_EQ(second->GetExtent(), grown);

    // The same answer is used again with only the scale altered, so the extent has to stay at the
    // grown size from the step before.
    scaled.scale = 0;
    m_pDialogs->Script("AskObjectProperties", scaled);
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kProperties));
    EXPECT_EQ(second->GetExtent(), grown) << "a scale of 0 changes nothing";
}

TEST_F(ChartEditInViewTest, APressOnAnotherItemEndsTheChartEditingAndSelectsIt)
{
    CGraphItem* first = InsertChart();
    ASSERT_NE(first, nullptr);
    View().LeaveChartEdit();
    // The first chart is moved aside so that its centre, pressed below, is a point of that chart
    // and not of the second one, which is being edited.
    ASSERT_TRUE(m_pDocument->SetEmbeddedItemRect(0, QRect(QPoint(400, 300), first->GetExtent())));
    ASSERT_NE(InsertChart(), nullptr);
    ASSERT_TRUE(View().IsEditingChart());
    ASSERT_EQ(m_pDocument->GetSelectedItem(), 1);

    // The press needs view coordinates, so the item's rectangle is converted after the move and
    // while the second chart is still open.
    const QPoint onFirst = View().ItemRectToView(first->GetRect()).center();
    View().OnLButtonDown(CZaqsView::LeftButtonFlag, onFirst);
    View().OnLButtonUp(0, onFirst);
    EXPECT_FALSE(View().IsEditingChart());
    EXPECT_EQ(m_pDocument->GetSelectedItem(), 0);
}

TEST_F(ChartEditInViewTest, AChartGoesToTheClipboardAndComesBackAsANewChart)
{
    CGraphItem* chart = InsertChart();
    ASSERT_NE(chart, nullptr);
    View().LeaveChartEdit();
    // Inserting the chart changed the document, so the flag is cleared here; otherwise the check
    // after the copy could not show that copying leaves it alone.
    m_pDocument->SetModifiedFlag(false);
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kCopy));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The private format holds exactly the bytes the chart stores for itself, which is what lets a
    // paste rebuild it.
    EXPECT_EQ(data->data(QStringLiteral("application/x-zaq-graph")), chart->Store());
    EXPECT_TRUE(data->hasImage()) << "other programs get a picture";
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-zaq-object-descriptor")));
    EXPECT_FALSE(m_pDocument->IsModified()) << "copying changes nothing";

    // With no item selected the paste goes to the selected cell instead of the place kept in the
    // block. Row 9 and column 2, counted from 0, are cell C10.
    m_pDocument->SetSelectedItem(-1);
    m_pDocument->SetSelection(DocSelection::AtCell(9, 2));
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kPaste));
    ASSERT_EQ(m_pDocument->Items().size(), 2u);
    const auto& pasted = dynamic_cast<const CGraphItem&>(*m_pDocument->Items()[1]);
    // GRAPH_0 is taken by the chart that was copied, so the pasted one gets the next number.
    EXPECT_EQ(pasted.settings.Text(ChartSettings::kName), QStringLiteral("GRAPH_1"));
    EXPECT_EQ(m_pDocument->GetSelectedItem(), 1);
    const CGridGeometry geometry = View().Geometry();
    // The corner of C10 is the sheet's origin plus the two columns to its left and the nine rows
    // above it.
    const QPoint corner = View().SheetOrigin() + QPoint(geometry.Columns().Offset(0, 2), geometry.Rows().Offset(0, 9));
    // The view converts rectangles, so a rectangle of one pixel stands in for the point and only
    // its top left corner is used.
    EXPECT_EQ(pasted.position, View().ViewRectToItem(QRect(corner, QSize(1, 1))).topLeft()) << "at cell C10";

    View().ChartEdit()->EnterChartEdit(1);
    ASSERT_TRUE(View().IsEditingChart());
    // The command's result is left unchecked on purpose: what matters is that the chart is still
    // there while it is edited.
    Frame().ExecuteCommand(CViewChartEdit::kClear);
    EXPECT_EQ(m_pDocument->Items().size(), 2u) << "not while it is edited";
    View().LeaveChartEdit();
    m_pDocument->SetSelectedItem(1);
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kCut));
    EXPECT_EQ(m_pDocument->Items().size(), 1u);
    // After the cut no item is selected, although another chart remains.
    EXPECT_EQ(m_pDocument->GetSelectedItem(), -1);
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(ChartEditInViewTest, APastedChartIsMovedBackInsideTheTable)
{
    CGraphItem* chart = InsertChart();
    ASSERT_NE(chart, nullptr);
    View().LeaveChartEdit();
    ASSERT_EQ(m_pDocument->GetSelectedItem(), 0);
    // The chart as a larger report placed it, far right of and below this table.
    const QPoint kept = chart->position;
    // The chart's position is changed only while its bytes are stored, then put back, so the block
    // carries a far position and the chart in the document stays where it was.
    chart->position = QPoint(50000, 40000);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-zaq-graph"), chart->Store());
    chart->position = kept;
    // The clipboard takes ownership of the data, which is why it is made with new and never
    // deleted here.
    QApplication::clipboard()->setMimeData(data);

    // With an item selected the paste keeps the place the block gives; then the items come back inside.
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kPaste));
    ASSERT_EQ(m_pDocument->Items().size(), 2u);
    const QRect pasted = m_pDocument->Items()[1]->GetRect();
    const QSize sheet = View().SheetSizeInItems();
    EXPECT_EQ(pasted.size(), chart->GetRect().size());
    // The far corner is computed from position and size because QRect's right() and bottom() lie
    // one less: x 10 with width 5 gives right() 14, while the edge is at 15.
    EXPECT_EQ(QPoint(pasted.x() + pasted.width(), pasted.y() + pasted.height()), QPoint(sheet.width(), sheet.height()));
    EXPECT_EQ(chart->position, kept) << "the chart inside stays";
}

TEST_F(ChartEditInViewTest, ResizingAChartWithTheItemTrackerScalesItsLayout)
{
    CGraphItem* chart = InsertChart();
    ASSERT_NE(chart, nullptr);
    View().LeaveChartEdit();
    // The layout size and the legend's rectangle are copied before the resize, as the later checks
    // compare against them.
    const QSize made = chart->layoutSize;
    const QRect legend = chart->settings.ElementRect(ChartElement::Legend);
    // Only the width doubles, so the two directions can be told apart: a legend at left 40 and top
    // 10 must end at left 80 and top 10.
    chart->SetRect(QRect(chart->position, QSize(made.width() * 2, made.height())));
    // SetRect changes the item's frame; this call, made here directly for item 0, is what brings
    // the layout to the new size.
    View().ChartItemResized(0);
    EXPECT_EQ(chart->layoutSize, chart->GetRect().size());
    const QRect scaled = chart->settings.ElementRect(ChartElement::Legend);
    EXPECT_EQ(scaled.left(), legend.left() * 2);
    EXPECT_EQ(scaled.top(), legend.top());
}

TEST_F(ChartEditInViewTest, ObjectPreviewShowsTheSelectedItemAloneOverThePagesItNeeds)
{
    CGraphItem* chart = InsertChart();
    ASSERT_NE(chart, nullptr);
    View().LeaveChartEdit();
    chart->SetRect(QRect(chart->position, QSize(900, 200))); // wider than an A4 page area
    Frame().UpdateCommands();

    // -1 means that no preview was seen, which a page count cannot be mistaken for.
    int previewPages = -1;
    const auto countAndClose = [&previewPages] {
        // The preview is modal and holds up the command until it closes. The timer is therefore
        // set first and fires inside the dialog's own event loop, where it reads the page count
        // and rejects the dialog so that the command can return.
        QTimer::singleShot(0, [&previewPages] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                previewPages = preview->pageCount();
            dialog->reject();
        });
    };
    countAndClose();
    ASSERT_TRUE(Frame().ExecuteCommand(CViewChartEdit::kObjectPreview));
    EXPECT_EQ(previewPages, 2) << "the chart, two pages wide and one high";

    previewPages = -1;
    // The timer fires once, so it is set again before each command that may open a preview.
    countAndClose();
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::FilePrintPreview));
    EXPECT_EQ(previewPages, 1) << "the report's own preview again";

    m_pDocument->SetSelectedItem(-1);
    previewPages = -1;
    countAndClose();
    Frame().ExecuteCommand(CViewChartEdit::kObjectPreview);
    // No dialog ran an event loop this time, so the timer is still waiting. It runs here, finds no
    // modal window and leaves -1; it also has to run before the variable it refers to goes out of
    // scope.
    QApplication::processEvents();
    EXPECT_EQ(previewPages, -1) << "no selected item, no preview";
}

TEST_F(ChartEditInViewTest, AChartDroppedOnTheViewLandsUnderTheMouseLessItsOffset)
{
    CGraphItem* chart = InsertChart();
    ASSERT_NE(chart, nullptr);
    View().LeaveChartEdit();
    // The point is where inside the chart the mouse took hold of it, 20 across and 10 down. The
    // caller owns the returned data, and the drag events below only borrow it.
    std::unique_ptr<QMimeData> data(View().ChartEdit()->SelectedChartData(QPoint(20, 10)));
    ASSERT_NE(data, nullptr);
    const size_t before = m_pDocument->Items().size();

    QWidget* viewport = View().viewport();
    const QPoint target = View().ItemRectToView(QRect(QPoint(200, 150), QSize(1, 1))).topLeft();
    QDragEnterEvent enter(target, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(viewport, &enter);
    ASSERT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction) << "Ctrl copies";
    QDropEvent drop(QPointF(target), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::ControlModifier);
    // This drop event is built by hand, so the action the enter event settled on is set on it
    // explicitly.
    drop.setDropAction(Qt::CopyAction);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_EQ(m_pDocument->Items().size(), before + 1);
    const CComItem& dropped = *m_pDocument->Items().back();
    // The drop point less the grab offset: 200 - 20 = 180 across and 150 - 10 = 140 down.
    EXPECT_EQ(dropped.position, QPoint(180, 140));
    EXPECT_EQ(dropped.GetExtent(), chart->GetExtent());
    // The new item is appended, so its index equals the number of items before the drop.
    EXPECT_EQ(m_pDocument->GetSelectedItem(), int(before));

    // Something that is not a chart is not taken.
    QMimeData text;
    text.setText(QStringLiteral("1"));
    QDragEnterEvent other(target, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &other);
    EXPECT_FALSE(other.isAccepted());
}

namespace {

// The ids of the entries of the context menu a right click at `point` brings up, 0 for a separator; the
// entry `choose` (when not 0) is chosen, else the menu is closed.
std::vector<int> RightClickMenu(CZaqsView& view, QPoint point, int choose = 0)
{
    std::vector<int> ids;
    // The menu runs its own event loop while the click is being handled, so the timer is set
    // before the click and reads the menu from inside that loop. When no popup is open it returns
    // and the list stays empty.
    QTimer::singleShot(0, [&ids, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
            if (!action->isSeparator() && action->data().toInt() == choose)
                chosen = action;
        }
        if (chosen)
            chosen->activate(QAction::Trigger);
        // Closing the menu ends its loop, so the click returns to this function.
        menu->close();
    });
    QMouseEvent press(QEvent::MouseButtonPress, point, view.viewport()->mapToGlobal(point), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, view.viewport()->mapToGlobal(point), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    // Press and release are both sent, so the helper works whichever of them opens the menu.
    QApplication::sendEvent(view.viewport(), &release);
    return ids;
}

} // namespace

TEST_F(ChartEditInViewTest, ARightClickOnAnItemBringsTheObjectMenuAndOnTheCellsTheReportMenu)
{
    CGraphItem* chart = InsertChart();
    ASSERT_NE(chart, nullptr);
    View().LeaveChartEdit();
    // The selection is cleared first, so finding item 0 selected afterwards shows that the right
    // click did it.
    m_pDocument->SetSelectedItem(-1);
    const QPoint onChart = View().ItemRectToView(chart->GetRect()).center();
    const std::vector<int> objectMenu = RightClickMenu(View(), onChart);
    ASSERT_FALSE(objectMenu.empty());
    EXPECT_EQ(objectMenu.back(), 33259) << "the object menu ends with the look";
    EXPECT_EQ(m_pDocument->GetSelectedItem(), 0) << "the item under the mouse is selected";

    const QPoint onCells(View().RowHeaderWidth() + 5, View().ColumnHeaderHeight() + 5);
    const std::vector<int> reportMenu = RightClickMenu(View(), onCells);
    // A right click on the cells also drops the item selection the click before had made.
    EXPECT_EQ(m_pDocument->GetSelectedItem(), -1);
    EXPECT_EQ(std::count(reportMenu.begin(), reportMenu.end(), CommandId::RowHeight), 0)
        << "data state leaves out the format entries";
    EXPECT_EQ(std::count(reportMenu.begin(), reportMenu.end(), CommandId::Find), 1);

    // The chart is no longer selected here; the right click selects it again before the chosen
    // entry deletes it.
    RightClickMenu(View(), onChart, CommandId::EditClear);
    EXPECT_TRUE(m_pDocument->Items().empty()) << "the chosen entry ran as the edit menu's clear does";
}

namespace {

void SetCellProperty(CZaqsDoc& document, int row, int col, quint32 property, int value)
{
    // Rows and columns count from 1 here, so (1, 1) is the cell DocSelection::AtCell(0, 0) names.
    // Both ends of the range are the same cell.
    const CellRange cell{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
    // The second argument 1 writes the property and 0 reads it, as in CellProperty; a result of 0
    // means it was stored. A failed assertion leaves only this helper, and the test goes on.
    ASSERT_EQ(AreaPropertyOp(*document.GetTable(), 1, property, value, cell), 0);
}

int CellProperty(CZaqsDoc& document, int row, int col, quint32 property)
{
    const CellRange cell{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
    // Starts at -1 so that a read which stores nothing is not taken for the value 0, which several
    // checks expect.
    int value = -1;
    AreaPropertyOp(*document.GetTable(), 0, property, value, cell);
    return value;
}

} // namespace

TEST_F(ChartEditInViewTest, PasteSpecialOffersOurCellsFirstAndPastesOnlyTheKindChosen)
{
    ASSERT_NE(m_pDocument->SwitchToFormatState(), 0);
    // A1 a title cell "标题", B1 a number cell with five decimals; D5 and D7 title cells to paste onto.
    SetCellProperty(*m_pDocument, 1, 1, AreaProperty::kDataType, 3);
    m_pDocument->SetSelection(DocSelection::AtCell(0, 0));
    // The text goes into the current cell, so the selection has to be set first.
    ASSERT_EQ(m_pDocument->SetCurrentCellValue(QStringLiteral("标题"), 3), 1);
    QString pastedText;
    ASSERT_TRUE(m_pDocument->GetStyleCellText(0, 0, pastedText));
    ASSERT_EQ(pastedText, QStringLiteral("标题"));
    SetCellProperty(*m_pDocument, 1, 2, AreaProperty::kDataType, 1);
    SetCellProperty(*m_pDocument, 1, 2, AreaProperty::kDecimals, 5);
    for (int row : {5, 7})
        SetCellProperty(*m_pDocument, row, 4, AreaProperty::kDataType, 3);

    QApplication::clipboard()->clear();
    // The action's enabled state is brought up to date by this call, so it comes before each check
    // of it.
    Frame().UpdateCommands();
    EXPECT_FALSE(Frame().Action(CommandId::EditPasteSpecial)->isEnabled()) << "an empty clipboard";
    DocSelection copied = DocSelection::AtCell(0, 0);
    copied.end = CellPos{0, 1};
    m_pDocument->SetSelection(copied);
    m_pDocument->SetModifiedFlag(false);
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditCopy));
    EXPECT_FALSE(m_pDocument->IsModified()) << "copying changes nothing";
    Frame().UpdateCommands();
    EXPECT_TRUE(Frame().Action(CommandId::EditPasteSpecial)->isEnabled());

    // The text alone: the title text arrives, the number cell's attributes do not.
    m_pDocument->SetSelection(DocSelection::AtCell(4, 3));
    PasteSpecialFields text;
    // The choice is an index into the names the dialog offers: 1 is the second entry, the plain
    // text.
    text.chosen = 1;
    m_pDialogs->Script("AskPasteSpecial", text);
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditPasteSpecial));
    const auto offered = m_pDialogs->RequestOf<PasteSpecialFields>(m_pDialogs->Calls().size() - 1);
    EXPECT_EQ(offered.names, (QStringList{QStringLiteral("本地表格数据"), QStringLiteral("无格式文本")}));
    EXPECT_EQ(offered.results.value(0), QStringLiteral("本格式数据只能拷贝到本地！"));
    pastedText.clear();
    ASSERT_TRUE(m_pDocument->GetStyleCellText(4, 3, pastedText));
    EXPECT_EQ(pastedText, QStringLiteral("标题"));
    // Two cells were copied to D5 and E5. Row 5, column 5 is E5, which would have type 1 if the
    // attributes of B1 had come along.
    EXPECT_EQ(CellProperty(*m_pDocument, 5, 5, AreaProperty::kDataType), 0);
    EXPECT_TRUE(m_pDocument->IsModified());

    // Our cells: the attributes come with the texts, as a plain paste brings them.
    m_pDocument->SetSelection(DocSelection::AtCell(6, 3));
    // The default answer takes the first entry, our own cells; E7 below then gets both the type
    // and the five decimals of B1.
    m_pDialogs->Script("AskPasteSpecial", PasteSpecialFields{});
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditPasteSpecial));
    ASSERT_TRUE(m_pDocument->GetStyleCellText(6, 3, pastedText));
    EXPECT_EQ(pastedText, QStringLiteral("标题"));
    EXPECT_EQ(CellProperty(*m_pDocument, 7, 5, AreaProperty::kDataType), 1);
    EXPECT_EQ(CellProperty(*m_pDocument, 7, 5, AreaProperty::kDecimals), 5);

    // A plain paste takes our cells too; Cancel in the dialog pastes nothing.
    m_pDocument->SetSelection(DocSelection::AtCell(8, 3));
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditPaste));
    // The paste started at D9, so the copy of B1 is in E9, row 9 and column 5.
    EXPECT_EQ(CellProperty(*m_pDocument, 9, 5, AreaProperty::kDecimals), 5);
    m_pDocument->SetSelection(DocSelection::AtCell(10, 3));
    m_pDialogs->ScriptCancel("AskPasteSpecial");
    // Cancel still counts as a command that was handled, so it returns true; only the untouched
    // E11 shows that nothing was pasted.
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditPasteSpecial));
    EXPECT_EQ(CellProperty(*m_pDocument, 11, 5, AreaProperty::kDataType), 0);
    m_pDocument->SetModifiedFlag(false);
}

TEST_F(ChartEditInViewTest, PasteSpecialPastesACopiedChartAsANewChart)
{
    CGraphItem* chart = InsertChart();
    ASSERT_NE(chart, nullptr);
    View().LeaveChartEdit();
    // With a chart selected the general copy command takes the chart and not the cells, which the
    // single entry offered below confirms.
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditCopy));
    // Nothing is selected before the paste, so index 1 afterwards can only be the pasted chart.
    m_pDocument->SetSelectedItem(-1);
    m_pDialogs->Script("AskPasteSpecial", PasteSpecialFields{});
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditPasteSpecial));
    const auto offered = m_pDialogs->RequestOf<PasteSpecialFields>(m_pDialogs->Calls().size() - 1);
    EXPECT_EQ(offered.names, QStringList{QStringLiteral("图表")}) << "a picture for other programs is not offered";
    ASSERT_EQ(m_pDocument->Items().size(), 2u);
    EXPECT_EQ(m_pDocument->GetSelectedItem(), 1);
    m_pDocument->SetModifiedFlag(false);
}

TEST_F(ChartEditInViewTest, CutTakesTheSelectedCellsToTheClipboardAndClearsThem)
{
    ASSERT_NE(m_pDocument->SwitchToFormatState(), 0);
    SetCellProperty(*m_pDocument, 1, 1, AreaProperty::kDataType, 3);
    m_pDocument->SetSelection(DocSelection::AtCell(0, 0));
    ASSERT_EQ(m_pDocument->SetCurrentCellValue(QStringLiteral("标题"), 3), 1);
    Frame().UpdateCommands();
    EXPECT_TRUE(Frame().Action(CommandId::EditCut)->isEnabled());
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditCut));
    // This pointer belongs to the clipboard and is read before anything else is put there.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("标题"));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-zaq-native")));
    // The type is back to 0, so the cut removed the cell's attributes and not just its text.
    EXPECT_EQ(CellProperty(*m_pDocument, 1, 1, AreaProperty::kDataType), 0) << "the cell was cleared";

    m_pDocument->SetSelection(DocSelection::AtCell(2, 2));
    ASSERT_TRUE(Frame().ExecuteCommand(CommandId::EditPaste));
    QString text;
    ASSERT_TRUE(m_pDocument->GetStyleCellText(2, 2, text));
    EXPECT_EQ(text, QStringLiteral("标题"));
    // C3 gets type 3 although the source cell has been cleared, so the paste works from the
    // clipboard's own copy and not from the cell.
    EXPECT_EQ(CellProperty(*m_pDocument, 3, 3, AreaProperty::kDataType), 3);
    m_pDocument->SetModifiedFlag(false);
}
