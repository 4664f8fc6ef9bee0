/*
 * Lays out the industry combo box over the OK row and hands control to CFormulaLibForm through
 * StartForm.
 */
#include "dialogs/services/FormulaLibDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QComboBox>
#include <QVBoxLayout>

CFormulaLibDlg::CFormulaLibDlg(IMessageSeam& messages, QWidget* parent) : CFormDialog(m_form, messages, parent)
{
    setWindowTitle(QStringLiteral("公式库选择"));
    QComboBox* industries = Ctl::Combo(CFormulaLibForm::kIndustryId);
    // The popup has room for the 28 entries without scrolling.
    industries->setMaxVisibleItems(28);
    industries->setMinimumWidth(220);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(industries);
    layout->addLayout(OkCancelRow());
    StartForm();
}
