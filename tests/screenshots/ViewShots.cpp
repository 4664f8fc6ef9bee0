// The report view's pictures: the grid in format and in data state, borders and combined cells, the split
// window with its page tabs, and the report window in the main window's MDI area.
#include "tests/fakes/FakeMainFrameHost.h"
#include "tests/fakes/FakeReportViewModel.h"
#include "tests/screenshots/ScreenshotRegistry.h"
#include "view/ChildFrame.h"
#include "view/ReportPaneFactory.h"
#include "view/ViewUnits.h"
#include "view/ZaqsView.h"

#include <QMdiArea>

namespace {

using Cell = CFakeReportViewModel::Cell;

constexpr int kRight = 0x28 | 2;
// kCentre is kLeft with the lowest bit added, 0x25 against 0x24.
constexpr int kCentre = 0x24 | 1;
constexpr int kLeft = 0x24;

// Sets what every picture needs before a view is made: header sizes worked out for the default
// zoom, the same zoom for both, and the current cell A1. Pictures that want another selection
// replace it afterwards.
void NewReport(CFakeReportViewModel& model)
{
    model.viewState.columnHeaderHeight = quint16(ViewUnits::ColumnHeaderHeight(ViewUnits::kDefaultZoom));
    model.viewState.rowHeaderWidth = quint16(ViewUnits::RowHeaderWidth(ViewUnits::kDefaultZoom));
    model.selection = DocSelection::AtCell(0, 0);
}

// Makes the cell a text cell and leaves its borders, font and formula state as they were, so it
// can be combined with direct changes to the same cell in either order. Row and column count from
// 0: row 2, column 0 is A3.
void Style(CFakeReportViewModel& model, int row, int col, const QString& text, int format = kCentre)
{
    Cell& cell = model.At(row, col);
    cell.type = 3;
    cell.text = text;
    cell.drawFormat = format;
}

// Sets the type, the number and its format together, because hasNumber has to go with the value.
// 138400.5 with the default two decimals and thousands on is shown as 138,400.50. Borders set
// earlier stay.
void Number(CFakeReportViewModel& model, int row, int col, double value, int decimals = 2)
{
    Cell& cell = model.At(row, col);
    cell.type = 1;
    cell.hasNumber = true;
    cell.number = value;
    cell.numberFormat.decimals = decimals;
    cell.numberFormat.thousands = 1;
}

// A small balance sheet: a title over combined cells, column heads, items and a variable area of details.
void BalanceSheet(CFakeReportViewModel& model)
{
    NewReport(model);
    model.rows = 24;
    model.cols = 6;
    model.columnWidths = {110, 72, 72, 110, 72, 72};
    // The rectangle is top, left, bottom, right, counted from 0, so this is A1:F1. The title's
    // text and font belong to its top left cell.
    model.combined = {CellRect{0, 0, 0, 5}};
    Style(model, 0, 0, QStringLiteral("资产负债表"));
    model.At(0, 0).font.sizeIndex = 6;
    model.At(0, 0).font.style = 1;
    const QStringList heads = {QStringLiteral("资产"), QStringLiteral("年初数"), QStringLiteral("期末数"),
                               QStringLiteral("负债及权益"), QStringLiteral("年初数"), QStringLiteral("期末数")};
    for (int col = 0; col < heads.size(); ++col) {
        Style(model, 2, col, heads[col]);
        // A border value holds one line style in each group of four bits, one group for each edge.
        // 0x1111 therefore draws style 1, the thin line, on all four sides.
        model.At(2, col).borders = 0x1111;
    }
    const QStringList assets = {QStringLiteral("货币资金"), QStringLiteral("应收账款"), QStringLiteral("存货"),
                                QStringLiteral("固定资产"), QStringLiteral("资产合计")};
    const QStringList debts = {QStringLiteral("短期借款"), QStringLiteral("应付账款"), QStringLiteral("实收资本"),
                               QStringLiteral("未分配利润"), QStringLiteral("负债及权益合计")};
    // One index walks both lists, so they must stay equally long. The five lines fill rows 3 to 7
    // counted from 0, which the row headers number 4 to 8.
    for (int line = 0; line < assets.size(); ++line) {
        Style(model, 3 + line, 0, assets[line], kLeft);
        Style(model, 3 + line, 3, debts[line], kLeft);
        for (int col = 0; col < 6; ++col)
            model.At(3 + line, col).borders |= 0x1111;
    }
    // Only the places of keywords 0 and 2 are set here, A2 and F2. Each picture adds the texts
    // under the same two numbers, because they differ between format and data state.
    model.keywordCells.insert(0, {1, 0});
    model.keywordCells.insert(2, {1, 5});
    model.keywordColorIndex = 7;
}

// Renders a view that is never shown on a screen. The size is set before OnInitialUpdate, so the
// first layout already works with the final width and height. The view refers to the model while
// it renders, so the model must be filled completely before this call.
QImage ShowView(CFakeReportViewModel& model, QSize size)
{
    CZaqsView view(model);
    view.resize(size);
    view.OnInitialUpdate();
    QImage image;
    view.RenderToImage(image, QRect(QPoint(0, 0), size));
    return image;
}

// The balance sheet's data on page 1 of a report of `pages` pages, in data state.
void BalanceSheetData(CFakeReportViewModel& model, int pages)
{
    BalanceSheet(model);
    model.dataState = true;
    model.pageCount = pages;
    model.currentPage = 1;
    // Replaces the 24 rows set by BalanceSheet, so it has to follow that call. The longer grid
    // leaves room for scrolling the lower panes.
    model.rows = 60;
    model.keywordTexts.insert(0, QStringLiteral("单位名称: 北京分公司"));
    model.keywordTexts.insert(2, QStringLiteral("2024 年"));
    // Columns A and D hold the item names and are left out. Each value depends on its row and
    // column, which makes a wrongly scrolled pane easy to see: row index 3, column index 1 gives
    // 3010.5, and row index 19 in the same column gives 19010.5.
    for (int row = 3; row < model.rows; ++row)
        for (const int col : {1, 2, 4, 5})
            Number(model, row, col, 1000.0 * row + 10.5 * col);
}

} // namespace

