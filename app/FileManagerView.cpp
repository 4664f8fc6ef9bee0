/*
 * Shows the work folder as a tree and passes the user's clicks to the main window through one
 * hand-over function. A double-click passes the file's path; a right-click first stores the
 * clicked path and then passes a pseudo path with the menu kind. The chosen command comes back
 * through RunCommand, which works on that stored path. Commands and refreshes are ignored before
 * Initialize and after the close command.
 */
#include "app/FileManagerView.h"

#include "model/GlobalServices.h"
#include "model/UiHost.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

namespace {

// What the control hands over to ask for a context menu: only the extension counts.
const QString kContextMenuPath = QStringLiteral("context.pop");

} // namespace

CFileManagerView::CFileManagerView(QWidget* parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("FileManagerControl"));
    m_pModel = new QFileSystemModel(this);
    // The tree itself cannot change files; changes on disk go through m_actions.
    m_pModel->setReadOnly(true);
    setModel(m_pModel);
    setHeaderHidden(true);
    // Name only: the bar is narrow.
    for (int column = 1; column < m_pModel->columnCount(); ++column)
        hideColumn(column);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CFileManagerView::AskContextMenu);
    connect(this, &QAbstractItemView::doubleClicked, this, &CFileManagerView::OnActivated);
}

void CFileManagerView::SetWorkDir(const QString& folder)
{
    m_strWorkDir = QDir(folder).absolutePath();
}

void CFileManagerView::Initialize()
{
    // The current directory is used only if SetWorkDir was never called, since that stores an
    // absolute path even for an empty folder.
    const QString root = m_strWorkDir.isEmpty() ? QDir::currentPath() : m_strWorkDir;
    setRootIndex(m_pModel->setRootPath(root));
    // A command that arrives before the first right-click thus works on the work folder.
    m_strContextPath = root;
    m_bReady = true;
}

void CFileManagerView::Refresh()
{
    if (!m_bReady)
        return;
    // A new root path makes the model read the folder again.
    const QString root = m_pModel->rootPath();
    m_pModel->setRootPath(QString());
    // The root index has to be set again, because the view would otherwise not show the folder
    // just reloaded.
    setRootIndex(m_pModel->setRootPath(root));
}

void CFileManagerView::OnActivated(const QModelIndex& index)
{
    const QFileInfo info = m_pModel->fileInfo(index);
    // Folders are left to the tree's own expanding and collapsing.
    if (info.isFile() && m_handOver)
        m_handOver(info.absoluteFilePath(), 0);
}

void CFileManagerView::AskContextMenu(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    int kind = CFileManagerActions::kOnEmptyArea;
    // Preset for a click on the empty area; a valid item replaces both path and kind. A folder
    // hands over "context.pop" with 1, the empty area with 2 and a file with 0.
    m_strContextPath = m_pModel->rootPath();
    if (index.isValid()) {
        const QFileInfo info = m_pModel->fileInfo(index);
        m_strContextPath = info.absoluteFilePath();
        kind = info.isDir() ? CFileManagerActions::kOnFolder : CFileManagerActions::kOnFile;
        setCurrentIndex(index);
    }
    // Must stay last: the receiver may run a command at once, and that command reads the stored
    // path.
    if (m_handOver)
        m_handOver(kContextMenuPath, kind);
}

void CFileManagerView::SelectPath(const QString& path)
{
    const QModelIndex index = m_pModel->index(path);
    // A failed creation passes an empty path, which has no valid index, so the selection stays as
    // it was.
    if (index.isValid())
        setCurrentIndex(index);
}

void CFileManagerView::RunCommand(int number, const QString& text)
{
    (void)text;
    if (!m_bReady)
        return;
    switch (number) {
    case CFileManagerActions::kClose:
        // Only Initialize sets this again.
        m_bReady = false;
        break;
    case CFileManagerActions::kNewFolder:
        SelectPath(m_actions.NewFolder(m_strContextPath));
        break;
    case CFileManagerActions::kNewFile:
        SelectPath(m_actions.NewFile(m_strContextPath));
        break;
    case CFileManagerActions::kRefresh:
        Refresh();
        break;
    case CFileManagerActions::kDelete:
        if (m_actions.Delete(m_strContextPath))
            m_strContextPath = m_pModel->rootPath();
        break;
    case CFileManagerActions::kProperties:
        GlobalServices().GetUiHost()->ShowMessage(CFileManagerActions::PropertiesText(m_strContextPath));
        break;
    default:
        // Custom files, favourites, the download folder and mail belong to the suite's control.
        break;
    }
}

void CFileManagerView::AddFavourite(const QString& activeReport, const QString& path)
{
    // The suite's favourites list has no counterpart in this control.
    (void)activeReport;
    (void)path;
}
