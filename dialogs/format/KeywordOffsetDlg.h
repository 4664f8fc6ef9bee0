#pragma once
// The display offsets of the keywords (dialog 407 "定义关键字偏移").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/KeywordOffsetForm.h"

class CKeywordOffsetDlg : public CFormDialog
{
public:
    CKeywordOffsetDlg(KeywordOffsetFields& fields, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CKeywordOffsetForm m_form;
};
