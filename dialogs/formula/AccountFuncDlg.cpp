/*
 * Builds the dialog for entering an accounting function and leaves its behaviour to m_form. The
 * constructor creates the controls under the ids the form declares, lays them out and then starts
 * the form; F1 goes to the form's help.
 */
#include "dialogs/formula/AccountFuncDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The base is constructed before m_form, so at that point it can only bind the reference, not use
// the form.
CAccountFuncDlg::CAccountFuncDlg(AccountFuncFields& fields, IFunctionProvider* provider,
                                 std::function<void(int)> showHelp, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, provider, std::move(showHelp))
{
    setWindowTitle(QStringLiteral("账务函数"));
    auto* format = Ctl::Named(new QPlainTextEdit, CAccountFuncForm::kFormatId);
    format->setReadOnly(true);
    format->setFixedHeight(60);
    QLabel* description = Ctl::Label(QString(), CAccountFuncForm::kDescriptionId);
    description->setWordWrap(true);
    auto* edits = new QFormLayout;
    edits->addRow(QStringLiteral("函数名称:"), Ctl::Label(QString(), CAccountFuncForm::kNameId));
    edits->addRow(QStringLiteral("函数格式:"), format);
    edits->addRow(QStringLiteral("函数说明:"), description);
    auto* text = new QHBoxLayout;
    QLineEdit* edit = Ctl::Edit(CAccountFuncForm::kFunctionTextId);
    edit->setMinimumWidth(300);
    text->addWidget(edit, 1);
    QPushButton* reference = Ctl::Button(CAccountFuncForm::kReferenceId, QStringLiteral("参照"));
    // Push buttons in a dialog are auto-default, so without this Enter in the edit could press the
    // button.
    reference->setAutoDefault(false);
    text->addWidget(reference);
    edits->addRow(QStringLiteral("函数录入:"), text);
    // The layout set on the dialog makes it the parent of the widgets created without one, so it
    // also deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(edits);
    layout->addLayout(StepButtonRow());
    // Comes last, when all the controls exist.
    StartForm();
}

void CAccountFuncDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        m_form.ShowHelp();
        return;
    }
    CFormDialog::keyPressEvent(event);
}
