/*
 * Shows the document's current chart in a widget and lets the user edit it with commands and the
 * mouse. Painting renders the chart and keeps the resulting settings in `m_settings`, which the
 * mouse handlers use for hit tests, so those work on what was last painted. A press either picks a
 * chart element, handled by `m_drag` in layout units, or moves and sizes the widget through
 * `m_tracker`. Edits go through CChartEditor, and ChartChanged or CurrentChartChanged then
 * refreshes the views. The tracker's rectangle is in widget coordinates, but in the parent's while
 * the window is tracked.
 */
#include "charts/PicWnd.h"

#include "charts/ChartEditor.h"
#include "charts/ChartPicture.h"
#include "charts/ChartRenderer.h"
#include "charts/ChartTypes.h"
#include "charts/PainterChartCanvas.h"
#include "document/GraphItem.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/Table.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The side of the window, in pixels, when there is no current chart or its extent is empty.
constexpr int kDefaultSide = 200;
// A press this far inside the tracker's rectangle may pick an element.
constexpr int kElementInset = 4;

namespace Cmd {
constexpr int kMainTitle = 33008;
constexpr int kXTitle = 33009;
constexpr int kYTitle = 33010;
constexpr int kSwapGroups = 33013;
constexpr int kFirstType = 33014;
constexpr int kLastType = 33023;
// The stepping and open numbers are also written out in the chart frame's button table; both
// places must agree or the buttons find no command.
constexpr int kPrevious = 33027;
constexpr int kNext = 33028;
constexpr int kFirst = 33029;
constexpr int kLast = 33030;
constexpr int kDelete = 33031;
constexpr int kDefineGroups = 33036;
constexpr int kOpen = 33042;
constexpr int kTitleFont = 33225;
constexpr int kPreviousGroup = 33229;
constexpr int kNextGroup = 33230;
} // namespace Cmd

Qt::CursorShape CursorShapeOf(int cursorId)
{
    switch (cursorId) {
    case ChartElementDrag::kCursorDiagonalDown:
        return Qt::SizeFDiagCursor;
    case ChartElementDrag::kCursorDiagonalUp:
        return Qt::SizeBDiagCursor;
    case ChartElementDrag::kCursorVertical:
        return Qt::SizeVerCursor;
    case ChartElementDrag::kCursorHorizontal:
        return Qt::SizeHorCursor;
    case ChartElementDrag::kCursorMove:
        return Qt::SizeAllCursor;
    // Takes in 0, which the mouse handlers pass to get the plain arrow back.
    default:
        return Qt::ArrowCursor;
    }
}

// The tracker's cursors: corners, sides, inside.
Qt::CursorShape TrackerCursorOf(int hit)
{
    switch (hit) {
    case 0:
    case 2:
        return Qt::SizeFDiagCursor;
    case 1:
    case 3:
        return Qt::SizeBDiagCursor;
    case 4:
    case 6:
        return Qt::SizeVerCursor;
    case 5:
    case 7:
        return Qt::SizeHorCursor;
    // Both a point inside and a point off the tracker keep the arrow; only the handles change the
    // cursor.
    default:
        return Qt::ArrowCursor;
    }
}

GdiRect Shrunk(const QRect& rect, int by)
{
    // Goes by left plus width because QRect::right() is one less than the exclusive edge a GdiRect
    // holds. A 200 by 100 widget shrunk by 7 gives 7, 7, 193, 93.
    return GdiRect{rect.left() + by, rect.top() + by, rect.left() + rect.width() - by, rect.top() + rect.height() - by};
}

GdiRect Moved(GdiRect rect, QPoint by)
{
    return GdiRect{rect.left + by.x(), rect.top + by.y(), rect.right + by.x(), rect.bottom + by.y()};
}

ChartFont FontOf(const TitleFontFields& fields)
{
    ChartFont font;
    font.face = fields.face;
    font.height = fields.size;
    font.italic = fields.italic;
    font.bold = fields.bold;
    font.underline = fields.underline;
    font.strikeout = fields.strikeOut;
    return font;
}

TitleFontFields FieldsOf(const ChartFont& font)
{
    // The values are matched by position, so their order must follow the fields of
    // TitleFontFields. FontOf is the way back.
    return TitleFontFields{font.face, font.height, font.italic, font.bold, font.underline, font.strikeout};
}

} // namespace

