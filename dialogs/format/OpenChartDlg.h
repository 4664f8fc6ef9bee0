#pragma once
// The chart to open (dialog 229 "打开图表"); a double-click on an entry is OK.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/OpenChartForm.h"

class COpenChartDlg : public CFormDialog
{
public:
    COpenChartDlg(OpenChartFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    COpenChartForm m_form;
};
