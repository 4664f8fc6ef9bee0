#pragma once
// INDBSQL's arguments (dialog 523 "读取数据库数据函数").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/DbSqlForm.h"

class CDbSqlDlg : public CFormDialog
{
public:
    CDbSqlDlg(DbReadFields& fields, IErpDictionary* dictionary, CDbSqlForm::AccountSets accountSets,
              IMessageSeam& messages, QWidget* parent = nullptr);

private:
    CDbSqlForm m_form;
};
