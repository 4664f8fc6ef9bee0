#pragma once
// The zoom of a view (dialog 364 "显示比例") in percent.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ZoomForm.h"

class CZoomDlg : public CFormDialog
{
public:
    CZoomDlg(ZoomFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CZoomForm m_form;
};
