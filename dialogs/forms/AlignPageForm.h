#pragma once
// The alignment page of the cell-attributes sheet (dialog 504 "对齐"): horizontal (radios 2082 automatic, 2079
// left, 2078 centre, 2080 right), vertical (2083 automatic, 2009 top, 2010 centre, 2011 bottom) and wrap
// (check 2081, three-state while the selection disagrees). Undetermined groups show no choice.
#include "dialogs/forms/DialogForm.h"
#include "model/CellAttrFields.h"

class CAlignPageForm : public CDialogForm
{
public:
    static constexpr int kHorizontalIds[4] = {2082, 2079, 2078, 2080};
    static constexpr int kVerticalIds[4] = {2083, 2009, 2010, 2011};
    static constexpr int kWrapId = 2081;

    explicit CAlignPageForm(CellAttrFields& fields) : m_page(fields.align) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;

private:
    CellAttrFields::AlignPage& m_page;
};