CPicWnd::CPicWnd(CZaqsDoc& document, IChartWindowHost& host, QWidget* parent)
    : QWidget(parent), m_document(document), m_host(host)
{
    setObjectName(QStringLiteral("ChartWindow"));
    // paintEvent covers the whole widget from its buffer, so Qt need not erase it first, which
    // would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive without a pressed button too, for the hover cursors.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_tracker.UseStyle(host.IsReportView());
    // Called by the tracker during a drag, with a size in window pixels. The chart keeps layout
    // units, so the size is divided by the scale: 600 pixels at a scale of 1.5 become 400.
    m_tracker.sizeChanged = [this](QSize size) {
        if (CGraphItem* chart = CurrentChart()) {
            const double scale = m_host.ChartScale();
            const QSize inLayout(int(size.width() / scale), int(size.height() / scale));
            chart->SetExtent(inLayout);
            chart->layoutSize = inLayout;
        }
    };
    InstallCommands();
}

CPicWnd::~CPicWnd() = default;

// Looks the chart up afresh on each call, so no pointer outlives a deletion. Null when the index
// is out of range or the item there is not a CGraphItem; callers must test for it.
CGraphItem* CPicWnd::CurrentChart() const
{
    const int current = m_document.GetCurrentChart();
    auto& items = m_document.Items();
    if (current < 0 || current >= int(items.size()))
        return nullptr;
    return dynamic_cast<CGraphItem*>(items[size_t(current)].get());
}

void CPicWnd::DrawChart(QPainter& painter, const QRect& rect)
{
    CGraphItem* chart = CurrentChart();
    const CTable* table = m_document.GetTable();
    // Without a chart, a table or a page nothing is drawn and `m_settings` keeps its earlier
    // content.
    if (!chart || !table || table->GetPageCount() == 0)
        return;
    painter.save();
    // The clip is set before the translation and scaling, as `rect` is in the painter's
    // coordinates at entry.
    painter.setClipRect(rect);
    painter.translate(rect.topLeft());
    const double scale = m_host.ChartScale();
    painter.scale(scale, scale);
    PainterChartCanvas canvas(painter);
    // The painter is scaled, so the chart is laid out in unscaled units: a 300 pixel wide area at
    // a scale of 1.5 is laid out 200 wide.
    const QSize size(int(rect.width() / scale), int(rect.height() / scale));
    const ChartRenderResult result = ChartPicture::DrawChart(m_document, *chart, canvas, size,
                                                             QSizeF(logicalDpiX() * scale, logicalDpiY() * scale));
    // Kept for the mouse: Press, Hover and the double click test against these settings.
    m_settings = result.settings;
    // The handles come after the chart because they are laid over what is already drawn.
    if (m_drag.Selection() != ChartElement::None)
        ChartRenderer(canvas).DrawSelectionHandles(m_settings, m_drag.Selection());
    painter.restore();
}

void CPicWnd::ShowCurrentChart(QPoint at)
{
    const CGraphItem* chart = CurrentChart();
    const QSize size = chart && !chart->GetExtent().isEmpty() ? chart->GetExtent() : QSize(kDefaultSide, kDefaultSide);
    setGeometry(QRect(at, size));
}

// Builds a new menu with the current type ticked. The choices go through Execute, so a disabled
// command does nothing here either.
QMenu* CPicWnd::MakeTypeMenu(QWidget* parent)
{
    auto* menu = new QMenu(QStringLiteral("格式(&S)"), parent);
    const int current = CChartEditor(m_document).ChartType();
    for (const ChartTypeEntry& entry : kChartTypes) {
        QAction* action = menu->addAction(ChartTypeMenuText(entry.type));
        action->setCheckable(true);
        action->setChecked(entry.type == current);
        const int command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { Execute(command); });
    }
    return menu;
}

// Runs a command of this window directly, without the route. False when the number is unknown, has
// no handler or is disabled at this moment; the state is asked anew just before the handler runs.
bool CPicWnd::Execute(int command)
{
    const CCommandTable::Entry* entry = m_commands.Find(command);
    if (!entry || !entry->handler)
        return false;
    if (entry->update) {
        CCmdUI ui(command);
        entry->update(ui);
        if (!ui.IsEnabled())
            return false;
    }
    entry->handler();
    return true;
}

// --- commands ----------------------------------------------------------------------------------------------

