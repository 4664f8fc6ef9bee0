#pragma once
// INDB's arguments (dialog 330 "读取数据库数据函数").
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/DbReadForm.h"

class CDbReadDlg : public CFormDialog
{
public:
    CDbReadDlg(DbReadFields& fields, IDataImportService* service, IFileChoiceSeam& files, IMessageSeam& messages,
               QWidget* parent = nullptr);

protected:
    // The file edit and the table list act when they lose the focus (Enter alone does not).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDbReadForm m_form;
};
