#pragma once
// "增加任务": the start date and time, an end date behind a check box, how often ("一次性", "每天", "每周",
// "每月") and the task's name; OK makes the task (or in edit mode renames and reschedules it) or tells why
// not and stays open.
#include "dialogs/forms/AddTaskForm.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

class CAddTaskDlg : public QDialog
{
public:
    CAddTaskDlg(CTaskStore& store, IMessageSeam& messages, CAddTaskForm::Clock clock = {}, QWidget* parent = nullptr);

    // Edit mode: the task `name` with its times; OK renames and reschedules it.
    void EditTask(const QString& name);

    void accept() override;
    NewTaskFields Fields() const;
    void SetFields(const NewTaskFields& fields);
    // The instruction file written when the crontab could not be used (empty otherwise).
    QString Instructions() const { return m_instructions; }

private:
    CAddTaskForm m_form;
    QDateEdit* m_pStartDate;
    QTimeEdit* m_pStartTime;
    QCheckBox* m_pHasEnd;
    QDateEdit* m_pEndDate;
    QRadioButton* m_pFrequency[4];
    QLineEdit* m_pName;
    QString m_instructions;
    QString m_editedName; // empty: a new task
};