void CPicWnd::InstallCommands()
{
    const auto whileCharts = [this](CCmdUI& ui) { ui.Enable(CChartEditor(m_document).HasCharts()); };
    const auto whileFrameOpen = [this](CCmdUI& ui) {
        ui.Enable(m_document.IsChartWindowOpen() && CChartEditor(m_document).HasCharts());
    };
    // Makes a handler for one step. The inner lambda copies `to`, since it runs long after this
    // call has returned.
    const auto step = [this](CChartEditor::Step to) {
        return [this, to] {
            if (CChartEditor(m_document).StepTo(to))
                CurrentChartChanged(true);
        };
    };
    const auto whileStep = [this](CChartEditor::Step to) {
        return [this, to](CCmdUI& ui) {
            ui.Enable(m_document.IsChartWindowOpen() && CChartEditor(m_document).CanStep(to));
        };
    };
    using Step = CChartEditor::Step;
    m_commands.Add(Cmd::kOpen, [this] { OpenChart(); }, whileFrameOpen);
    m_commands.Add(Cmd::kPrevious, step(Step::Previous), whileStep(Step::Previous));
    m_commands.Add(Cmd::kNext, step(Step::Next), whileStep(Step::Next));
    m_commands.Add(Cmd::kFirst, step(Step::First), whileStep(Step::First));
    m_commands.Add(Cmd::kLast, step(Step::Last), whileStep(Step::Last));
    m_commands.Add(Cmd::kDelete, [this] { DeleteChart(); }, whileFrameOpen);
    for (const ChartTypeEntry& entry : kChartTypes) {
        // Copied into a local so that the lambdas hold the value and not a reference to the loop
        // variable.
        const int type = entry.type;
        m_commands.Add(
            entry.command,
            [this, type] {
                if (CChartEditor(m_document).SetChartType(type))
                    ChartChanged();
            },
            [this, type](CCmdUI& ui) {
                const CChartEditor editor(m_document);
                ui.Enable(editor.HasCharts());
                // Ticks the entry of the type the current chart has.
                ui.SetCheck(editor.ChartType() == type ? 1 : 0);
            });
    }
    for (int command : {Cmd::kMainTitle, Cmd::kXTitle, Cmd::kYTitle})
        m_commands.Add(command, [this, command] { EditTitle(command); }, whileCharts);
    m_commands.Add(
        Cmd::kSwapGroups,
        [this] {
            if (CChartEditor(m_document).SwapRowsAndColumns())
                ChartChanged();
        },
        whileCharts);
    m_commands.Add(Cmd::kDefineGroups, [this] { DefineDataGroups(); }, whileCharts);
    // Registers the previous and next group commands in one go; -1 and +1 are the step passed to
    // the editor.
    for (int delta : {-1, +1}) {
        m_commands.Add(
            delta < 0 ? Cmd::kPreviousGroup : Cmd::kNextGroup,
            [this, delta] {
                if (CChartEditor(m_document).StepGroup(delta))
                    ChartChanged();
            },
            [this, delta](CCmdUI& ui) { ui.Enable(CChartEditor(m_document).CanStepGroup(delta)); });
    }
    m_commands.Add(Cmd::kTitleFont, [this] { EditTitleFont(); }, [this](CCmdUI& ui) {
        // The font command needs one of the three titles selected, as EditTitleFont works on the
        // selection.
        const ChartElement selected = m_drag.Selection();
        ui.Enable(selected == ChartElement::YTitle || selected == ChartElement::XTitle ||
                  selected == ChartElement::Title);
    });
}

// Called after an edit that the editor accepted: repaints this window, has the host refresh the
// others and, while the chart window is open, updates the document's views as well.
void CPicWnd::ChartChanged()
{
    update();
    m_host.RefreshOtherViews();
    if (m_document.IsChartWindowOpen())
        m_document.UpdateAllViews(nullptr);
}

void CPicWnd::CurrentChartChanged(bool move)
{
    // The selection belongs to the chart shown before, so it is dropped before the other one
    // appears.
    m_drag.Reset();
    // Stepping moves the window back to its standard place; opening a chart by name leaves it
    // where it is.
    if (move)
        ShowCurrentChart(kChartPlace);
    update();
    if (m_document.IsChartWindowOpen())
        m_document.UpdateAllViews(nullptr);
}

