#include "dialogs/format/ReadOnlyEditDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CReadOnlyEditDlg::CReadOnlyEditDlg(ReadOnlyCellsFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("只读时允许编辑单元"));
    auto* layout = new QVBoxLayout(this);
    QLineEdit* list = Ctl::Edit(CReadOnlyEditForm::kCellList);
    list->setMinimumWidth(320);
    layout->addWidget(list);
    layout->addWidget(Ctl::Label(QStringLiteral("可以是单元和区域，例如：A1,B2:C5,F6")));
    layout->addLayout(OkCancelRow());
    StartForm();
}
