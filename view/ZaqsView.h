#pragma once
// The grid view of a report window: one per pane of the report splitter, every pane showing the same
// document. It keeps the zoom, the header sizes and the visible range, reads the report through
// IReportViewModel alone, and paints into an off-screen image that it copies to the screen once. In the
// splitter its own scroll bars are off and the splitter's shared bars drive it.
#include "charts/ItemTracker.h"
#include "document/CommandTable.h"
#include "document/IReportView.h"
#include "document/IReportViewModel.h"
#include "view/CellFont.h"
#include "view/GridGeometry.h"
#include "view/ItemDropTarget.h"
#include "view/GridPainter.h"
#include "view/LineScroller.h"

#include <QElapsedTimer>
#include <QAbstractScrollArea>
#include <QImage>
#include <memory>
#include <optional>

class CCellEdit;
class CViewChartEdit;
class CViewClipboard;
class IMainFrameHost;
class CZaqsView;
class QPainter;
class QPrinter;
class QScrollBar;
struct DisplayStyleFields;
struct PrintJobOptions;

// What a pane asks of the splitter that holds it.
class IPaneHost
{
public:
    virtual ~IPaneHost() = default;
    // Aligns the pane with its neighbours before it paints.
    virtual void AlignPane(CZaqsView& pane) = 0;
    // Scrolls every pane of the pane's column (horizontal) or row (vertical) with a scroll code.
    virtual void ScrollPanes(CZaqsView& pane, Qt::Orientation orientation, ScrollCode code, int thumb) = 0;
    // The shared scroll bar of the pane's column or row.
    virtual QScrollBar* SharedScrollBar(const CZaqsView& pane, Qt::Orientation orientation) const = 0;
    // The pane got the focus: it is the splitter's active pane.
    virtual void PaneActivated(CZaqsView& pane) = 0;
    // Sends a command to the report window's frame (the state toggle of Ctrl+D, the clear of Delete ...).
    virtual void SendFrameCommand(int command) { (void)command; }
    // The window menu's split: splits the window, or takes the split away.
    virtual void SplitWindow() = 0;
};

class CZaqsView : public QAbstractScrollArea, public IReportView, public ICommandTarget
{
    Q_OBJECT

public:
    CZaqsView(IReportViewModel& model, IMainFrameHost* mainFrame = nullptr, QWidget* parent = nullptr);
    ~CZaqsView() override;

    IReportViewModel& Model() const { return m_model; }
    void SetPaneHost(IPaneHost* host) { m_pPaneHost = host; }
    IPaneHost* PaneHost() const { return m_pPaneHost; }
    void SetMainFrame(IMainFrameHost* mainFrame);
    IMainFrameHost* MainFrameHost() const { return m_pMainFrame; }

    // --- charts: made from the selected cells, edited over the sheet or in the chart frame (none for a model
    // that is no report document)
    CViewChartEdit* ChartEdit() const { return m_pChartEdit.get(); }
    CViewClipboard* Clipboard() const { return m_pClipboard.get(); }
    // Whether another view of the same report edits a chart now.
    bool AnotherViewEditsChart() const;
    // The chart window while it edits a chart here: commands go to it first.
    const ICommandTarget* ChartWindowTarget() const;
    // A double-click on the selected item: a chart is edited.
    void OpenSelectedItem();
    // The tracker gave item `index` a new size: a chart's layout follows it.
    void ChartItemResized(int index);

    // Reads the view state (a damaged one is replaced by the defaults and written back), the table size and
    // the scroll ranges, refreshes the boxes and stores the table's extent in the document.
    void OnInitialUpdate();
    // Stores the table's total width and height in pixels at this view's zoom in the document.
    void StoreTableExtent();

    // Renders the part `rect` of the client area into `image` (made rect.size(), its (0, 0) at rect's
    // top-left), as the paint does, without a window.
    void RenderToImage(QImage& image, const QRect& rect);

    // The geometry of the current table page at the view's zoom.
    CGridGeometry Geometry() const;
    GridOrigin Origin() const;
    QSize ClientSize() const;

    // The scroll handlers: a step of the vertical (rows) or horizontal (columns) scroll position. The new first
    // line, or none when nothing scrolled.
    std::optional<int> OnVScroll(ScrollCode code, int thumb = 0);
    std::optional<int> OnHScroll(ScrollCode code, int thumb = 0);
    // Scrolls the panes of this pane's column (row) through the splitter, or this view alone.
    void ScrollPaneHorz(ScrollCode code, int thumb = 0);
    void ScrollPaneVert(ScrollCode code, int thumb = 0);

    // The pane's place in the 2 x 2 splitter: the right column shows no row header, the bottom row no column
    // header.
    void SetSplitPane(int paneRow, int paneColumn);
    int PaneRow() const { return m_nPaneRow; }
    int PaneColumn() const { return m_nPaneColumn; }

