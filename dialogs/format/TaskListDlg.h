#pragma once
// "报表定时重算计划任务": the scheduled tasks with their last run, how it went and their next run; "增加",
// "修改" (also a double click), "删除" (also the Delete key), "需要重算的报表" and "关闭". A click on a column header sorts by it, a second
// click reverses. While a task runs, its row is looked at every second until the run has ended.
#include "command/TaskListRows.h"
#include "command/TaskStore.h"

#include <QDialog>
#include <QTimer>

class IMessageSeam;
class IFileChoiceSeam;
class QTableWidget;

class CTaskListDlg : public QDialog
{
public:
    static const QString kNoSelectionToDelete;
    static const QString kDeleteQuestion;
    static const QString kNoSelectionForReports;
    static const QString kNoSelectionToChange;

    CTaskListDlg(CScheduledJob& jobs, CTaskStore& store, QString taskRoot, IMessageSeam& messages,
                 IFileChoiceSeam* files, QWidget* parent = nullptr);

    // False when the first filling failed: the dialog is not to be shown.
    bool CanShow() const { return m_bFilledAtStart; }
    // Reads the tasks again; false (after telling the user) when the crontab refuses the user.
    bool Fill();
    const CTaskListRows& Rows() const { return m_rows; }
    QTableWidget* Table() const { return m_pTable; }
    // One look at the watched row, as the timer does.
    void WatchTick();
    bool IsWatching() const { return m_watch.isActive(); }

    void AddTask();
    void DeleteTask();
    // "修改", also a double click: the add dialog in edit mode for the selected task.
    void ChangeTask();
    void EditReports();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowRows();
    QString SelectedName() const;

    CScheduledJob& m_jobs;
    CTaskStore& m_store;
    QString m_taskRoot;
    IMessageSeam& m_messages;
    IFileChoiceSeam* m_pFiles;
    CTaskListRows m_rows;
    QTableWidget* m_pTable;
    QTimer m_watch;
    int m_watchedRow = -1;
    bool m_bFilledAtStart = false;
};
