/*
 * Carries out the chart commands of one view: inserting, editing in place, moving, restacking,
 * copying, dragging and printing the items embedded in the document. Items are known by their
 * position in the document's list, which is also their stacking order, so code that changes the
 * list must set the selected and current positions again. EnterChartEdit lays a child window over
 * the chart and LeaveChartEdit writes that window's place back to the item. In between, the chart
 * menu is shown and the view's scroll bars are off. View coordinates are turned into sheet
 * coordinates before they are stored.
 */
#include "view/ViewChartEdit.h"

#include "charts/ChartInsertion.h"
#include "charts/ChartLayout.h"
#include "charts/PicFrame.h"
#include "charts/ChartPicture.h"
#include "document/ChartClipboard.h"
#include "document/ClipboardFormats.h"
#include "document/GraphItem.h"
#include "document/IReportView.h"
#include "document/IMainFrameHost.h"
#include "document/MulDiv.h"
#include "document/ZaqsDoc.h"
#include "model/A1Reference.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/Table.h"
#include "view/ZaqsView.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDrag>
#include <QDataStream>
#include <QImage>
#include <QMdiArea>
#include <QMimeData>
#include <QPainter>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kPercent = 100;

// Gives null for a widget that is not inside an MDI window; EnterChartEdit then has nowhere to
// open a chart frame.
QMdiArea* MdiAreaOf(QWidget* widget)
{
    for (QWidget* parent = widget; parent; parent = parent->parentWidget())
        if (auto* window = qobject_cast<QMdiSubWindow*>(parent))
            return window->mdiArea();
    return nullptr;
}

// The line whose span holds `pixels` from the axis's start.
int LineAt(const CGridAxis& axis, int pixels)
{
    int line = 0;
    while (line < axis.LastIndex() && axis.Offset(0, line + 1) <= pixels)
        ++line;
    return line;
}

} // namespace

CViewChartEdit::CViewChartEdit(CZaqsView& view, CZaqsDoc& document) : m_view(view), m_document(document)
{
    // One window serves whichever chart is edited in this view. It stays hidden and disabled until
    // EnterChartEdit places it.
    m_pChartWindow = new CPicWnd(document, *this, view.viewport());
    m_pChartWindow->setEnabled(false);
    m_pChartWindow->hide();
}

CViewChartEdit::~CViewChartEdit() = default;

// Gives null for a position outside the list and for an item that is not a chart, so the -1 of
// SelectedItem can be passed straight in.
CGraphItem* CViewChartEdit::Chart(int index) const
{
    auto& items = m_document.Items();
    if (index < 0 || index >= int(items.size()))
        return nullptr;
    return dynamic_cast<CGraphItem*>(items[size_t(index)].get());
}

// The document's number is checked against the list each time, so a position that no longer exists
// counts as no selection.
int CViewChartEdit::SelectedItem() const
{
    const int selected = m_document.GetSelectedItem();
    return selected >= 0 && selected < int(m_document.Items().size()) ? selected : -1;
}

// In the data state an item on page 0 cannot be changed; it can still be selected, previewed and
// printed.
bool CViewChartEdit::SelectedItemEditable() const
{
    const int selected = SelectedItem();
    if (selected < 0)
        return false;
    return !m_document.IsDataState() || m_document.Items()[size_t(selected)]->page != 0;
}

// The handlers and enabling checks capture this object, so it must outlive their use in the
// command table. The checks look at the selection when they run, not when they are installed.
void CViewChartEdit::InstallCommands(CCommandTable& commands)
{
    const auto whileEditable = [this](CCmdUI& ui) { ui.Enable(SelectedItemEditable()); };
    const auto whileSelected = [this](CCmdUI& ui) { ui.Enable(SelectedItem() >= 0); };
    commands.Add(kInsertChart, [this] { InsertChartFromArea(); })
        .Add(kProperties, [this] { EditProperties(); },
             [this](CCmdUI& ui) { ui.Enable(SelectedItemEditable() && Chart(SelectedItem())); })
        .Add(kAppearance, [this] { EditAppearance(); }, whileEditable)
        .Add(kBringToFront, [this] { Reorder(true); },
             [this](CCmdUI& ui) {
                 // The last item in the list is the front one and item 0 the back one, so each
                 // command is off for an item already there.
                 ui.Enable(SelectedItemEditable() && SelectedItem() < int(m_document.Items().size()) - 1);
             })
        .Add(kSendToBack, [this] { Reorder(false); },
             [this](CCmdUI& ui) { ui.Enable(SelectedItemEditable() && SelectedItem() > 0); })
        .Add(kObjectPreview, [this] { PrintSelectedItem(true); }, whileSelected)
        .Add(kObjectPrint, [this] { PrintSelectedItem(false); }, whileSelected);
    AddEditCommand(commands, kClear, &CViewChartEdit::ClearSelectedChart, &CViewChartEdit::CanClearSelectedChart);
}

