#include "dialogs/format/SwapDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CSwapDlg::CSwapDlg(SwapFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("交换行"));
    auto* grid = new QGridLayout;
    grid->addWidget(Ctl::Label(QStringLiteral("源行号:"), CSwapForm::kSourceLabelId), 0, 0);
    grid->addWidget(Ctl::Edit(CSwapForm::kSourceId), 0, 1);
    grid->addWidget(Ctl::Label(QStringLiteral("目标行号:"), CSwapForm::kTargetLabelId), 1, 0);
    grid->addWidget(Ctl::Edit(CSwapForm::kTargetId), 1, 1);
    grid->setColumnMinimumWidth(1, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(OkCancelRow());
    StartForm();
}
