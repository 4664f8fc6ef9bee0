/*
 * Builds the delete dialog: a list of numbers, a condition text and a button for composing the
 * condition. The form asks for a condition through a callback that runs CDefineCondDlg, so it
 * needs no knowledge of that dialog.
 */
#include "dialogs/format/DeleteDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/format/DefineCondDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The callback keeps the dialog and messages by reference, so both must outlive its use. It
// returns true only when the nested dialog ends with OK.
CDeleteDlg::CDeleteDlg(DeleteFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent),
      m_form(fields, [this, &messages](ConditionFields& condition) {
          CDefineCondDlg dialog(condition, messages, this);
          return dialog.exec() == DialogResult::kOk;
      })
{
    setWindowTitle(QStringLiteral("删除"));
    auto* grid = new QGridLayout;
    grid->addWidget(Ctl::Label(QStringLiteral("删除行："), CDeleteForm::kLabelId), 0, 0);
    grid->addWidget(Ctl::Edit(CDeleteForm::kListId), 0, 1);
    grid->addWidget(Ctl::Label(QStringLiteral("条件:")), 1, 0);
    grid->addWidget(Ctl::Edit(CDeleteForm::kConditionId), 1, 1);
    QPushButton* condition = Ctl::Button(CDeleteForm::kConditionButtonId, QStringLiteral("条件..."));
    // Keeps Enter from opening the condition dialog when this button would otherwise become the
    // default.
    condition->setAutoDefault(false);
    grid->addWidget(condition, 1, 2);
    grid->setColumnMinimumWidth(1, 240);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(OkCancelRow());
    StartForm();
}
