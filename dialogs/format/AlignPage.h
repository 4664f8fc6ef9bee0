#pragma once
// The alignment page of the cell-attributes sheet (dialog 504 "对齐"): horizontal and vertical alignment and
// wrapping.
#include "dialogs/base/PropertySheet.h"

class CAlignPageForm;

class CAlignPage : public CPropertyPage
{
    Q_OBJECT

public:
    CAlignPage(CAlignPageForm& form, IMessageSeam& messages, QWidget* parent = nullptr);
};
