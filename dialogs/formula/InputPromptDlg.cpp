/*
 * Asks the user for one value, showing the prompt text of the request above a single edit. The
 * form holds the request and the caller's entry string, while this class only lays out the
 * controls.
 */
#include "dialogs/formula/InputPromptDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CInputPromptDlg::CInputPromptDlg(const PromptRequest& request, QString& entry, IMessageSeam& messages,
                                 QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(request, entry)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(m_form.PromptText()));
    QLineEdit* edit = Ctl::Edit(CInputPromptForm::kEntryId);
    edit->setMinimumWidth(260);
    layout->addWidget(edit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = Ctl::Button(DialogResult::kOk, QStringLiteral("确认"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    layout->addLayout(buttons);
    // Starting comes last, when the layout has made the edit and buttons children of the dialog.
    StartForm();
}
