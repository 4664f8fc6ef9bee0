#include "dialogs/format/OldVersionDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

COldVersionDlg::COldVersionDlg(OldVersionFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("旧版本文件"));
    auto* grid = new QGridLayout;
    grid->addWidget(Ctl::Radio(COldVersionForm::kConvertId, QStringLiteral("版本转换")), 0, 0);
    grid->addWidget(Ctl::Label(QStringLiteral("此文件为7.x版本,选择[版本转换]将转换为8.x版本文件.")), 0, 1);
    grid->addWidget(Ctl::Radio(COldVersionForm::kReadOnlyId, QStringLiteral("只读打开")), 1, 0);
    grid->addWidget(Ctl::Label(QStringLiteral("以只读方式打开7.x版本文件,对此文件不能做任何修改.")), 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(OkCancelRow());
    StartForm();
}
