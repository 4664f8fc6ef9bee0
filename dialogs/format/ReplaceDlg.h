#pragma once
// The replace dialog (545 "替换"); closing it in any way stores its settings.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/ReplaceForm.h"

class CReplaceDlg : public CFormDialog
{
public:
    CReplaceDlg(IReplaceTarget& target, CConfigProfile& profile, IMessageSeam& messages, QWidget* parent = nullptr);

    void done(int result) override;

private:
    CReplaceForm m_form;
};
