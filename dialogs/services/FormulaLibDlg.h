#pragma once
// The formula-library choice of the data-interface program (dialog 510 "公式库选择"). The logic is
// CFormulaLibForm's.
#include "dialogs/base/FormDialog.h"
#include "dialogs/services/FormulaLibForm.h"

class CFormulaLibDlg : public CFormDialog
{
    Q_OBJECT

public:
    explicit CFormulaLibDlg(IMessageSeam& messages, QWidget* parent = nullptr);

    const CFormulaLibForm& Form() const { return m_form; }

private:
    CFormulaLibForm m_form;
};
