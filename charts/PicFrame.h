#pragma once
// The chart frame: a window of the main window's MDI area, titled with its report, in which charts too large
// for the sheet are edited. Its view floats the chart window on a large canvas; its bar steps through the
// report's charts. "退出图表窗口" (33034) closes it. While it is active the main frame shows the chart toolbar
// and the command window is hidden for a while.
#include "charts/PictrueView.h"
#include "document/CommandRoute.h"
#include "document/CommandTable.h"

#include <QMdiSubWindow>

class CZaqsDoc;
class IMainFrameHost;
class QMdiArea;
class QToolBar;

class CPicFrame : public QMdiSubWindow, public ICommandTarget
{
    Q_OBJECT

public:
    static constexpr int kCloseChartFrame = 33034;
    static constexpr int kContextHelp = 61889;
    static constexpr int kCommandWindowBar = 105;

    CPicFrame(CZaqsDoc& document, IMainFrameHost* mainFrame, QWidget* parent = nullptr);
    ~CPicFrame() override;

    // Opens the chart frame of `document` in `area`, showing `chart` (an item index, -1: the first chart of
    // the document) as the current chart; the document notes that its chart frame is open.
    static CPicFrame* Open(CZaqsDoc& document, int chart, QMdiArea& area, IMainFrameHost* mainFrame);
    // The open chart frame of `document` in `area`, or none.
    static CPicFrame* FrameOf(const CZaqsDoc& document, const QMdiArea& area);

    CZaqsDoc& Document() const { return m_document; }
    CPictrueView& View() const { return *m_pView; }
    CPicWnd& ChartWindow() const { return *m_pView->ChartWindow(); }
    QToolBar& ChartBar() const { return *m_pBar; }

    // The way a command travels while the frame is active: the chart window, the view's printing, this frame,
    // then `mainFrame`.
    CCommandRoute Route(const ICommandTarget* mainFrame) const;
    const CCommandTable& GetCommandTable() const override { return m_commands; }

    // The frame became the active one.
    void OnActivated();

protected:
    void closeEvent(QCloseEvent* event) override;

    // The bar's buttons follow the state of their commands.
    void UpdateBar();

private:
    void AddBarButton(int command, const QString& text);

    CZaqsDoc& m_document;
    IMainFrameHost* m_pMainFrame;
    CPictrueView* m_pView = nullptr;
    QToolBar* m_pBar = nullptr;
    CCommandTable m_commands;
};
