#pragma once
// The data-correspondence dialog (542 "数据对应"): which audit-office list the report feeds and from which
// cells each of its columns is taken, one group of data at a time. The logic is CDataMapForm's.
#include "dialogs/base/FormDialog.h"
#include "dialogs/services/DataMapForm.h"

class CDataMapDlg : public CFormDialog
{
    Q_OBJECT

public:
    CDataMapDlg(CTable* table, IMessageSeam& messages, QWidget* parent = nullptr, const QString& configDir = QString());

    const CDataMapForm& Form() const { return m_form; }

    // Every end but OK (Cancel, Esc, the close button) lets a file built only for display go.
    void done(int result) override;

private:
    CDataMapForm m_form;
};