ZAQ_SCREENSHOT("view-format-state.png",
               "a report in format state: grey grid lines, the title centred in combined cells A1:F1, column heads "
               "and items in boxes, the sixth to eighth items' numbers showing \"公式单元\", row 10's number in red (a "
               "variable area of 4 repeats showing only the first), the keyword texts \"单位名称: xxx...\" and "
               "\"xxxx 年\" in row 2, the current cell A1 framed black with the fill handle, light grey right of column F "
               "and below row 24")
{
    CFakeReportViewModel model;
    BalanceSheet(model);
    model.keywordTexts.insert(0, QStringLiteral("单位名称: xxxxxxxxxxxxxxxxxx"));
    model.keywordTexts.insert(2, QStringLiteral("xxxx 年"));
    for (int line = 0; line < 5; ++line) {
        // The condition on `line` picks rows 6, 7 and 8 in column C, and the next one only row 8
        // in column F.
        model.At(3 + line, 2).formulaState = line >= 2 ? 1 : 0;
        model.At(3 + line, 5).formulaState = line == 4 ? 1 : 0;
    }
    // Four repeats start at row index 9, which is row 10. In format state just the first is shown.
    model.varArea = VarAreaInfo{VarAreaInfo::Rows, 4, 9, 0};
    Style(model, 9, 0, QStringLiteral("明细"), kLeft);
    return ShowView(model, QSize(760, 560));
}

