#pragma once
// The count of rows, columns or pages to append or insert (dialog 182): caption and label 1069 by kind, the
// count (edit 1000 with spin 1057) within 1-9998 rows, 1-254 columns, 1-99998 pages; the spin steps by one
// within the same limits.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CCountForm : public CDialogForm
{
public:
    static constexpr int kCountId = 1000;
    static constexpr int kLabelId = 1069;

    explicit CCountForm(CountFields& fields) : m_fields(fields) {}

    // The largest count of a kind.
    static int MaxCount(int kind);

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnSpin(IDialogControls& controls, int id, int step) override;

private:
    CountFields& m_fields;
};
