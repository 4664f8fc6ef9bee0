#pragma once
// Row height (dialog 146 "行高") and column width (dialog 147 "列宽"): the selected area and one size in
// millimetres.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/LineSizeForm.h"

class CLineSizeDlg : public CFormDialog
{
public:
    enum class Kind
    {
        RowHeight,
        ColumnWidth,
    };

    CLineSizeDlg(Kind kind, LineSizeFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CLineSizeForm m_form;
};