    // Sets the first visible row or column (clamped to the table, past hidden repeats) and the shared bar.
    void SetFirstVisibleRow(int row);
    void SetFirstVisibleColumn(int column);
    void SetLastVisibleRow(int row) { m_nLastVisibleRow = row; }
    void SetLastVisibleColumn(int column) { m_nLastVisibleColumn = column; }

    // IReportView
    void OnUpdate(IReportView* sender, int hint, const void* hintObject) override;
    void ResetScrollRanges() override;
    void UpdateEditBar(bool show) override;
    void UpdateNameBox(bool show) override;
    void MoveToCell(int row, int col, int lastRow, int lastCol) override;
    int Paginate() override;
    void SetZoomFactor(const ReportViewState& state) override;
    int FirstRowOffset(int from, int to) const override;
    int FirstColumnOffset(int from, int to) const override;
    int RowHeaderWidth() const override { return m_nRowHeaderWidth; }
    int ColumnHeaderHeight() const override { return m_nColumnHeaderHeight; }
    void GiveFocus() override;
    // Moves every item of the report back inside the table (ViewUnits::ClampItemRect).
    void ClampItemRects() override;
    bool IsEditingChart() const override;
    void LeaveChartEdit() override;
    int StoreCellInput(const QString& text, int entryMode) override;
    void ClearCellEditor() override;
    void RefreshCellAndHandleKey(int key) override;

    // --- typing in the grid
    // The in-place editor (hidden while no cell is edited).
    CCellEdit& CellEditor() const { return *m_pCellEdit; }
    // Where and how the editor opens for the current cell: client rectangle, entry mode (-1: the cell takes
    // no typing; 0 numeric, 1 free text), font at the zoom and decimal places of numeric entry.
    struct EditorPlacement
    {
        QRect rect;
        int entryMode = -1;
        QFont font;
        int decimals = 4;
    };
    EditorPlacement ComputeEditorPlacement() const;
    // Whether the current cell takes typing (the typing guards): not on the variable area's line in format
    // state, not on a formula cell, not on a table-style cell in data state.
    bool CurrentCellTakesTyping() const;
    // Opens the editor over the current cell when it takes typing; false when it does not.
    bool OpenCellEditor();
    // One step of the current cell: up, down, left or right past hidden repeats, scrolling it into view.
    enum class Direction { Up = 1, Down = 2, Left = 3, Right = 4 };
    void MoveCurrentCell(Direction direction);
    // Handles a key of the grid's key map (Qt::Key with modifiers): false when the key is not in the map.
    bool HandleGridKey(int key, Qt::KeyboardModifiers modifiers);
    // Sends a command to the report window's frame through the splitter; nothing outside one.
    void SendFrameCommand(int command);

    // One step of the selection's far edge (rowStep or columnStep -1 or +1), or a drag to a target cell (both
    // steps 0): grows or shrinks the selection around the current cell, or the fill-drag range during a fill
    // drag, scrolling as the edge leaves the visible range.
    void ExtendSelection(int targetRow, int targetColumn, int rowStep, int columnStep);
    // The current cell moves along a line: (row, column) made shown and the first visible line of the axis.
    void MoveToCellInLine(int row, int column, bool horizontal);
    void MoveToRowEnd();
    void MoveToTableEnd();
    // Page Up on the grid: the pane scrolls a page up and the current cell follows to the first visible row.
    void MoveOnePageUp();

    // --- the mouse
    // Flags of a mouse message: the buttons held and the modifier keys.
    enum MouseFlag
    {
        LeftButtonFlag = 1,
        RightButtonFlag = 2,
        ShiftFlag = 4,
        ControlFlag = 8,
        MiddleButtonFlag = 16,
    };
    static int MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // What the mouse is doing: a border being resized (a column index, or kRowBorder + a row), a press on a
    // header (kRowHeader + row, kColumnHeader + column), or a drag of cells, whole rows or whole columns.
    static constexpr int kNoMouseMode = -1;
    static constexpr int kDragCells = -2;
    static constexpr int kDragRows = -3;
    static constexpr int kDragColumns = -4;
    static constexpr int kRowBorder = 10000;
    static constexpr int kRowHeader = 20000;
    static constexpr int kColumnHeader = 30000;
    static constexpr int kMaxColumnWidth = 640; // points
    static constexpr int kMaxRowHeight = 480;
    // The cursor over the grid: the arrow, the border resizes (a hidden line's own kind) and the fill drag.
    enum class CursorKind { Arrow, ColumnResize, HiddenColumnResize, RowResize, HiddenRowResize, FillDrag };
    void OnLButtonDown(int flags, QPoint point);
    void OnMouseMove(int flags, QPoint point);
    void OnLButtonUp(int flags, QPoint point);
    // Right button up: the object menu (102) over a selected item, else the report menu (115), through the
    // main frame; nothing while another view of the report edits a chart.
    void OnContextMenu(QPoint point);
    void OnLButtonDblClk(int flags, QPoint point);
    int MouseMode() const { return m_nMouseMode; }
    CursorKind Cursor() const { return m_cursor; }
    bool IsButtonDownOnGrid() const { return m_bButtonDownOnGrid; }
    const CellRect& FillDragRange() const { return m_fillDragRange; }
    // Command 33349: the whole expanded table becomes the selection.
    void OnSelectAll();
    // A border dragged to `size` points: the line alone, or every line of a selection of whole lines that
    // holds it.
    void ApplyHeaderResize(int index, int size, bool row);
    // The first line of a column (row -1) or of a row (column -1) that no combined cell covers; 0 when none.
    int FirstFreeCellInLine(int row, int column) const;
    // Whether the fill drag runs mainly up or down (else sideways).
    bool IsFillDragVertical() const;

