#pragma once
// The type page of the cell-attributes sheet (dialog 502 "单元类型"): the type list, the number format with
// its decimals spin, and the preview of 12345.67.
#include "dialogs/base/PropertySheet.h"

class CDataTypePageForm;

class CDataTypePage : public CPropertyPage
{
    Q_OBJECT

public:
    CDataTypePage(CDataTypePageForm& form, IMessageSeam& messages, QWidget* parent = nullptr);
};
