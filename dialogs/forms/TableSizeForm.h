#pragma once
// Table size (dialog 144 "表尺寸"): the row count (edit 1000 with spin 1057) within 1-9999 and the column count
// (edit 1004 with spin 1056) within 1-255. Spins step by one and stop at the limits. A count whose adding and
// deleting are both locked by the read-only protection cannot be edited.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CTableSizeForm : public CDialogForm
{
public:
    static constexpr int kRowsId = 1000;
    static constexpr int kColumnsId = 1004;
    static constexpr int kMaxRows = 9999;
    static constexpr int kMaxColumns = 255;

    explicit CTableSizeForm(TableSizeFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnSpin(IDialogControls& controls, int id, int step) override;

private:
    TableSizeFields& m_fields;
};
