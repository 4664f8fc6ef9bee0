#pragma once
// The multi-area pivot (442 "多区域透视"): the areas to pivot (edit 1000, "A1:C3,E5:G7", at most 200
// characters), each part a cell or an area in A1 notation, and the column titles (edit 1004, at most 2000).
#include "dialogs/forms/DialogForm.h"
#include "model/FormulaToolFields.h"

class CMultiAreaPivotForm : public CDialogForm
{
public:
    static constexpr int kAreasId = 1000;
    static constexpr int kTitlesId = 1004;
    static constexpr int kMaxAreas = 200;
    static constexpr int kMaxTitles = 2000;

    explicit CMultiAreaPivotForm(MultiAreaPivotFields& fields) : m_fields(fields) {}

    // Whether every non-empty part between commas names a cell or an area.
    static bool AreAreasValid(const QString& areas);

    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    MultiAreaPivotFields& m_fields;
};
