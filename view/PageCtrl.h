#pragma once
// The page tab strip at the bottom left of a report window: the state button ("格式" in format state, "数据" in
// data state), four navigation buttons, one tab per table page captioned " 第n页" and the sizing box that
// drags the boundary between the tabs and the first horizontal scroll bar. In format state the strip shows
// the state button alone. A click on a tab shows that page.
#include "view/PageTabLayout.h"

#include <QTimer>
#include <QWidget>

class IReportViewModel;

// What the strip asks of the window that holds it (the report splitter).
class IPageCtrlHost
{
public:
    virtual ~IPageCtrlHost() = default;
    // The tab area's right edge changed: the first horizontal scroll bar starts there.
    virtual void SetTabAreaWidth(int width) = 0;
    virtual int InsideWidth() const = 0;
    // The client width of the first pane: the sizing box stays 12 pixels short of it.
    virtual int FirstPaneClientWidth() const = 0;
    // A state or page command for the report window (CommandId::DataState, FormatState, PageTab).
    virtual void SendFrameCommand(int command) = 0;
    // The report window's activation flag: set by every activation, cleared by a page command of the strip.
    virtual bool FrameActivationFlag() const = 0;
    virtual void ClearFrameActivationFlag() = 0;
};

class CPageCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTabAreaDefault = 230;
    static constexpr int kPauseMs = 200;

    CPageCtrl(IReportViewModel& model, IPageCtrlHost& host, QWidget* parent = nullptr);

    // The caption of a page's tab: " 第n页".
    static QString Caption(int page);

    // Format state: the strip shrinks to its state button. Data state: it shows everything again.
    void CollapseTabs();
    void RestoreTabs();
    // Fresh page count and current page (the first visible tab becomes the current page) and the state.
    void SetPageTabs(int pageCount, int currentPage, bool expanded);
    // Placement by the splitter: the tab area's right edge.
    void SetTabAreaRight(int right);

    bool IsExpanded() const { return m_bExpanded; }
    int TabAreaRight() const { return m_nTabAreaRight; }
    int RememberedTabAreaWidth() const { return m_nRememberedWidth; }
    void SetRememberedTabAreaWidth(int width) { m_nRememberedWidth = width; }
    PageTabState Pages() const { return m_pages; }
    void SetCurrentPage(int page) { m_pages.currentPage = page; }
    int CurrentPage() const { return m_pages.currentPage; }
    // The layout as the strip shows it now.
    PageTabGeometry Geometry() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, SizingBox };

    void Press(int x);
    void PressNavigation(CPageTabLayout::Part part);
    void PressTab(const CPageTabLayout::Hit& hit, const PageTabGeometry& geometry);
    void EnsureLaidOut();
    void DrawButton(QPainter& painter, const QRect& rect, bool sunken) const;
    void DrawArrow(QPainter& painter, const QRect& rect, int button) const;
    void DrawTabs(QPainter& painter, const PageTabGeometry& geometry) const;

    IReportViewModel& m_model;
    IPageCtrlHost& m_host;
    PageTabState m_pages;
    int m_nShownFirstTab = 1;     // the first tab as painted: follows the first visible tab after the pause
    int m_nRememberedWidth = kTabAreaDefault;
    bool m_bExpanded = false;
    int m_nTabAreaRight = -1;     // -1: not laid out yet
    int m_nPressedButton = -1;    // 0 first, 1 previous, 2 next, 3 last
    Drag m_drag = Drag::None;
    QTimer m_pause;
};
