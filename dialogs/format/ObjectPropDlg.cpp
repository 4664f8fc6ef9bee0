#include "dialogs/format/ObjectPropDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QVBoxLayout>

CObjectPropDlg::CObjectPropDlg(ObjectPropFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("属性"));
    QLineEdit* name = Ctl::Edit(CObjectPropForm::kNameId);
    name->setReadOnly(true);
    QLineEdit* area = Ctl::Edit(CObjectPropForm::kDataAreaId);
    area->setReadOnly(true);
    auto* scale = new QHBoxLayout;
    scale->addWidget(Ctl::Spin(CObjectPropForm::kScaleId), 1);
    scale->addWidget(new QLabel(QStringLiteral("%")));
    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("名称："), name);
    rows->addRow(QStringLiteral("数据区域："), area);
    rows->addRow(QStringLiteral("缩放比例："), scale);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(Ctl::Check(CObjectPropForm::kRelativeId, QStringLiteral("相对于原始尺寸")));
    layout->addLayout(OkCancelRow());
    StartForm();
}
