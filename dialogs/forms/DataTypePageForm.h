#pragma once
// The type page of the cell-attributes sheet (dialog 502 "单元类型"): the cell type (list 2007: "数值", "字符",
// "表样") and, while "数值" is chosen, the number format: decimals (edit 2010 with spin 2057, 0-7), percent
// (check 2076), thousands separator (2027), currency symbol (2031) and a preview of 12345.67 (text 2029). The
// preview follows each keystroke that gives 0-7; a wrong number is refused when the page is left or at OK.
#include "dialogs/forms/DialogForm.h"
#include "model/CellAttrFields.h"

class CDataTypePageForm : public CDialogForm
{
public:
    static constexpr int kTypeListId = 2007;
    static constexpr int kDecimalsId = 2010;
    static constexpr int kPercentId = 2076;
    static constexpr int kThousandsId = 2027;
    static constexpr int kCurrencyId = 2031;
    static constexpr int kPreviewId = 2029;
    static constexpr int kFormatGroupId = 2026;
    static constexpr int kPreviewGroupId = 2106;
    static constexpr int kDecimalsLabelId = 2028;
    static constexpr double kPreviewNumber = 12345.67;

    explicit CDataTypePageForm(CellAttrFields& fields) : m_fields(fields), m_page(fields.type) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    void OnSpin(IDialogControls& controls, int id, int step) override;

private:
    void EnableNumberFormat(IDialogControls& controls);
    void RenewPreview(IDialogControls& controls);

    CellAttrFields& m_fields;
    CellAttrFields::TypePage& m_page;
};
