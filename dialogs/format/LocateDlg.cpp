#include "dialogs/format/LocateDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CLocateDlg::CLocateDlg(LocateFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("定位"));
    auto* targets = new QFormLayout;
    targets->addRow(QStringLiteral("页号:"), Ctl::Edit(CLocateForm::kPageId));
    targets->addRow(QStringLiteral("行号:"), Ctl::Edit(CLocateForm::kRowId));
    targets->addRow(QStringLiteral("列号:"), Ctl::Edit(CLocateForm::kColumnId));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(targets);
    layout->addLayout(OkCancelRow());
    StartForm();
}
