#pragma once
// The chart window: it shows the document's current chart, lets the user pick and drag the chart's five
// elements, moves and sizes itself with its tracker and carries the chart menu's commands. Each report view
// owns one (hidden until a chart is edited in place), and the chart view floats one on its canvas. The
// logic lives in window-free classes: the element drag (ChartElementDrag), the commands (CChartEditor).
#include "charts/ChartElementDrag.h"
#include "charts/PicTracker.h"
#include "document/ChartSettings.h"
#include "document/CommandTable.h"

#include <QWidget>

class CGraphItem;
class CZaqsDoc;
class QMenu;

// What the chart window asks of the window it lives in.
class IChartWindowHost
{
public:
    virtual ~IChartWindowHost() = default;
    // Whether that window is a report view (the chart is edited over the sheet).
    virtual bool IsReportView() const = 0;
    // Where the window goes after its tracker moved (`resized` false) or sized it to `wanted`, in the
    // parent's client coordinates.
    virtual QRect PlaceChartWindow(const QRect& wanted, bool resized) const = 0;
    // The user moved or sized the window from `before` to `after` (parent client coordinates).
    virtual void ChartWindowMoved(const QRect& before, const QRect& after)
    {
        (void)before;
        (void)after;
    }
    // The chart changed: the other report views draw it again.
    virtual void RefreshOtherViews() {}
    // Window pixels per unit of the chart's layout (a report view's zoom; 1 elsewhere).
    virtual double ChartScale() const { return 1.0; }
};

class CPicWnd : public QWidget, public ICommandTarget
{
    Q_OBJECT

public:
    // Where the window goes when another chart becomes current.
    static constexpr QPoint kChartPlace{120, 80};

    CPicWnd(CZaqsDoc& document, IChartWindowHost& host, QWidget* parent = nullptr);
    ~CPicWnd() override;

    CZaqsDoc& Document() const { return m_document; }
    // The current chart item, or none.
    CGraphItem* CurrentChart() const;
    // Draws the current chart to fill `rect` of `painter`, with the selected element's handles; the working
    // copy takes the element rectangles as drawn.
    void DrawChart(QPainter& painter, const QRect& rect);
    const ChartSettings& WorkingCopy() const { return m_settings; }
    ChartElementDrag& ElementDrag() { return m_drag; }
    CPicTracker& Tracker() { return m_tracker; }

    // Moves the window to `at` with the current chart's extent (200 x 200 without one).
    void ShowCurrentChart(QPoint at);
    // The popup of the ten chart types, the current one checked.
    QMenu* MakeTypeMenu(QWidget* parent);

    const CCommandTable& GetCommandTable() const override { return m_commands; }
    // Runs a command of the window; false when it has none or it is disabled.
    bool Execute(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InstallCommands();
    // After a change of the chart: the window and the other views draw it again.
    void ChartChanged();
    // Another chart became current (or none is left).
    void CurrentChartChanged(bool move);
    void EditTitle(int command);
    void EditTitleFont();
    void DefineDataGroups();
    void OpenChart();
    void DeleteChart();
    void SetCursorId(int cursorId);
    void PlaceAfterTracking(bool resized);
    void ShowTypeMenu(QPoint at);
    // A point of the window and the window's size in the units of the chart's layout.
    QPoint ToLayout(QPoint point) const;
    QSize LayoutSize() const;
    void DrawFrameHandles(QPainter& painter) const;

    CZaqsDoc& m_document;
    IChartWindowHost& m_host;
    ChartSettings m_settings;
    ChartElementDrag m_drag;
    CPicTracker m_tracker;
    CCommandTable m_commands;
    bool m_bTrackingWindow = false;
    bool m_bSizingWindow = false;
    QRect m_trackStart;
    bool m_bPainted = false;
};
