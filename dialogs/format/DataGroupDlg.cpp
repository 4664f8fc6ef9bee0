/*
 * Offers two radio buttons, comparison by rows or by columns. They share the dialog as parent, so
 * Qt lets only one be checked at a time, and StartForm follows once both exist.
 */
#include "dialogs/format/DataGroupDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QRadioButton>
#include <QVBoxLayout>

CDataGroupDlg::CDataGroupDlg(DataGroupFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("定义数据组"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Radio(CDataGroupForm::kRowsId, QStringLiteral("以一行数据为一组进行比较")));
    layout->addWidget(Ctl::Radio(CDataGroupForm::kColumnsId, QStringLiteral("以一列数据为一组进行比较")));
    layout->addLayout(OkCancelRow());
    StartForm();
}
