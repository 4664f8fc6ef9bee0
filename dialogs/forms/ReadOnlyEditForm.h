#pragma once
// The cells editable under read-only protection (dialog 131 "只读时允许编辑单元"): the edit 1005 takes a list
// such as "A1,B2:C5,F6"; OK refuses a list with an item that is not a cell or an area.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CReadOnlyEditForm : public CDialogForm
{
public:
    static constexpr int kCellList = 1005;

    explicit CReadOnlyEditForm(ReadOnlyCellsFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    ReadOnlyCellsFields& m_fields;
};