    // --- embedded items under the mouse
    // The sheet's top-left corner (cell A1) in client pixels.
    QPoint SheetOrigin() const;
    QRect ItemRectToView(const QRect& rect) const;
    QRect ViewRectToItem(const QRect& rect) const;
    // The table's size in sheet units.
    QSize SheetSizeInItems() const;
    // The topmost item of the current page (or of every page) under a point of the cells' area, as its index in
    // the report's items; -1 none (always on the headers).
    int ItemAtPoint(QPoint point) const;
    // The tracker of the selected item, in client pixels; it follows the mouse while the item moves or resizes.
    const CItemTracker& ItemTracker() const { return m_itemTracker; }
    bool IsTrackingItem() const { return m_nTrackedItem >= 0; }

    // --- the view's commands
    // Ctrl+Page Up and Ctrl+Page Down: the previous and the next table page in data state.
    static constexpr int kPreviousTablePage = 120;
    static constexpr int kNextTablePage = 121;
    const CCommandTable& GetCommandTable() const override { return m_commands; }
    void OnZoom();
    void OnInterfaceProgram();
    void OnDisplayStyle();
    void ApplyDisplayStyle(const DisplayStyleFields& style);
    void OnTableSize();
    // The table-size dialog's OK: false when the document refuses the size (the view then keeps its counts).
    bool ApplyTableSize(int rows, int columns);
    void StepTablePage(int step);
    // Print (with the print dialog), print at once (the report's stored choices), preview and print setup;
    // printing data only leaves out fills, borders and table-style texts.
    void OnFilePrint(bool dataOnly);
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    // Object print and object preview: the print job prints item `item` alone, then the view prints the report
    // again.
    void PrintItem(int item, bool preview);
    // The printer the view prints and paginates with (the default one until print setup changes it).
    QPrinter& Printer();
    // Runs one print job on `printer`; a PDF printer with a file writes it whole or not at all.
    bool RunPrintJob(QPrinter& printer, const PrintJobOptions& options);
    PrintJobOptions OptionsOf(const QPrinter& printer, bool dataOnly) const;
    // Page breaks: a forced break before the selection (set, or taken away when there is one), showing them,
    // clearing every forced one; whether a forced break lies right before the selection.
    static constexpr int kForcedPageBreakSlots = 50;
    void OnForcePageBreak();
    void OnShowPageBreaks();
    void OnClearPageBreaks();
    bool CheckForcedPageBreaks() const;
    // The exports beside the report: the XML exchange format, and the current page as HTML (data state).
    void OnExportXml();
    void OnExportHtml();
    struct ExportTarget
    {
        QString path;
        bool askName = false; // the report's name had no ".rep": the save dialog asks for the name
    };
    static ExportTarget ExportTargetOf(const QString& reportPath, const QString& extension);

    // --- zoom and printing
    // The zoom dialog's OK: the zoom becomes `percent` of 100 % (1.4), shown headers follow it.
    void ApplyZoomPercent(int percent);
    // The printer that pagination measures with: the PDF printer (A4, layout margins 0) when none is installed.
    static void UseDefaultPrinter(QPrinter& printer);
    int m_bPaginationFailed = 0; // set when a pagination failed, so that the next ones say nothing