void CViewChartEdit::PrintSelectedItem(bool preview)
{
    if (SelectedItem() >= 0)
        m_view.PrintItem(SelectedItem(), preview);
}

// Lets one command id serve both the chart and the report: a selected chart takes the command, and
// without one the document's own command table does.
void CViewChartEdit::AddEditCommand(CCommandTable& commands, int id, void (CViewChartEdit::*onChart)(),
                                    bool (CViewChartEdit::*chartEnabled)() const)
{
    commands.Add(
        id,
        [this, id, onChart, chartEnabled] {
            // A selected chart that cannot be changed right now still takes the command, and the
            // chart function then does nothing. Passing it on would run the report's command, on
            // the cells instead of the chart.
            if ((this->*chartEnabled)() || HasSelectedChart())
                (this->*onChart)();
            else
                RunReportCommand(id);
        },
        [this, id, chartEnabled](CCmdUI& ui) {
            if ((this->*chartEnabled)()) {
                ui.Enable(true);
                return;
            }
            if (HasSelectedChart()) {
                ui.Enable(false);
                return;
            }
            // A report command without an update function is enabled if it has a handler; an
            // unknown id is disabled.
            const CCommandTable::Entry* entry = m_document.GetCommandTable().Find(id);
            if (entry && entry->update)
                entry->update(ui);
            else
                ui.Enable(entry && entry->handler);
        });
}

// Returns false when the document has no handler for the id, and true once the handler has run.
bool CViewChartEdit::RunReportCommand(int id) const
{
    const CCommandTable::Entry* entry = m_document.GetCommandTable().Find(id);
    if (!entry || !entry->handler)
        return false;
    entry->handler();
    return true;
}

// --- the selected chart on the clipboard ------------------------------------------------------------------------

bool CViewChartEdit::HasSelectedChart() const
{
    return Chart(SelectedItem()) != nullptr;
}

bool CViewChartEdit::CanClearSelectedChart() const
{
    // Not while it is being edited here or in the chart frame.
    return HasSelectedChart() && SelectedItemEditable() && !m_bEditing && !m_document.IsChartWindowOpen();
}

void CViewChartEdit::ClearSelectedChart()
{
    if (!CanClearSelectedChart())
        return;
    // A refused deletion shows only in the unchanged number of items.
    const size_t before = m_document.Items().size();
    m_document.DeleteComItem(m_document.Items()[size_t(SelectedItem())].get());
    if (m_document.Items().size() == before)
        return; // refused: other programs' objects refer back to it
    // The items behind the deleted one have moved down by one, so the old positions would now
    // point to a different item.
    m_document.SetSelectedItem(-1);
    m_document.SetCurrentChart(-1);
    m_document.UpdateAllViews(nullptr);
}

void CViewChartEdit::CopySelectedChart()
{
    // The clipboard takes ownership of the data.
    if (QMimeData* data = SelectedChartData(QPoint(0, 0)))
        QApplication::clipboard()->setMimeData(data);
}

// Returns null without a selected chart; otherwise the caller owns the data and must hand it on,
// as the clipboard and drag code do.
QMimeData* CViewChartEdit::SelectedChartData(QPoint offset) const
{
    CGraphItem* chart = Chart(SelectedItem());
    if (!chart)
        return nullptr;
    // Kept and put back at the end, so that copying leaves the modified flag as it was, whatever
    // drawing the picture does to it.
    const bool wasModified = m_document.IsModified();
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(ClipboardFormat::kGraph), CChartClipboard::CopyChart(*chart));
    // Other programs get the chart as a picture; ours also its size and the mouse's offset in it.
    const QSize size = chart->GetExtent();
    // A chart without a size cannot be drawn as an image, so only the chart format is offered for
    // it.
    if (!size.isEmpty()) {
        ChartPicture::RenderToPicture(m_document, *chart, size);
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has undefined pixels, which would show wherever the picture draws nothing.
        image.fill(Qt::white);
        QPainter painter(&image);
        ChartPicture::Play(painter, chart->picture, QRect(QPoint(0, 0), size));
        painter.end();
        data->setImageData(image);
        QByteArray descriptor;
        QDataStream stream(&descriptor, QIODevice::WriteOnly);
        // QDataStream writes big-endian unless told otherwise. The descriptor is 16 bytes: width,
        // height, and the x and y of the offset, four bytes each.
        stream.setByteOrder(QDataStream::LittleEndian);
        stream << qint32(size.width()) << qint32(size.height()) << qint32(offset.x()) << qint32(offset.y());
        data->setData(QString::fromLatin1(ClipboardFormat::kObjectDescriptor), descriptor);
    }
    m_document.SetModifiedFlag(wasModified);
    return data;
}

