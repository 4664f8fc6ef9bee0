#pragma once
// A chart of the selected area (dialog 264 "区域作图"): titles, data group, range and the ten chart types.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/AreaChartForm.h"

class CAreaChartDlg : public CFormDialog
{
public:
    CAreaChartDlg(AreaChartFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CAreaChartForm m_form;
};
