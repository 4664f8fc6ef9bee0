#include "dialogs/format/ObjectLookDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QCheckBox>
#include <QVBoxLayout>

CObjectLookDlg::CObjectLookDlg(ObjectLookFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("对象外观"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Check(CObjectLookForm::kTransparentId, QStringLiteral("  透明显示")));
    layout->addWidget(Ctl::Check(CObjectLookForm::kOuterBorderId, QStringLiteral("  外边框线")));
    layout->addLayout(OkCancelRow());
    StartForm();
}