bool CViewChartEdit::DropChart(const QMimeData& data, QPoint position)
{
    return data.hasFormat(QString::fromLatin1(ClipboardFormat::kGraph)) && PasteChartAt(data, position);
}

void CViewChartEdit::DragSelectedChart(QPoint offset, const std::function<bool()>& droppedHere)
{
    QMimeData* data = SelectedChartData(offset);
    if (!data)
        return;
    auto* drag = new QDrag(&m_view);
    drag->setMimeData(data);
    // exec() returns only once the drag has ended, so the selection and the document may have
    // changed by the next line.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A drop for which droppedHere returns true removes nothing, even when the action is a move:
    // the chart is meant to stay in this document.
    if (droppedHere()) {
        m_document.UpdateAllViews(nullptr);
        return;
    }
    // Moved to another view or report: it leaves this one, as a cut would take it.
    if (action == Qt::MoveAction)
        ClearSelectedChart();
}

void CViewChartEdit::CutSelectedChart()
{
    // Checked before copying, so a chart that cannot be removed does not replace what is on the
    // clipboard.
    if (!CanClearSelectedChart())
        return;
    CopySelectedChart();
    ClearSelectedChart();
}

bool CViewChartEdit::PasteChart(const QMimeData& data)
{
    if (!data.hasFormat(QString::fromLatin1(ClipboardFormat::kGraph)))
        return false;
    // With an item selected the position stays empty, and the choice of place is left to the
    // clipboard code.
    std::optional<QPoint> at;
    if (SelectedItem() < 0) {
        // At the selected cells' top-left corner.
        const CellRect cells = m_document.GetSelection().Rect();
        const CGridGeometry geometry = m_view.Geometry();
        const QPoint corner = m_view.SheetOrigin() + QPoint(geometry.Columns().Offset(0, cells.firstCol),
                                                            geometry.Rows().Offset(0, cells.firstRow));
        // The conversion works on rectangles, so the corner goes through it as a rectangle of one
        // pixel.
        at = m_view.ViewRectToItem(QRect(corner, QSize(1, 1))).topLeft();
    }
    return PasteChartAt(data, at);
}

bool CViewChartEdit::PasteChartAt(const QMimeData& data, std::optional<QPoint> at)
{
    CGraphItem* chart =
        CChartClipboard::PasteChart(m_document, data.data(QString::fromLatin1(ClipboardFormat::kGraph)), at);
    if (!chart)
        return false;
    const auto& items = m_document.Items();
    // The paste returns the chart itself, but the selection is a position in the list, so the
    // chart is looked up again.
    const auto found = std::find_if(items.begin(), items.end(), [chart](const auto& item) { return item.get() == chart; });
    m_document.SetSelectedItem(int(found - items.begin()));
    m_document.UpdateAllViews(nullptr);
    return true;
}

// --- a new chart ---------------------------------------------------------------------------------------------

QRect CViewChartEdit::VisibleSheetArea() const
{
    // The result is in view coordinates: the client area without the headers, cut to the table, so
    // empty space beyond the last row or column does not count. The corners are inclusive, hence
    // the - 1.
    const QSize client = m_view.ClientSize();
    const QRect table = m_view.ItemRectToView(QRect(QPoint(0, 0), QSize(m_view.Geometry().TotalWidth(),
                                                                        m_view.Geometry().TotalHeight())));
    const QRect cells(QPoint(m_view.RowHeaderWidth(), m_view.ColumnHeaderHeight()),
                      QPoint(client.width() - 1, client.height() - 1));
    return cells.intersected(table);
}

