/*
 * Asks for one line of text under a prompt, with OK and Cancel below.
 */
#include "dialogs/format/EditTitleDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CEditTitleDlg::CEditTitleDlg(EditTitleFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("编辑标题"));
    auto* layout = new QVBoxLayout(this);
    // The prompt has its own id, so it can be addressed separately from the edit field.
    layout->addWidget(Ctl::Label(QStringLiteral("请输入标题："), CEditTitleForm::kPromptId));
    QLineEdit* edit = Ctl::Edit(CEditTitleForm::kTextId);
    edit->setMinimumWidth(260);
    layout->addWidget(edit);
    layout->addLayout(OkCancelRow());
    StartForm();
}
