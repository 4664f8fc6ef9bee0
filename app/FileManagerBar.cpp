/*
 * Hosts the file-manager control in a dock and shows an empty placeholder while there is none.
 * CreateControl builds and starts the control before storing it, and the other calls are passed on
 * only while it is stored. CloseControl brings the placeholder back, after which the control can
 * be created again.
 */
#include "app/FileManagerBar.h"

#include "app/FileManagerView.h"

namespace {

constexpr int kDefaultWidth = 220;
constexpr int kDefaultHeight = 200;
constexpr int kFirstContextCommand = 1;
constexpr int kLastContextCommand = 10;

} // namespace

CFileManagerBar::CFileManagerBar(QWidget* parent, ControlFactory factory)
    : QDockWidget(QStringLiteral("文件管理器"), parent), m_makeControl(std::move(factory))
{
    if (!m_makeControl)
        m_makeControl = [] { return std::make_unique<CFileManagerView>(); };
    setObjectName(QStringLiteral("Bar%1").arg(kBarId));
    setProperty("barId", kBarId);
    // Without its control the bar shows nothing.
    m_pEmpty = new QWidget(this);
    m_pEmpty->setMinimumSize(kDefaultWidth, kDefaultHeight);
    setWidget(m_pEmpty);
}

// The control goes before the dock that holds its widget.
CFileManagerBar::~CFileManagerBar() = default;

void CFileManagerBar::CreateControl(const QString& workDir, bool userPaths, IFileManagerControl::HandOver handOver)
{
    if (m_pControl)
        return;
    std::unique_ptr<IFileManagerControl> control = m_makeControl();
    if (!control)
        return;
    // The order matters: Initialize opens the folder set just before it, and CFileManagerView
    // ignores commands until it has been initialised.
    control->SetWorkDir(workDir);
    control->Initialize();
    control->SetHandOver(std::move(handOver));
    if (userPaths)
        control->RunCommand(kUserPathsCommand, QString());
    control->IsReady();
    control->Refresh();
    QWidget* widget = control->Widget();
    widget->setMinimumSize(kDefaultWidth, kDefaultHeight);
    // Stored only after the setup calls, so IsCreated() stays false until then.
    m_pControl = std::move(control);
    m_pEmpty->hide();
    setWidget(widget);
    widget->show();
}

void CFileManagerBar::RefreshControl()
{
    if (m_pControl)
        m_pControl->Refresh();
}

void CFileManagerBar::RunContextCommand(int number)
{
    // Numbers outside 1 to 10 are dropped, so the close command 0 and the user-paths command 11
    // cannot be run this way.
    if (m_pControl && number >= kFirstContextCommand && number <= kLastContextCommand)
        m_pControl->RunCommand(number, QString());
}

void CFileManagerBar::AddFavourite(const QString& activeReport, const QString& path)
{
    if (m_pControl)
        m_pControl->AddFavourite(activeReport, path);
}

void CFileManagerBar::CloseControl()
{
    if (!m_pControl)
        return;
    // Command 0 is the close command; CFileManagerView then stops taking commands.
    m_pControl->RunCommand(0, QString());
    QWidget* widget = m_pControl->Widget();
    setWidget(m_pEmpty);
    m_pEmpty->show();
    // The widget leaves the dock before reset() destroys it, so the control remains its only
    // owner.
    widget->setParent(nullptr);
    m_pControl.reset();
}