void CViewChartEdit::InsertChartFromArea()
{
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    if (!dialogs)
        return;
    const std::optional<ChartSettings> settings = ChartInsertion::PrepareAreaChart(m_document, *dialogs);
    if (!settings)
        return;
    QRect visible = VisibleSheetArea();
    // When less than a whole frame is visible, the sheet is scrolled back to its start in that
    // direction to gain room. The visible area is then measured again, because scrolling has
    // changed it.
    if (visible.width() < ChartInsertion::kFrameSize.width())
        m_view.SetFirstVisibleColumn(0);
    if (visible.height() < ChartInsertion::kFrameSize.height())
        m_view.SetFirstVisibleRow(0);
    visible = VisibleSheetArea();
    const QRect frame = ChartInsertion::ChartFrame(visible);
    // The frame was chosen in view coordinates, while the item keeps its place on the sheet.
    CGraphItem* chart = ChartInsertion::InsertChart(m_document, *settings, m_view.ViewRectToItem(frame));
    if (!chart)
        return;
    const auto& items = m_document.Items();
    const auto found = std::find_if(items.begin(), items.end(), [chart](const auto& item) { return item.get() == chart; });
    m_document.SetSelectedItem(int(found - items.begin()));
    EnterChartEdit(int(found - items.begin()));
    m_document.UpdateAllViews(nullptr);
}

// --- editing -------------------------------------------------------------------------------------------------

void CViewChartEdit::EnterChartEdit(int index)
{
    // A chart that fits into the visible cells is edited in place. A larger one goes to a chart
    // frame of its own, and this view's editing state stays untouched.
    CGraphItem* chart = Chart(index);
    if (!chart)
        return;
    QRect onView = m_view.ItemRectToView(chart->GetRect());
    const QRect visible = VisibleSheetArea();
    if (onView.width() <= visible.width() && onView.height() <= visible.height()) {
        // An item partly out of sight is brought in: its first column (row) becomes the first visible one.
        const QPoint sheet = onView.topLeft() - m_view.SheetOrigin();
        if (onView.left() < visible.left() || onView.right() > visible.right())
            m_view.SetFirstVisibleColumn(LineAt(m_view.Geometry().Columns(), sheet.x()));
        if (onView.top() < visible.top() || onView.bottom() > visible.bottom())
            m_view.SetFirstVisibleRow(LineAt(m_view.Geometry().Rows(), sheet.y()));
        // Scrolling has shifted the sheet under the view, so the place taken earlier may no longer
        // be right.
        onView = m_view.ItemRectToView(chart->GetRect());
        m_bEditing = true;
        m_nEditedItem = index;
        m_document.SetCurrentChart(index);
        m_document.SetSelectedItem(index);
        // Records the size the layout belongs to, from which ChartResized works out its factors.
        chart->layoutSize = chart->GetRect().size();
        m_pChartWindow->ElementDrag().Reset();
        m_pChartWindow->setEnabled(true);
        m_pChartWindow->setGeometry(onView);
        m_pChartWindow->show();
        m_pChartWindow->setFocus(Qt::OtherFocusReason);
        // The margin also repaints what was drawn just outside the chart before the window covered
        // it.
        m_view.viewport()->update(onView.adjusted(-kRepaintMargin, -kRepaintMargin, kRepaintMargin, kRepaintMargin));
        ShowChartEditUi(true);
        return;
    }
    QMdiArea* area = MdiAreaOf(&m_view);
    if (!area)
        return;
    // A chart frame that is already open for the document is used again and switched to this
    // chart. The views are updated only if it showed another one.
    if (CPicFrame* frame = CPicFrame::FrameOf(m_document, *area)) {
        const bool changed = m_document.GetCurrentChart() != index;
        m_document.SetCurrentChart(index);
        if (changed)
            m_document.UpdateAllViews(nullptr);
        frame->ChartWindow().ShowCurrentChart(CPictrueView::kWindowPlace);
        area->setActiveSubWindow(frame);
        return;
    }
    CPicFrame::Open(m_document, index, *area, m_view.MainFrameHost());
}

// Fits the layout to the chart's new size, relative to the size it was last laid out for: from 200
// x 100 to 300 x 100 the factors are 1.5 and 1.
void CViewChartEdit::ChartResized(int index)
{
    CGraphItem* chart = Chart(index);
    if (!chart)
        return;
    const QSize now = chart->GetRect().size();
    const QSize from = chart->layoutSize;
    // Without a usable earlier size there is nothing to divide by, so the present size simply
    // becomes the base.
    if (from.width() <= 0 || from.height() <= 0 || now == from) {
        chart->layoutSize = now;
        return;
    }
    ChartLayout::ScaleChartLayout(chart->settings, double(now.width()) / from.width(),
                                  double(now.height()) / from.height());
    // The new size must be recorded after scaling, or the next call would apply the same factor a
    // second time.
    chart->layoutSize = now;
    chart->needsRedraw = true;
}