    // State the panes and the splitter read and align.
    float m_fZoom;
    Rgb m_gridColour = MakeRgb(192, 192, 192);
    int m_nViewFlags = 0;         // the view-state flag byte: 1 shows texts in their type's standard colour
    int m_nRowHeaderWidth;
    int m_nColumnHeaderHeight;
    int m_nRowCount = 0;          // the table's format size
    int m_nColumnCount = 0;
    int m_nFirstVisibleRow = 0;
    int m_nFirstVisibleColumn = 0;
    int m_nLastVisibleRow = 0;
    int m_nLastVisibleColumn = 0;
    int m_bRowsEndVisible = 0;
    int m_bColumnsEndVisible = 0;
    int m_nRightEdge = 0;         // of the drawn table at the last paint
    int m_nBottomEdge = 0;
    int m_bPaneSyncPending = 0;   // set by the initial update: the next paint aligns the pane
    int m_bActive = 0;
    int m_nResizeCode = -1;       // the border the mouse resizes (-1 none)
    int m_nResizePosition = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Charts dragged in from another view or window, or moved within this one.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    std::optional<int> Scroll(Qt::Orientation orientation, ScrollCode code, int thumb);
    // `index` limited to the axis and moved off a hidden repeat.
    static int ShownLine(const CGridAxis& axis, int index);
    QScrollBar* ScrollBarOf(Qt::Orientation orientation) const;
    void SetScrollRange(Qt::Orientation orientation, int maximum);
    void SetScrollPosition(Qt::Orientation orientation, int position);
    void ReadHeaderSizes();
    PanePaintState PaintState() const;
    // The mouse.
    void CommitEditOnPress();
    void Hover(QPoint point);
    // The hover over a row (rows) or column header at `coordinate` along it: sets the mode, gives the cursor.
    CursorKind HoverHeader(int coordinate, const CGridAxis& axis, int firstVisible, int headerEdge, bool rows);
    bool IsOnFillHandle(QPoint point, const CGridGeometry& geometry) const;
    void DragTo(QPoint point);
    void FinishBorderResize(QPoint point);
    void FinishFillDrag();
    void SetCursorKind(CursorKind kind);
    // A press selects the item under it for every view of the report; on an item that may change it starts
    // tracking. False when no item lies under the point.
    bool PressOnItem(int flags, QPoint point);
    void TrackItemTo(QPoint point);
    // A move of the selected item that leaves the client area carries on as drag and drop.
    void DragItemOut();
    CItemDropTarget::View DropView() const;
    void FinishItemTrack(QPoint point);
    void DrawItemTracker(QPainter& painter);
    void SelectWholeLine(int index, bool rows);
    void ScrollWhileDragging(int targetRow, int targetColumn);
    // One keyboard step of a selection edge along an axis, past hidden repeats.
    static int StepLine(const CGridAxis& axis, int line, int step);
    void OpenEditorWithContent();
    bool IsRangeVisible(const CellRect& range) const;
    CellRect CurrentCellRange() const;
    // Cell (row, column) as the selection: the current cell, the selected rectangle its combined range.
    DocSelection CellSelection(int row, int column) const;

    void InstallCommands();
    void InstallChartEdit();
    // The export's file: the target itself, or the name the save dialog gave (none after Cancel).
    static std::optional<QString> ChooseExportPath(const ExportTarget& target, const QString& filter,
                                                   const QString& defaultExtension);
    // The forced slots, every one there, those beyond the table emptied.
    QList<CellPos> ForcedBreakSlotsInTable() const;
    // The forced break that a selection starting at line `first` asks for; -1 none.
    int BreakBefore(int first, VarAreaInfo::Kind kind) const;

    IReportViewModel& m_model;
    IMainFrameHost* m_pMainFrame = nullptr;
    CCommandTable m_commands;
    std::unique_ptr<QPrinter> m_pPrinter;
    int m_nPrintedItem = -1; // the item printed alone while object print or preview runs
    std::optional<CItemDropTarget> m_dropTarget;
    bool m_bDragSource = false; // this view drags its selected item out; its own drop clears it
    QElapsedTimer m_dragClock;
    IPaneHost* m_pPaneHost = nullptr;
    int m_nPaneRow = 0;
    int m_nPaneColumn = 0;
    CWheelAccumulator m_wheel;
    mutable CCellFontCache m_fonts;
    QImage m_buffer;
    CCellEdit* m_pCellEdit = nullptr;
    std::unique_ptr<CViewChartEdit> m_pChartEdit;
    std::unique_ptr<CViewClipboard> m_pClipboard; // copy and paste of a report's cells and charts

    // Mouse state.
    int m_nMouseMode = kNoMouseMode;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    QPoint m_dragPoint;
    QPoint m_lastMousePosition;
    bool m_bMovedWhilePressed = false;
    bool m_bButtonDownOnGrid = false;
    int m_nLeadingEdge = 0; // the near edge of the line being resized (pixels)
    CursorKind m_cursor = CursorKind::Arrow;
    CellRect m_fillDragRange;
    CItemTracker m_itemTracker;
    int m_nTrackedItem = -1; // the item being moved or resized, -1 none
};
