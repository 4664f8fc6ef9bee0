/*
 * Builds the MDI window around a chart view and a text button bar, and sends the bar's commands
 * along a route. A button runs its command through Route, which asks the chart window, the view
 * and the frame in that order, and UpdateBar then reads the commands' state back into the buttons.
 * The frame itself answers only closing and the context help. Open selects the chart in the
 * document before it builds the frame, and FrameOf finds an open frame again by its document.
 */
#include "charts/PicFrame.h"

#include "document/GraphItem.h"
#include "document/IMainFrameHost.h"
#include "document/ZaqsDoc.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace {

// The bar's buttons: stepping through the charts and opening one by name.
struct BarButton
{
    int command;
    const char16_t* text;
};
constexpr BarButton kBarButtons[] = {
    {33029, u"第一个"},
    {33027, u"上一个"},
    {33028, u"下一个"},
    {33030, u"最后一个"},
    {33042, u"打开"},
};

} // namespace

CPicFrame::CPicFrame(CZaqsDoc& document, IMainFrameHost* mainFrame, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_pMainFrame(mainFrame)
{
    setObjectName(QStringLiteral("ChartFrame"));
    // The frame deletes itself when closed, so a pointer from Open or FrameOf must not be kept
    // beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(document.GetTitle());
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBar = new QToolBar(client);
    m_pBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The buttons come before the view exists. That works because AddBarButton only connects them;
    // the route is built at the click.
    for (const BarButton& button : kBarButtons)
        AddBarButton(button.command, QString::fromUtf16(button.text));
    layout->addWidget(m_pBar);
    m_pView = new CPictrueView(document, client);
    layout->addWidget(m_pView, 1);
    setWidget(client);
    m_pView->OnInitialUpdate();

    m_commands.Add(kCloseChartFrame, [this] { close(); });
    m_commands.Add(kContextHelp, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(this, &QMdiSubWindow::aboutToActivate, this, &CPicFrame::OnActivated);
}

CPicFrame::~CPicFrame() = default;

CPicFrame* CPicFrame::Open(CZaqsDoc& document, int chart, QMdiArea& area, IMainFrameHost* mainFrame)
{
    // Without a given chart the first chart item is taken. If the document has none, the index
    // stays negative and is passed on as it is.
    if (chart < 0) {
        const auto& items = document.Items();
        for (size_t i = 0; i < items.size() && chart < 0; ++i)
            if (items[i]->IsChart())
                chart = int(i);
    }
    document.SetCurrentChart(chart);
    auto* frame = new CPicFrame(document, mainFrame);
    // Must precede UpdateBar: the chart window enables the stepping and open commands only while
    // the document says its chart window is open.
    document.SetChartWindowOpen(true);
    area.addSubWindow(frame);
    frame->showMaximized();
    area.setActiveSubWindow(frame);
    frame->UpdateBar();
    return frame;
}

CPicFrame* CPicFrame::FrameOf(const CZaqsDoc& document, const QMdiArea& area)
{
    for (QMdiSubWindow* window : area.subWindowList()) {
        auto* frame = qobject_cast<CPicFrame*>(window);
        // Documents are compared by address, so two documents with equal content are still told
        // apart.
        if (frame && &frame->Document() == &document)
            return frame;
    }
    return nullptr;
}

void CPicFrame::AddBarButton(int command, const QString& text)
{
    QAction* action = m_pBar->addAction(text);
    // UpdateBar reads the command number back from the action's data.
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] {
        Route(nullptr).Execute(command);
        // Stepping changes which steps are still possible, so the buttons are refreshed after
        // every click.
        UpdateBar();
    });
}

void CPicFrame::UpdateBar()
{
    const CCommandRoute route = Route(nullptr);
    for (QAction* action : m_pBar->actions()) {
        CCmdUI ui(action->data().toInt());
        route.Update(ui);
        action->setEnabled(ui.IsEnabled());
    }
}

CCommandRoute CPicFrame::Route(const ICommandTarget* mainFrame) const
{
    return CCommandRoute({m_pView->ChartWindow(), m_pView, this, mainFrame});
}

void CPicFrame::OnActivated()
{
    UpdateBar();
    // The main frame is optional; without one only the bar is brought up to date.
    if (!m_pMainFrame)
        return;
    m_pMainFrame->HideBarForAWhile(kCommandWindowBar);
    m_pMainFrame->ShowChartToolBars();
}

void CPicFrame::closeEvent(QCloseEvent* event)
{
    // The views are updated while the frame still exists, before the base class handles the close.
    m_document.UpdateAllViews(nullptr);
    QMdiSubWindow::closeEvent(event);
}
