/*
 * Offers the currency symbols in a single combo box above the OK/Cancel row.
 */
#include "dialogs/format/CurrencySymbolDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CCurrencySymbolDlg::CCurrencySymbolDlg(CurrencySymbolFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("设置常用货币符号"));
    auto* row = new QHBoxLayout;
    row->addWidget(Ctl::Label(QStringLiteral("常用货币符号:")));
    // No entries are added here; the combo is created empty-handed under kChoiceId before
    // StartForm runs, and only its minimum width is set.
    QComboBox* choice = Ctl::Combo(CCurrencySymbolForm::kChoiceId);
    choice->setMinimumWidth(120);
    row->addWidget(choice, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(OkCancelRow());
    StartForm();
}
