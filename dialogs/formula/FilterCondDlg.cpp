#include "dialogs/formula/FilterCondDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CFilterCondDlg::CFilterCondDlg(QString& condition, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(condition)
{
    setWindowTitle(QStringLiteral("筛选条件"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("请输入筛选条件：")));
    QLineEdit* edit = Ctl::Edit(CFilterCondForm::kConditionId);
    edit->setMinimumWidth(320);
    layout->addWidget(edit);
    layout->addLayout(StepButtonRow());
    StartForm();
}
