#pragma once
// The border page of the cell-attributes sheet (dialog 505 "边框"): the presets "外边框", "内框线", "无框线",
// the buttons around the preview that toggle each line, and the list of line styles.
#include "dialogs/base/PropertySheet.h"

class CFramePageForm;

class CFramePage : public CPropertyPage
{
    Q_OBJECT

public:
    CFramePage(CFramePageForm& form, IMessageSeam& messages, QWidget* parent = nullptr);
};
