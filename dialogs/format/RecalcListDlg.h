#pragma once
// The reports of a scheduled task ("重算报表列表"): the list of report paths with "增加" and "删除" beside it, OK
// and Cancel below; the Delete key deletes as "删除" does.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/RecalcListForm.h"

class CRecalcListDlg : public CFormDialog
{
public:
    CRecalcListDlg(const QString& scriptPath, IMessageSeam& messages, IFileChoiceSeam* files,
                   CRecalcListForm::HandOverWriter writeHandOver = {}, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CRecalcListForm m_form;
};
