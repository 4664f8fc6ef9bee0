#pragma once
// The relation condition of a formula (dialog 395 "关联条件").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/RelationCondForm.h"

class CRelationCondDlg : public CFormDialog
{
public:
    CRelationCondDlg(RelationCondFields& fields, IFileChoiceSeam& files, IMessageSeam& messages,
                     QWidget* parent = nullptr);

private:
    CRelationCondForm m_form;
};