void CViewChartEdit::OpenChartItem(int index)
{
    if (!Chart(index))
        return;
    // One chart at a time is edited in place per document: if any of its views, this one included,
    // is editing, the request is dropped.
    for (const IReportView* view : m_document.Views())
        if (view->IsEditingChart())
            return;
    EnterChartEdit(index);
}

void CViewChartEdit::LeaveChartEdit()
{
    if (!m_bEditing)
        return;
    ShowChartEditUi(false);
    m_bEditing = false;
    // The chart may have left the list while it was edited; the window and the state are cleared
    // all the same.
    if (CGraphItem* chart = Chart(m_nEditedItem)) {
        const QRect onSheet = m_view.ViewRectToItem(m_pChartWindow->geometry());
        // Set before SetRect, so that a ChartResized for this size finds nothing to scale.
        chart->layoutSize = onSheet.size();
        chart->SetRect(onSheet);
        chart->needsRedraw = true;
    }
    m_nEditedItem = -1;
    m_pChartWindow->setEnabled(false);
    m_pChartWindow->hide();
    m_document.UpdateAllViews(nullptr);
    m_document.NotifyServerItems();
}

void CViewChartEdit::ShowChartEditUi(bool chart)
{
    if (IMainFrameHost* host = m_view.MainFrameHost()) {
        host->ShowChartEditMenu(chart);
        if (chart)
            host->ShowChartToolBars();
        else
            host->ShowReportToolBars();
    }
    // The chart window stays at a fixed place in the viewport. If the sheet scrolled beneath it,
    // the place written back on leaving would be wrong.
    for (QScrollBar* bar : {m_view.horizontalScrollBar(), m_view.verticalScrollBar()})
        bar->setEnabled(!chart);
}

// Corrects a wanted window place in view coordinates. The limits apply in order, client area,
// headers, then table, so where they conflict the table's right and bottom edges win.
QRect CViewChartEdit::PlaceChartWindow(const QRect& wanted, bool resized) const
{
    const QRect client(QPoint(0, 0), m_view.ClientSize());
    QRect placed = wanted;
    // A resized window is cut at the client's edge, while a moved one keeps its size and is pushed
    // back in.
    if (resized) {
        placed = placed.intersected(client);
    } else {
        // Right and bottom come before left and top, so a window too large for the client ends at
        // its start: 450 wide at 10 in a client of 400, it goes to -50 and then to 0.
        if (placed.right() > client.right())
            placed.moveRight(client.right());
        if (placed.bottom() > client.bottom())
            placed.moveBottom(client.bottom());
        if (placed.left() < 0)
            placed.moveLeft(0);
        if (placed.top() < 0)
            placed.moveTop(0);
    }
    if (placed.top() < m_view.ColumnHeaderHeight())
        placed.moveTop(m_view.ColumnHeaderHeight());
    if (placed.left() < m_view.RowHeaderWidth())
        placed.moveLeft(m_view.RowHeaderWidth());
    const QRect table = m_view.ItemRectToView(
        QRect(QPoint(0, 0), QSize(m_view.Geometry().TotalWidth(), m_view.Geometry().TotalHeight())));
    if (placed.right() > table.right())
        placed.moveRight(table.right());
    if (placed.bottom() > table.bottom())
        placed.moveBottom(table.bottom());
    return placed;
}

// Stores each move at once, so the other views can follow while the chart is still being edited.
// It does nothing outside editing or while the chart frame is open.
void CViewChartEdit::ChartWindowMoved(const QRect& before, const QRect& after)
{
    if (!m_bEditing || m_document.IsChartWindowOpen())
        return;
    if (CGraphItem* chart = Chart(m_nEditedItem)) {
        chart->SetRect(m_view.ViewRectToItem(after));
        chart->needsRedraw = true;
        m_document.SetModifiedFlag(true);
    }
    (void)before;
    RefreshOtherViews();
}

// A zoom of 0 or less counts as 1, so the result can be divided by.
double CViewChartEdit::ChartScale() const
{
    // The chart's layout is made in sheet units, which the view shows at its zoom.
    return m_view.m_fZoom > 0 ? double(m_view.m_fZoom) : 1.0;
}

