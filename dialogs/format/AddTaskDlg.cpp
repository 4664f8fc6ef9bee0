/*
 * Builds the task dialog in code and carries values between its widgets and a NewTaskFields, while
 * m_form decides whether a task can be made or changed. The constructor fills the widgets from the
 * form's initial fields, and EditTask may then replace them with those of an existing task. On OK,
 * accept reads the widgets back and calls the form; m_editedName chooses between making and
 * changing.
 */
#include "dialogs/format/AddTaskDlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QUrl>
#include <QVBoxLayout>

CAddTaskDlg::CAddTaskDlg(CTaskStore& store, IMessageSeam& messages, CAddTaskForm::Clock clock, QWidget* parent)
    : QDialog(parent), m_form(store, messages, std::move(clock))
{
    setWindowTitle(QStringLiteral("增加任务"));
    m_pStartDate = new QDateEdit;
    m_pStartDate->setCalendarPopup(true);
    m_pStartDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_pStartTime = new QTimeEdit;
    m_pStartTime->setDisplayFormat(QStringLiteral("HH:mm"));
    m_pHasEnd = new QCheckBox(QStringLiteral("结束日期"));
    m_pEndDate = new QDateEdit;
    m_pEndDate->setCalendarPopup(true);
    m_pEndDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    connect(m_pHasEnd, &QCheckBox::toggled, m_pEndDate, &QWidget::setEnabled);

    auto* times = new QFormLayout;
    times->addRow(QStringLiteral("开始日期"), m_pStartDate);
    times->addRow(QStringLiteral("开始时间"), m_pStartTime);
    times->addRow(m_pHasEnd, m_pEndDate);

    auto* often = new QGroupBox(QStringLiteral("运行频率"));
    auto* oftenRow = new QHBoxLayout(often);
    const QString labels[4] = {QStringLiteral("一次性"), QStringLiteral("每天"), QStringLiteral("每周"),
                               QStringLiteral("每月")};
    // Radio buttons under one parent exclude each other, so the group box makes these four a
    // single choice. Their order is the frequencyIndex that Fields and SetFields use.
    for (int i = 0; i < 4; ++i) {
        m_pFrequency[i] = new QRadioButton(labels[i]);
        oftenRow->addWidget(m_pFrequency[i]);
    }

    m_pName = new QLineEdit;
    auto* nameRow = new QFormLayout;
    nameRow->addRow(QStringLiteral("任务名称"), m_pName);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAddTaskDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAddTaskDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(times);
    layout->addWidget(often);
    layout->addLayout(nameRow);
    layout->addWidget(buttons);
    SetFields(m_form.InitialFields());
}

NewTaskFields CAddTaskDlg::Fields() const
{
    NewTaskFields fields;
    fields.startDate = m_pStartDate->date();
    fields.startTime = m_pStartTime->time();
    fields.hasEnd = m_pHasEnd->isChecked();
    fields.endDate = m_pEndDate->date();
    // With no button checked, frequencyIndex keeps the default of NewTaskFields.
    for (int i = 0; i < 4; ++i) {
        if (m_pFrequency[i]->isChecked())
            fields.frequencyIndex = i;
    }
    fields.name = m_pName->text();
    return fields;
}

void CAddTaskDlg::SetFields(const NewTaskFields& fields)
{
    m_pStartDate->setDate(fields.startDate);
    m_pStartTime->setTime(fields.startTime);
    m_pHasEnd->setChecked(fields.hasEnd);
    m_pEndDate->setDate(fields.endDate);
    // toggled fires only when the check state changes, so the end date is also enabled or disabled
    // here directly.
    m_pEndDate->setEnabled(fields.hasEnd);
    // An index outside the four buttons is clamped: -1 checks the first, 7 the last.
    m_pFrequency[qBound(0, fields.frequencyIndex, 3)]->setChecked(true);
    m_pName->setText(fields.name);
}

void CAddTaskDlg::EditTask(const QString& name)
{
    // Keeps the old name, since the user may edit the name field and ConfirmChange needs both. An
    // empty name would leave the dialog making a new task.
    m_editedName = name;
    SetFields(m_form.FieldsOf(name));
}

void CAddTaskDlg::accept()
{
    NewTaskFields fields = Fields();
    const bool made =
        m_editedName.isEmpty() ? m_form.Confirm(fields, &m_instructions) : m_form.ConfirmChange(m_editedName, fields);
    // Done before the result is tested, so a name altered in the fields shows even when the dialog
    // stays open.
    m_pName->setText(fields.name);
    if (!made) {
        m_pName->setFocus();
        return;
    }
    // Only Confirm is handed m_instructions, so a change of an existing task has no file to open.
    if (!m_instructions.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_instructions));
    QDialog::accept();
}
