#include "dialogs/formula/FuncArgDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QLabel>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CFuncArgDlg::CFuncArgDlg(const FuncArgDialogConfig& config, QString& argument, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(config, argument)
{
    setWindowTitle(config.caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QString(), CFuncArgForm::kFormatId));
    layout->addWidget(Ctl::Label(QString(), CFuncArgForm::kDescriptionId));
    auto* edits = new QFormLayout;
    QLineEdit* edit = Ctl::Edit(config.editId);
    edit->setMinimumWidth(260);
    edits->addRow(QStringLiteral("参数："), edit);
    layout->addLayout(edits);
    layout->addLayout(StepButtonRow(config.finishButton ? QStringLiteral("完成") : QStringLiteral("确认")));
    StartForm();
}
