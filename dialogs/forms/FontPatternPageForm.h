#pragma once
// The font page of the cell-attributes sheet (dialog 503 "字体图案"): face (combo 2014, the 16 names of the
// font-name table), style (2012), size (2020), foreground (2021), background (2022), pattern (2023) and, when
// the selection holds a keyword cell, the keyword colour (2024 with its label 1311 in the colour group 1284).
// Every choice renews the sample (button 2092); drawing the sample saves the page.
#include "dialogs/forms/CellSample.h"
#include "dialogs/forms/DialogForm.h"
#include "model/CellAttrFields.h"

class CFontPatternPageForm : public CDialogForm
{
public:
    static constexpr int kFaceId = 2014;
    static constexpr int kStyleId = 2012;
    static constexpr int kSizeId = 2020;
    static constexpr int kForegroundId = 2021;
    static constexpr int kBackgroundId = 2022;
    static constexpr int kPatternId = 2023;
    static constexpr int kKeywordColorId = 2024;
    static constexpr int kKeywordLabelId = 1311;
    static constexpr int kColorGroupId = 1284;
    static constexpr int kSampleId = 2092;

    explicit CFontPatternPageForm(CellAttrFields& fields) : m_fields(fields), m_page(fields.font) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

    // The sample as the page shows it now: the page is saved first (as its drawing does), then undetermined
    // style, colours and pattern are drawn regular, black, white and without pattern; the font only when
    // face and size are both determined.
    CellSample Sample(IDialogControls& controls);

private:
    CellAttrFields& m_fields;
    CellAttrFields::FontPage& m_page;
};