void CPicWnd::EditTitle(int command)
{
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    CChartEditor editor(m_document);
    if (!dialogs || !CurrentChart())
        return;
    // A command other than the X and Y title counts as the main title, here and in the dialog kind
    // below. The two choices must stay in step, or the dialog would name one title and the editor
    // change another.
    const CChartEditor::Title title = command == Cmd::kXTitle   ? CChartEditor::Title::X
                                      : command == Cmd::kYTitle ? CChartEditor::Title::Y
                                                                : CChartEditor::Title::Main;
    const int kind = command == Cmd::kXTitle   ? EditTitleFields::kXTitle
                     : command == Cmd::kYTitle ? EditTitleFields::kYTitle
                                               : EditTitleFields::kMainTitle;
    const std::optional<EditTitleFields> chosen = dialogs->AskChartTitle({kind, editor.TitleText(title)});
    // An empty result means the dialog gave no answer. Only a title the editor reports as set
    // causes a refresh.
    if (chosen && editor.SetTitle(title, chosen->text))
        ChartChanged();
}

void CPicWnd::EditTitleFont()
{
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    CChartEditor editor(m_document);
    // Taken before the dialog opens, so the font is read from and written to the same element.
    const ChartElement selected = m_drag.Selection();
    if (!dialogs || !CurrentChart())
        return;
    const std::optional<TitleFontFields> chosen = dialogs->AskTitleFont(FieldsOf(editor.TitleFont(selected)));
    if (chosen && editor.SetTitleFont(selected, FontOf(*chosen)))
        ChartChanged();
}

void CPicWnd::DefineDataGroups()
{
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    const CGraphItem* chart = CurrentChart();
    if (!dialogs || !chart)
        return;
    const std::optional<DataGroupFields> chosen =
        dialogs->AskDataGroups(DataGroupFields{chart->settings.SeriesInRows() ? 0 : 1});
    // 0 puts the series in rows, a higher number in columns; a negative one is taken as no choice.
    if (chosen && chosen->groupBy >= 0 && CChartEditor(m_document).SetSeriesInRows(chosen->groupBy == 0))
        ChartChanged();
}

void CPicWnd::OpenChart()
{
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    if (!dialogs)
        return;
    CChartEditor editor(m_document);
    OpenChartFields fields;
    fields.names = editor.ChartNames();
    // The name may hold text to be resolved against the table, so without a table the dialog gets
    // no current name.
    if (const CGraphItem* chart = CurrentChart(); chart && m_document.GetTable())
        fields.current = CGraphItem::ResolveText(chart->settings, ChartSettings::kName, *m_document.GetTable());
    const std::optional<OpenChartFields> chosen = dialogs->AskOpenChart(fields);
    if (chosen && chosen->chosen >= 0 && editor.OpenChart(chosen->chosen))
        CurrentChartChanged(false);
}

void CPicWnd::DeleteChart()
{
    const int before = m_document.CountCharts();
    const bool another = CChartEditor(m_document).DeleteChart();
    // The editor's result tells whether another chart is there to show, not whether one was
    // deleted, so a refusal is recognised by the unchanged count.
    if (m_document.CountCharts() == before)
        return; // refused
    m_drag.Reset();
    if (another) {
        ShowCurrentChart(kChartPlace);
    } else {
        // With no chart left the window is disabled and hidden.
        setEnabled(false);
        hide();
    }
    update();
    m_document.UpdateAllViews(nullptr);
}

// --- painting and the mouse --------------------------------------------------------------------------------