ZAQ_SCREENSHOT("view-data-state.png",
               "the same report in data state on page 1: no grid lines, numbers right-aligned with thousands "
               "separators and two decimals, the keyword texts filled in (\"单位名称: 北京分公司\", \"2024 年\"), "
               "rows 10 to 12 the three used repeats of the variable area with red row numbers, the next row "
               "numbered 14, the selection B4:C6 tinted blue-grey with the current cell B4 white")
{
    CFakeReportViewModel model;
    BalanceSheet(model);
    model.dataState = true;
    model.pageCount = 3;
    model.currentPage = 1;
    model.keywordTexts.insert(0, QStringLiteral("单位名称: 北京分公司"));
    model.keywordTexts.insert(2, QStringLiteral("2024 年"));
    // Each inner row holds the values for columns B, C, E and F; D is skipped because it carries
    // text. The last row is the sum of the four above it, for example 125000 + 48210.3 + 90300 +
    // 350000 = 613510.3. The sums are typed in, so a changed figure needs its total changed by
    // hand.
    const double values[5][4] = {{125000, 138400.5, 80000, 60000},
                                 {48210.3, 51002.75, 36500, 41230.2},
                                 {90300, 87450, 200000, 200000},
                                 {350000, 342000, 96010.3, 116623.05},
                                 {613510.3, 618853.25, 412510.3, 417853.25}};
    for (int line = 0; line < 5; ++line) {
        Number(model, 3 + line, 1, values[line][0]);
        Number(model, 3 + line, 2, values[line][1]);
        Number(model, 3 + line, 4, values[line][2]);
        Number(model, 3 + line, 5, values[line][3]);
    }
    // The last number is the index of the last used repeat, so 2 means three are used. The area
    // reserves rows 10 to 13; with row 13 unused and hidden, the row after 12 is numbered 14.
    model.varArea = VarAreaInfo{VarAreaInfo::Rows, 4, 9, 2};
    for (int repeat = 0; repeat < 3; ++repeat) {
        Cell& item = model.At(9 + repeat, 0);
        item.type = 2;
        item.text = QStringLiteral("明细 %1").arg(repeat + 1);
        item.drawFormat = kLeft;
        Number(model, 9 + repeat, 2, 1000.0 * (repeat + 1));
    }
    // The current cell and the start of the selection are both B4, and the end is C6.
    model.selection = DocSelection{CellPos{3, 1}, CellPos{3, 1}, CellPos{5, 2}};
    return ShowView(model, QSize(760, 560));
}

ZAQ_SCREENSHOT("view-borders.png",
               "format state: row 2 shows the border styles 1 to 7 under B to H (thin, dash, dot, dash-dot, "
               "dash-dot-dot, 2 and 3 pixels wide) as each cell's bottom and right edge; B4:C6 one combined cell "
               "with a bold outline and no grid inside, \"合并单元\" centred; E4:F6 crossed by a falling and G4:H6 by "
               "a rising diagonal; row 8 fills: yellow, light blue with forward hatch, white with backward hatch, "
               "grey with cross hatch")
{
    CFakeReportViewModel model;
    NewReport(model);
    model.rows = 12;
    model.cols = 9;
    model.columnWidths = std::vector<int>(9, 52);
    for (int style = 1; style <= 7; ++style) {
        Style(model, 1, style, QString::number(style));
        // The style goes into two of the four edge groups, so only the bottom and right lines are
        // drawn and neighbouring samples stay apart. Style 3 gives 0x0303.
        model.At(1, style).borders = style | (style << 8);
    }
    model.combined = {CellRect{3, 1, 5, 2}};
    Style(model, 3, 1, QStringLiteral("合并单元"));
    // The border of the top left cell serves the whole combined area: style 6 on all four edges
    // gives the bold outline around B4:C6.
    model.At(3, 1).borders = 0x6666;
    // After the rectangle come the line style and the direction: style 1 with 0 falls across
    // E4:F6, style 6 with 1 rises across G4:H6.
    model.diagonals = {CellDiagonal{CellRect{3, 4, 5, 5}, 1, 0}, CellDiagonal{CellRect{3, 6, 5, 7}, 6, 1}};
    const int backgrounds[4] = {9, 11, 1, 2};
    for (int fill = 0; fill < 4; ++fill) {
        // Every second column is used, so the four fills land in B, D, F and H with an empty cell
        // between them.
        model.At(7, 1 + 2 * fill).backgroundIndex = backgrounds[fill];
        model.At(7, 1 + 2 * fill).pattern = fill;
    }
    // I11 lies away from all the samples, so the frame of the current cell covers none of them.
    model.selection = DocSelection::AtCell(10, 8);
    return ShowView(model, QSize(560, 300));
}

