#pragma once
// Lines of the selected area (dialog 145 "区域画线"): the line code (owner-drawn combo 1022, code 1 first) and
// the kind (radios 1006 "网线", 1007 "横线", 1008 "竖线", 1009 "框线", 1010 "正斜线", 1011 "反斜线"). A choice of
// line moves the focus to OK; no choice is code 1.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CAreaLineForm : public CDialogForm
{
public:
    static constexpr int kLineId = 1022;
    static constexpr int kFirstKindId = 1006;

    explicit CAreaLineForm(AreaLineFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

private:
    AreaLineFields& m_fields;
};