void CPicWnd::paintEvent(QPaintEvent*)
{
    // Drawn into a raster image first: the selection marks invert what lies under them.
    QImage buffer(size(), QImage::Format_RGB32);
    // The buffer starts undefined, and DrawChart may leave it untouched, so it is filled first.
    buffer.fill(palette().color(QPalette::Base));
    {
        // The inner block ends this painter before the buffer is copied to the screen below.
        QPainter painter(&buffer);
        const QPoint screen = mapToGlobal(QPoint(0, 0));
        // Ties the 8 pixel hatch pattern to the screen, so it stays in line wherever the window
        // lies. With the window at screen x 13 the origin is -5, which is screen x 8.
        painter.setBrushOrigin(-(screen.x() % 8), -(screen.y() % 8));
        DrawChart(painter, rect());
        if (const std::optional<GdiRect> outline = m_drag.Outline()) {
            // White XORed onto the picture inverts it, so the dotted outline shows on light and
            // dark parts alike.
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            const GdiRect box = outline->Normalized();
            const double scale = m_host.ChartScale();
            // The outline is in layout units and is scaled to pixels here. One is taken off
            // because the pen adds a pixel: a width of 80 at a scale of 1.5 gives 119, which
            // covers 120 pixels.
            painter.drawRect(QRect(int(box.left * scale), int(box.top * scale), int(box.Width() * scale) - 1,
                                   int(box.Height() * scale) - 1));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        // A copy as the plain item tracker: its rectangle can be shifted for drawing without
        // touching the running drag.
        CItemTracker shown = m_tracker;
        // During window tracking the rectangle is in the parent's coordinates; taking off the
        // window's position brings it back to the widget's.
        if (m_bTrackingWindow)
            shown.rect = Moved(m_tracker.rect, -pos());
        shown.Draw(painter);
        if (!m_host.IsReportView())
            DrawFrameHandles(painter);
    }
    QPainter(this).drawImage(0, 0, buffer);
    m_bPainted = true;
}

void CPicWnd::DrawFrameHandles(QPainter& painter) const
{
    // The tracker's handles lie partly beyond the window: in the chart view they show as white squares in
    // the window's margin, outlined one pixel inside.
    const int side = m_tracker.handleSize;
    const int right = width() - side;
    const int bottom = height() - side;
    const QPoint corners[] = {{0, 0},          {right, 0},          {0, bottom},          {right, bottom},
                              {right / 2, 0}, {right / 2, bottom}, {0, bottom / 2}, {right, bottom / 2}};
    painter.save();
    for (const QPoint& at : corners) {
        painter.fillRect(QRect(at, QSize(side, side)), Qt::white);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // With a side of 10 the outline is drawn 7 wide and covers pixels 1 to 8, leaving a white
        // pixel on each edge.
        painter.drawRect(QRect(at + QPoint(1, 1), QSize(side - 3, side - 3)));
    }
    painter.restore();
}

void CPicWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Tracking resizes the window itself; resetting the rectangle then would put widget
    // coordinates into a drag that runs in the parent's.
    if (!m_bTrackingWindow)
        m_tracker.rect = Shrunk(rect(), m_tracker.handleSize);
}

void CPicWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    // The QRect is built from corner points, which are inclusive, hence the minus one. A tracker
    // rectangle from 7 to 193 leaves 11 to 189 for picking elements.
    const GdiRect inner = Shrunk(QRect(QPoint(m_tracker.rect.left, m_tracker.rect.top),
                                       QPoint(m_tracker.rect.right - 1, m_tracker.rect.bottom - 1)),
                                 kElementInset);
    if (inner.Contains(point) && m_document.CountCharts() > 0) {
        const ChartElement before = m_drag.Selection();
        // Read before Press, which may change the handle in use.
        const bool onHandle = m_drag.HandleInUse() != 0;
        const ChartElement hit = m_drag.Press(m_settings, ToLayout(point));
        if (hit != before)
            update();
        if (hit != ChartElement::None) {
            SetCursorId(onHandle ? ChartElementDrag::kCursorMove : 0);
            // Brings Escape to keyPressEvent during the drag, wherever the focus is. The release
            // of the button or Escape gives the keyboard back.
            grabKeyboard();
            return;
        }
    }
    // A press on nothing drags or sizes the window itself.
    m_tracker.rect = Moved(Shrunk(rect(), m_tracker.handleSize), pos());
    // The drag runs in the parent's coordinates because the window moves under the mouse; points
    // in its own coordinates would shift with every step.
    const int hit = m_tracker.HitTestHandles(mapToParent(point));
    if (m_tracker.BeginTrack(mapToParent(point), false)) {
        m_bTrackingWindow = true;
        m_bSizingWindow = m_tracker.NormalizeHit(hit) != CItemTracker::kHitMove;
        m_trackStart = geometry();
        grabKeyboard();
    } else {
        // The press missed the tracker, so the rectangle returns to the widget's coordinates.
        m_tracker.rect = Shrunk(rect(), m_tracker.handleSize);
    }
}

void CPicWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // A running window drag comes first, then an element drag; hovering is looked at only when
    // neither runs.
    if (m_bTrackingWindow) {
        if (m_tracker.TrackTo(mapToParent(point)))
            PlaceAfterTracking(m_bSizingWindow);
        return;
    }
    if (m_drag.CurrentPhase() != ChartElementDrag::Phase::Idle) {
        // Repaints even when MoveTo reports no change, as long as an outline is shown, so that the
        // outline follows the mouse.
        if (m_drag.MoveTo(ToLayout(point), LayoutSize()) || m_drag.Outline())
            update();
        return;
    }
    // A zero means no cursor for an element here, and the tracker's handles decide instead.
    if (const int cursorId = m_drag.Hover(m_settings, ToLayout(point))) {
        SetCursorId(cursorId);
        return;
    }
    setCursor(TrackerCursorOf(m_tracker.HitTestHandles(point)));
}

void CPicWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    releaseKeyboard();
    const QPoint point = event->position().toPoint();
    if (m_bTrackingWindow) {
        m_tracker.EndTrack(mapToParent(point));
        const QRect before = m_trackStart;
        // The flag goes off together with the return to widget coordinates; painting relies on the
        // two matching.
        m_bTrackingWindow = false;
        m_tracker.rect = Shrunk(rect(), m_tracker.handleSize);
        // A click that moved nothing is not reported to the host.
        if (geometry() != before)
            m_host.ChartWindowMoved(before, geometry());
        update();
        return;
    }
    // True means the drag altered `m_settings`; they are then written back to the document before
    // the views refresh.
    if (m_drag.Release(ToLayout(point), LayoutSize(), m_settings)) {
        (void)m_document.UpdateChartSettings(m_settings); // the chart being dragged is the current one
        ChartChanged();
    } else {
        update();
    }
    SetCursorId(0);
}

void CPicWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    switch (ChartRenderer::HitElement(m_settings, ToLayout(event->position().toPoint()))) {
    case ChartElement::YTitle:
        Execute(Cmd::kYTitle);
        break;
    case ChartElement::XTitle:
        Execute(Cmd::kXTitle);
        break;
    case ChartElement::Title:
        Execute(Cmd::kMainTitle);
        break;
    default:
        break;
    }
}

void CPicWnd::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu opened from the keyboard has no mouse position and appears near the window's top left
    // corner.
    ShowTypeMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(QPoint(5, 5)));
}

void CPicWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier)) {
        ShowTypeMenu(mapToGlobal(QPoint(5, 5)));
        return;
    }
    if (event->key() == Qt::Key_Escape && m_bTrackingWindow) {
        m_tracker.CancelTrack();
        m_bTrackingWindow = false;
        releaseKeyboard();
        setGeometry(m_trackStart);
        // Set explicitly, since a drag that only moved the window brings no resize event to do it.
        m_tracker.rect = Shrunk(rect(), m_tracker.handleSize);
        return;
    }
    if (event->key() == Qt::Key_Escape && m_drag.CurrentPhase() != ChartElementDrag::Phase::Idle) {
        m_drag.Cancel();
        releaseKeyboard();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CPicWnd::ShowTypeMenu(QPoint at)
{
    QMenu* menu = MakeTypeMenu(window());
    // exec returns only after the menu has closed, so it can be deleted right after.
    menu->exec(at);
    delete menu;
}

QPoint CPicWnd::ToLayout(QPoint point) const
{
    const double scale = m_host.ChartScale();
    // Window pixels to layout units, with the fraction cut off: 100 at a scale of 1.5 becomes 66.
    return QPoint(int(point.x() / scale), int(point.y() / scale));
}

QSize CPicWnd::LayoutSize() const
{
    const double scale = m_host.ChartScale();
    return QSize(int(width() / scale), int(height() / scale));
}

void CPicWnd::SetCursorId(int cursorId)
{
    setCursor(CursorShapeOf(cursorId));
}

void CPicWnd::PlaceAfterTracking(bool resized)
{
    const GdiRect tracked = m_tracker.DragRect();
    const int grow = m_tracker.handleSize;
    // Undoes Shrunk by adding the handle margin on each side: a tracked rectangle from 107 to 293
    // with handles of 7 gives a window at 100, 200 wide. The host has the last word on the place.
    const QRect wanted(tracked.left - grow, tracked.top - grow, tracked.Width() + 2 * grow, tracked.Height() + 2 * grow);
    setGeometry(m_host.PlaceChartWindow(wanted, resized));
    show();
}
