#pragma once
// The font page of the cell-attributes sheet (dialog 503 "字体图案"): face, style and size, the colours, the
// pattern, the keyword colour when the selection holds a keyword cell, and the sample.
#include "dialogs/base/PropertySheet.h"

class CFontPatternPageForm;

class CFontPatternPage : public CPropertyPage
{
    Q_OBJECT

public:
    CFontPatternPage(CFontPatternPageForm& form, IMessageSeam& messages, QWidget* parent = nullptr);
};
