/*
 * Asks for one count whose texts and upper limit depend on the kind in the shared fields. Typed
 * and spun values both take their limit from MaxCount, so the two ways of entry agree.
 */
#include "dialogs/forms/CountForm.h"

#include "dialogs/forms/SpinRule.h"
#include "model/StringTable.h"

namespace {

struct KindTexts
{
    int kind;
    int captionId;
    int labelId;
};

constexpr KindTexts kTexts[] = {
    {CountFields::AppendRows, 62090, 62091},   {CountFields::AppendColumns, 62092, 62093},
    {CountFields::AppendPages, 62094, 62095},  {CountFields::InsertRows, 62096, 62097},
    {CountFields::InsertColumns, 62098, 62099}, {CountFields::InsertPages, 62100, 62101},
};

} // namespace

int CCountForm::MaxCount(int kind)
{
    // Only the last decimal digit of the kind matters: 12 and 22 would both give 254.
    switch (kind % 10) {
    case 2: return 254;
    case 3: return 99998;
    default: return 9998;
    }
}

void CCountForm::Init(IDialogControls& controls)
{
    // A kind without a table entry leaves the caption and label as they are.
    for (const KindTexts& texts : kTexts)
        if (texts.kind == m_fields.kind) {
            controls.SetCaption(LoadResString(texts.captionId));
            controls.SetText(kLabelId, LoadResString(texts.labelId));
        }
}

void CCountForm::Exchange(CFieldExchange& exchange)
{
    exchange.Integer(kCountId, m_fields.count, 1, MaxCount(m_fields.kind));
}

void CCountForm::OnSpin(IDialogControls& controls, int id, int step)
{
    if (id == kCountId)
        SpinRule::StepWithin(controls, id, step, 1, 1, MaxCount(m_fields.kind));
}
