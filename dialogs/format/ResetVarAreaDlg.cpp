#include "dialogs/format/ResetVarAreaDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kLabelId = 1069;
}

CResetVarAreaDlg::CResetVarAreaDlg(ResetVarAreaFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("重新设置可变区"));
    auto* count = new QHBoxLayout;
    count->addWidget(Ctl::Label(QStringLiteral("可变区大小:"), kLabelId));
    count->addWidget(Ctl::Spin(CVarAreaForm::kCountId), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addLayout(OkCancelRow());
    StartForm();
}