void CViewChartEdit::RefreshOtherViews()
{
    m_document.UpdateAllViews(&m_view);
}

// --- the object commands --------------------------------------------------------------------------------------

void CViewChartEdit::EditProperties()
{
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    const int selected = SelectedItem();
    CGraphItem* chart = Chart(selected);
    CTable* table = m_document.GetTable();
    if (!dialogs || !chart || !table)
        return;
    ObjectPropFields fields;
    fields.name = CGraphItem::ResolveText(chart->settings, ChartSettings::kName, *table);
    // The data area is shown as a cell range, from its first cell to its last.
    fields.dataArea = CellName(chart->settings.FirstCol(), chart->settings.FirstRow()) + u':' +
                      CellName(chart->settings.LastCol(), chart->settings.LastRow());
    const std::optional<ObjectPropFields> chosen = dialogs->AskObjectProperties(fields);
    // A scale of 0 would leave no chart at all: it changes nothing.
    if (!chosen || !chosen->changed || chosen->scale <= 0)
        return;
    // The percentage applies to the original or the present size: with 400 originally, 200 now and
    // a scale of 150, the new width is 600 or 300.
    const QSize from = chosen->relativeToOriginal ? chart->GetBaseExtent() : chart->GetExtent();
    chart->SetExtent(QSize(MulDiv(from.width(), chosen->scale, kPercent), MulDiv(from.height(), chosen->scale, kPercent)));
    ChartLayout::ScaleChartLayout(chart->settings, chosen->scale * 0.01, chosen->scale * 0.01);
    chart->needsRedraw = true;
    m_document.SetModifiedFlag(true);
    m_document.UpdateAllViews(nullptr);
}

// Works on every kind of embedded item, not just charts.
void CViewChartEdit::EditAppearance()
{
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    const int selected = SelectedItem();
    if (!dialogs || selected < 0)
        return;
    CComItem& item = *m_document.Items()[size_t(selected)];
    const std::optional<ObjectLookFields> chosen =
        dialogs->AskObjectLook(ObjectLookFields{item.transparent ? 1 : 0, item.border ? 1 : 0});
    if (!chosen)
        return;
    // The modified flag is set only for a real change, so confirming the dialog as it was does not
    // mark the document.
    if ((chosen->transparent != 0) != item.transparent) {
        item.transparent = chosen->transparent != 0;
        m_document.SetModifiedFlag(true);
    }
    if ((chosen->outerBorder != 0) != item.border) {
        item.border = chosen->outerBorder != 0;
        m_document.SetModifiedFlag(true);
    }
    m_document.UpdateAllViews(nullptr);
    m_document.NotifyServerItems();
}

void CViewChartEdit::Reorder(bool toFront)
{
    const int selected = SelectedItem();
    auto& items = m_document.Items();
    // The end of the list is the front. An item already at its target is left alone, so the
    // document is not marked as modified.
    const int to = toFront ? int(items.size()) - 1 : 0;
    if (selected < 0 || selected == to)
        return;
    // Objects of other programs refer back to the items before them by number: those stay where they are.
    if (!m_document.CanRemoveComItem(items[size_t(selected)].get()) ||
        (!toFront && !m_document.CanRemoveComItem(items.front().get())))
        return;
    // The current chart is remembered by its object, because positions shift below. The list holds
    // pointers, so the object itself stays where it is and can be found again.
    const int currentIndex = m_document.GetCurrentChart();
    const CComItem* current = currentIndex >= 0 && currentIndex < int(items.size()) ? items[size_t(currentIndex)].get()
                                                                                    : nullptr;
    // Taken out before the erase, which would otherwise destroy the item with its entry.
    std::unique_ptr<CComItem> moved = std::move(items[size_t(selected)]);
    items.erase(items.begin() + selected);
    // The list is one shorter now, so the target still fits: with four items, the front is
    // position 3, the end of the remaining three.
    items.insert(items.begin() + to, std::move(moved));
    if (current) {
        const auto found =
            std::find_if(items.begin(), items.end(), [current](const auto& item) { return item.get() == current; });
        m_document.SetCurrentChart(int(found - items.begin()));
    }
    m_document.SetSelectedItem(to);
    m_document.SetModifiedFlag(true);
    m_document.UpdateAllViews(nullptr);
    m_document.NotifyServerItems();
}
