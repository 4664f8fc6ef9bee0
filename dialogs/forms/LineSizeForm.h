#pragma once
// Row height (dialog 146 "行高") and column width (dialog 147 "列宽"): one size in whole millimetres for the
// selected rows or columns, shown from the caller's table units (one unit is 0.3527 mm, rounded to the
// nearest millimetre) and confirmed within 0-160 (rows) or 0-220 (columns; a larger computed width shows as
// 220). The area text shows in a read-only edit. A spin step reads the typed number (signed), steps it by one
// within the range and writes it back. After OK the caller learns whether the millimetres changed.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CLineSizeForm : public CDialogForm
{
public:
    static constexpr double kMillimetresPerUnit = 0.3527;

    struct Layout
    {
        int sizeId;
        int areaId;
        int maxMillimetres;
    };
    static constexpr Layout kRowHeight = {1004, 1000, 160};
    static constexpr Layout kColumnWidth = {1000, 1004, 220};

    CLineSizeForm(LineSizeFields& fields, const Layout& layout) : m_fields(fields), m_layout(layout) {}

    // Millimetres shown for a size in table units, and units from millimetres (rounded from typed text,
    // truncated after a spin step).
    static int MillimetresOfUnits(int units);
    static int UnitsOfMillimetres(double millimetres, bool truncate);

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnSpin(IDialogControls& controls, int id, int step) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    int ShownMillimetres() const;

    LineSizeFields& m_fields;
    Layout m_layout;
    int m_nFirstShown = 0;
};