ZAQ_SCREENSHOT("view-split-tabs.png",
               "a report window split into 2 x 2 panes in data state: the top panes keep the title, the keyword row "
               "and the column heads (rows 1 to 3) under the column headers, the bottom panes scrolled down to row "
               "20 and on, without column headers; the left panes show columns A to C with the row headers, the "
               "right panes D onwards without; one shared scroll bar per pane column and per pane row; bottom left "
               "the page tab strip: the red \"数据\" button, four arrow buttons and the tabs from \" 第2页\" on, "
               "page 2 white and on top, then the sizing box")
{
    CFakeReportViewModel model;
    BalanceSheetData(model, 5);
    // The helper sets page 1, so the page is changed after it. It must match the page given to
    // SetPageTabs below, or grid and tabs would show different pages.
    model.currentPage = 2;
    CReportPaneFactory panes(model, nullptr);
    CZaqSplitterWnd splitter(model, panes);
    // The first pane has to exist before the window can be sized and split.
    splitter.Create();
    splitter.resize(1000, 520);
    splitter.PageCtrl().SetPageTabs(5, 2, true);
    // Rows 1 to 3 and columns A to C (154, 101 and 101 pixels) with their far edges.
    splitter.SplitRow(21 + 3 * 21 + 1);
    // The sum starts with the 42 pixels of the row headers and comes to 399. The row split above
    // works the same way with 21 pixels of column headers and gives 85.
    splitter.SplitColumn(42 + 154 + 101 + 101 + 1);
    splitter.SetTabAreaWidth(380);
    (void)GrabWidget(splitter); // the new panes align with the first one as they first paint
    // The lower panes begin at row 4 after the split, so 16 single steps bring row 20 to the top.
    // Scrolling waits until the panes have painted once, because that first paint aligns them.
    for (int step = 0; step < 16; ++step)
        splitter.Pane(1, 0)->ScrollPaneVert(ScrollCode::LineDown);
    return GrabWidget(splitter);
}

ZAQ_SCREENSHOT("view-child-frame-mdi.png",
               "the report window inside the main window's MDI area, not maximised, titled \"资产负债表.rep\": the "
               "grid in format state with grey grid lines, its own scroll bars with the split boxes, and bottom "
               "left only the red \"格式\" state button of the page tab strip")
{
    CFakeReportViewModel model;
    BalanceSheet(model);
    CReportPaneFactory panes(model, nullptr);
    QMdiArea area;
    area.resize(860, 560);
    // The frame is created without a parent and handed to the area further down. Its panes come
    // from the factory, which must outlive it together with the model.
    auto* frame = new CChildFrame(model, panes, nullptr);
    frame->OnCreateClient();
    frame->setWindowTitle(QStringLiteral("资产负债表.rep"));
    area.addSubWindow(frame);
    frame->resize(760, 470);
    frame->move(20, 20);
    frame->ActivateFrame(CChildFrame::kShowNormal);
    frame->SetPageTabs(1, 1, false);
    const QImage image = GrabWidget(area);
    // After removeSubWindow the area no longer owns the frame, so it is deleted by hand. That
    // happens after the picture is taken and while the model and the factory still exist.
    area.removeSubWindow(frame);
    delete frame;
    return image;
}

ZAQ_SCREENSHOT("view-item-selected.png",
               "the balance sheet in format state with an embedded item selected: a white rectangle over columns "
               "C and D and rows 8 to 14 in a dashed frame, with the tracker's eight small square handles just "
               "outside its corners and side middles; the grid shows around it")
{
    CFakeReportViewModel model;
    BalanceSheet(model);
    EmbeddedItemPlacement item;
    item.index = 0;
    // The rectangle uses the units of the column widths and starts at the grid's corner inside the
    // headers. Columns A and B take 110 + 72 = 182, so the left edge at 190 falls in C; the right
    // edge at 190 + 160 = 350 falls in D, which runs from 254 to 364.
    item.rect = QRect(190, 110, 160, 100);
    model.items = {item};
    // This is the position in `items`, here also the item's own index.
    model.selectedItem = 0;
    return ShowView(model, QSize(760, 560));
}
