#pragma once
// Where to move the current cell (dialog 368 "定位"): the page (edit 1000, 1-99999), the row (edit 1004,
// 1-9999) and the column letters (edit 1036; "列号输入错误！" for anything but one or two column letters).
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CLocateForm : public CDialogForm
{
public:
    static constexpr int kPageId = 1000;
    static constexpr int kRowId = 1004;
    static constexpr int kColumnId = 1036;

    explicit CLocateForm(LocateFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    LocateFields& m_fields;
    QString m_columnText;
};
