#pragma once
// The frequently used batch files (481 "常用批命令") and the entry dialog of "修改" (482 "修改设置").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/CommonShlForm.h"

class CShlEntryDlg : public CFormDialog
{
public:
    CShlEntryDlg(ShlEntryFields& fields, IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CShlEntryForm m_form;
};

class CCommonShlDlg : public CFormDialog
{
public:
    // `editEntry` shows the entry dialog of "修改" (a CShlEntryDlg).
    CCommonShlDlg(CShlFileList& list, QString& resultPath, IFileChoiceSeam& files,
                  CCommonShlForm::EntryEditor editEntry, IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CCommonShlForm m_form;
};
