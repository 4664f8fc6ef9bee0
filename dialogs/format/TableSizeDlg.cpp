#include "dialogs/format/TableSizeDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"

#include <QFormLayout>
#include <QVBoxLayout>

CTableSizeDlg::CTableSizeDlg(TableSizeFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("表尺寸"));
    auto* counts = new QFormLayout;
    counts->addRow(QStringLiteral("行数:"), Ctl::Spin(CTableSizeForm::kRowsId));
    counts->addRow(QStringLiteral("列数:"), Ctl::Spin(CTableSizeForm::kColumnsId));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counts);
    layout->addLayout(OkCancelRow());
    StartForm();
}
