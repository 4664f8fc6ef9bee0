#pragma once
// The display style of a view (dialog 388 "显示风格"): hide column headers (check 1001), hide row headers
// (1076), standard type colours (1077), the grid colour (owner-drawn combo 1022 of the grid palette).
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CDisplayStyleForm : public CDialogForm
{
public:
    static constexpr int kHideColumnHeadersId = 1001;
    static constexpr int kHideRowHeadersId = 1076;
    static constexpr int kStandardColorsId = 1077;
    static constexpr int kGridColorId = 1022;

    explicit CDisplayStyleForm(DisplayStyleFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;

private:
    DisplayStyleFields& m_fields;
};
