#pragma once
// The font of a chart title (dialog 30724 "标题字体"): the display's scalable font families, the style, the size
// and the underline and strike-out flags.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/TitleFontForm.h"

class CTitleFontDlg : public CFormDialog
{
public:
    CTitleFontDlg(TitleFontFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

    // The families the face list offers: every scalable family of the display.
    static QStringList ScalableFamilies();

private:
    CTitleFontForm m_form;
};
