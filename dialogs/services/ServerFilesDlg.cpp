/*
 * Shows the session's rows of server files and passes button and header clicks to it, while also
 * serving as the session's user interface for questions and for opening reports. Control therefore
 * runs both ways: a click calls the session, which can call back through the IServerFilesUi
 * overrides before it returns. After sorting, uploading or deleting, ShowItems redraws from the
 * session. Selected rows go to the session as positions, so widget order and session order must
 * stay the same.
 */
#include "dialogs/services/ServerFilesDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/DialogForm.h"
#include "model/StringTable.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kFileFilterText = 63255;  // "文件类型(*.rep)|*.rep||"
const QString kTitle = QStringLiteral("服务器上的文件");

// The column widths as fractions of the list's width; the ID column stays hidden.
constexpr double kColumnFractions[] = {3.0 / 10, 1.0 / 3, 1.0 / 6, 3.0 / 10};
constexpr int kListWidth = 640;

// "文件类型(*.rep)|*.rep||" as Qt writes a filter.
QString QtFilter(const QString& filter)
{
    // Keeps the text before the first bar: "文件类型(*.rep)|*.rep||" becomes "文件类型(*.rep)".
    return filter.section(u'|', 0, 0);
}

} // namespace

// Passing `*this` to m_session works because base classes are constructed before members.
// m_openReport and m_pList are not ready at that moment, so the list is filled later, in
// OnInitDialog.
CServerFilesDlg::CServerFilesDlg(IServerFileLogin& login, CFileServerClient::HostCheck hostAnswers,
                                 ReportOpener openReport, QWidget* parent)
    : QDialog(parent), m_session(login, *this, std::move(hostAnswers)), m_openReport(std::move(openReport))
{
    setWindowTitle(kTitle);
    m_pList = Ctl::Named(new QTreeWidget, kListId);
    m_pList->setColumnCount(CServerFilesSession::kColumnCount);
    m_pList->setHeaderLabels(CServerFilesSession::ColumnHeadings());
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setMinimumSize(kListWidth, 300);
    // Fractions are cut to whole pixels: with a width of 640 the columns get 192, 213, 106 and
    // 192.
    for (int column = 0; column < int(std::size(kColumnFractions)); ++column)
        m_pList->setColumnWidth(column, int(kListWidth * kColumnFractions[column]));
    m_pList->setColumnHidden(CServerFilesSession::kColumnCount - 1, true);
    // A header emits sectionClicked only while its sections are clickable.
    m_pList->header()->setSectionsClickable(true);
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The session does the sorting, not the widget. Letting the tree sort itself would break
        // the match between its rows and the session's positions.
        m_session.SortBy(column);
        ShowItems();
    });

    QPushButton* upload = Ctl::Button(kUploadId, QStringLiteral("上传"));
    QPushButton* download = Ctl::Button(kDownloadId, QStringLiteral("读取"));
    QPushButton* remove = Ctl::Button(kDeleteId, QStringLiteral("删除"));
    QPushButton* close = Ctl::Button(DialogResult::kCancel, QStringLiteral("关闭"));
    connect(upload, &QPushButton::clicked, this, [this] {
        m_session.Upload();
        ShowItems();
    });
    // No redraw follows a download, so the rows and their selection stay as they are.
    connect(download, &QPushButton::clicked, this, [this] { m_session.Download(SelectedPositions()); });
    connect(remove, &QPushButton::clicked, this, [this] {
        m_session.Delete(SelectedPositions());
        ShowItems();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(upload);
    buttons->addWidget(download);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
}

CServerFilesDlg::~CServerFilesDlg() = default;

bool CServerFilesDlg::OnInitDialog()
{
    // Rows are redrawn even when the refresh fails, so the widget still mirrors the session.
    const bool filled = m_session.RefreshList();
    ShowItems();
    return filled;
}

int CServerFilesDlg::exec()
{
    // Every exec() refreshes the list first, and a failed refresh returns Rejected without showing
    // the window.
    if (!OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

void CServerFilesDlg::ShowItems()
{
    m_pList->clear();
    for (const QStringList& texts : m_session.Items())
        m_pList->addTopLevelItem(new QTreeWidgetItem(texts));
    m_pList->clearSelection();
}

QList<int> CServerFilesDlg::SelectedPositions() const
{
    // ShowItems adds the rows in the order of Items(), so a row index here is also the session's
    // position.
    QList<int> positions;
    for (int position = 0; position < m_pList->topLevelItemCount(); ++position) {
        if (m_pList->topLevelItem(position)->isSelected())
            positions << position;
    }
    return positions;
}

QString CServerFilesDlg::ChooseReportToUpload()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, QString(), QString(),
                                                            QtFilter(LoadResString(kFileFilterText)));
    // Cancel gives an empty list, for which last() would be invalid, so an empty path is returned.
    // When several files are picked, the last one is taken.
    return files.isEmpty() ? QString() : files.last();
}

IServerFilesUi::Overwrite CServerFilesDlg::AskOverwrite(const QString& question)
{
    switch (QMessageBox::question(this, kTitle, question,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Overwrite::Yes;
    case QMessageBox::No: return Overwrite::No;
    // Escape or closing the box also ends here, so an unanswered question counts as Cancel.
    default: return Overwrite::Cancel;
    }
}

bool CServerFilesDlg::ConfirmDelete(const QString& question)
{
    return QMessageBox::question(this, kTitle, question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void CServerFilesDlg::OpenReport(const QString& path)
{
    // The opener is optional; calling an empty std::function would throw.
    if (m_openReport)
        m_openReport(path);
}
