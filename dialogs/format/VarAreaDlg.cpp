/*
 * Lays out the kind and count controls under the ids of CVarAreaForm, then starts the form on the
 * finished layout.
 */
#include "dialogs/format/VarAreaDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CVarAreaDlg::CVarAreaDlg(VarAreaFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("设置可变区"));
    QGroupBox* kind = Ctl::Group(0, QStringLiteral("可变区类型"));
    // The row is the group box's own layout, so both radios become children of the box, and Qt's
    // auto-exclusion lets just one of them be chosen.
    auto* kindRow = new QHBoxLayout(kind);
    kindRow->addWidget(Ctl::Radio(CVarAreaForm::kRowsId, QStringLiteral("行可变")));
    kindRow->addWidget(Ctl::Radio(CVarAreaForm::kColumnsId, QStringLiteral("列可变")));
    auto* count = new QHBoxLayout;
    count->addWidget(Ctl::Label(QStringLiteral("数量:")));
    count->addWidget(Ctl::Spin(CVarAreaForm::kCountId), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addLayout(count);
    layout->addLayout(OkCancelRow());
    StartForm();
}
