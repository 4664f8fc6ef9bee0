#include "dialogs/format/TaskListDlg.h"

#include "command/TaskFolder.h"
#include "dialogs/format/AddTaskDlg.h"
#include "dialogs/format/RecalcListDlg.h"
#include "dialogs/forms/MessageSeam.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

const QString CTaskListDlg::kNoSelectionToDelete = QStringLiteral("请选择要删除的任务！");
const QString CTaskListDlg::kDeleteQuestion = QStringLiteral("确定要删除此任务？");
const QString CTaskListDlg::kNoSelectionForReports = QStringLiteral("请选择需要重算的任务！");
const QString CTaskListDlg::kNoSelectionToChange = QStringLiteral("请选择要修改的任务！");

CTaskListDlg::CTaskListDlg(CScheduledJob& jobs, CTaskStore& store, QString taskRoot, IMessageSeam& messages,
                           IFileChoiceSeam* files, QWidget* parent)
    : QDialog(parent), m_jobs(jobs), m_store(store), m_taskRoot(std::move(taskRoot)), m_messages(messages),
      m_pFiles(files)
{
    setWindowTitle(QStringLiteral("报表定时重算计划任务"));
    m_pTable = new QTableWidget(0, 4);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("定时任务"), QStringLiteral("上次运行时间"),
                                         QStringLiteral("上次运行结果"), QStringLiteral("下次运行时间")});
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->setMinimumSize(600, 240);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < 4; ++column)
        m_pTable->setColumnWidth(column, column == 0 ? 110 : 150);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_rows.SortBy(column);
        ShowRows();
    });

    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, &CTaskListDlg::ChangeTask);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& text, auto slot) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
    };
    addButton(QStringLiteral("增加"), &CTaskListDlg::AddTask);
    addButton(QStringLiteral("修改"), &CTaskListDlg::ChangeTask);
    addButton(QStringLiteral("删除"), &CTaskListDlg::DeleteTask);
    addButton(QStringLiteral("需要重算的报表"), &CTaskListDlg::EditReports);
    buttons->addStretch(1);
    addButton(QStringLiteral("关闭"), &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTable, 1);
    layout->addLayout(buttons);

    m_watch.setInterval(1000);
    connect(&m_watch, &QTimer::timeout, this, &CTaskListDlg::WatchTick);
    m_bFilledAtStart = Fill();
}

bool CTaskListDlg::Fill()
{
    const QString selected = SelectedName();
    m_watch.stop();
    if (!m_rows.Fill(m_jobs, m_taskRoot)) {
        ShowRows();
        m_messages.Tell(CTaskListRows::kNotPermitted);
        return false;
    }
    ShowRows();
    const int row = m_rows.RowOf(selected);
    if (!m_rows.Rows().isEmpty())
        m_pTable->selectRow(row < 0 ? 0 : row);
    m_watchedRow = m_rows.WatchedRow();
    if (m_watchedRow >= 0)
        m_watch.start();
    return true;
}

void CTaskListDlg::ShowRows()
{
    m_pTable->setRowCount(int(m_rows.Rows().size()));
    for (int row = 0; row < m_rows.Rows().size(); ++row) {
        for (int column = 0; column < 4; ++column)
            m_pTable->setItem(row, column, new QTableWidgetItem(m_rows.Rows().at(row).Column(column)));
    }
    m_watchedRow = m_rows.WatchedRow();
}

void CTaskListDlg::WatchTick()
{
    if (m_watchedRow < 0) {
        m_watch.stop();
        return;
    }
    const QString name = m_rows.Rows().at(m_watchedRow).name;
    const quint32 status = m_jobs.GetJobStatus(name);
    if (status == CScheduledJob::kRunning)
        return;
    m_rows.SetStatus(m_watchedRow, status);
    m_pTable->item(m_watchedRow, 2)->setText(m_rows.Rows().at(m_watchedRow).status);
    const QString lastRun = m_jobs.GetLastRunTimeText(name);
    m_pTable->item(m_watchedRow, 1)->setText(lastRun.isEmpty() ? CTaskListRows::kNone : lastRun);
    m_watchedRow = -1;
    m_watch.stop();
}

QString CTaskListDlg::SelectedName() const
{
    const int row = m_pTable->currentRow();
    return row >= 0 && row < m_rows.Rows().size() && m_pTable->selectionModel()->hasSelection()
               ? m_rows.Rows().at(row).name
               : QString();
}

void CTaskListDlg::AddTask()
{
    CAddTaskDlg dialog(m_store, m_messages, {}, this);
    dialog.exec();
    Fill();
}

void CTaskListDlg::ChangeTask()
{
    const QString name = SelectedName();
    if (name.isEmpty()) {
        m_messages.Tell(kNoSelectionToChange);
        return;
    }
    CAddTaskDlg dialog(m_store, m_messages, {}, this);
    dialog.EditTask(name);
    dialog.exec();
    Fill();
}

void CTaskListDlg::DeleteTask()
{
    const QString name = SelectedName();
    if (name.isEmpty()) {
        m_messages.Tell(kNoSelectionToDelete);
        return;
    }
    if (!m_messages.AskYes(kDeleteQuestion))
        return;
    const CTaskStore::Result result = m_store.DeleteTask(name);
    if (result.kind == CTaskStore::Result::Failed)
        m_messages.Tell(result.message);
    Fill();
}

void CTaskListDlg::EditReports()
{
    const QString name = SelectedName();
    if (name.isEmpty()) {
        m_messages.Tell(kNoSelectionForReports);
        return;
    }
    CRecalcListDlg dialog(CTaskFolder(m_taskRoot, name).ScriptPath(), m_messages, m_pFiles, {}, this);
    dialog.exec();
    Fill();
}

void CTaskListDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        DeleteTask();
        return;
    }
    QDialog::keyPressEvent(event);
}
