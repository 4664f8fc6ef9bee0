/*
 * Fills the format list and keeps the preview in step with it: loading the fields and a change of
 * choice both ask for a repaint, and the bitmap is looked up from the list's current value, not
 * the stored index.
 */
#include "dialogs/forms/ApplyFormatForm.h"

#include "model/StringTable.h"

namespace {
constexpr int kFirstFormatTextId = 62118;
constexpr int kBitmaps[] = {251, 250, 252, 253, 254, 261, 256, 257, 258};
} // namespace

// The ids follow no formula, hence the table: index 5 gives 261. Formats 9 and 10 also depend on
// rowVariable, so index 9 gives 259 with it and 378 without.
int CApplyFormatForm::PreviewBitmap(int index, bool rowVariable)
{
    if (index >= 0 && index < int(std::size(kBitmaps)))
        return kBitmaps[index];
    if (index == 9)
        return rowVariable ? 259 : 378;
    if (index == 10)
        return rowVariable ? 260 : 379;
    return 0;
}

int CApplyFormatForm::PreviewBitmap(IDialogControls& controls) const
{
    return PreviewBitmap(controls.Value(kListId), m_fields.rowVariable != 0);
}

void CApplyFormatForm::Init(IDialogControls& controls)
{
    QStringList names;
    for (int index = 0; index < kFormatCount; ++index)
        names << LoadResString(kFirstFormatTextId + index);
    controls.SetItems(kListId, names);
}

void CApplyFormatForm::Exchange(CFieldExchange& exchange)
{
    exchange.Selection(kListId, m_fields.index);
    if (!exchange.Saving())
        exchange.Controls().Repaint(kPreviewId);
}

void CApplyFormatForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kListId && event == ControlEvent::Changed)
        controls.Repaint(kPreviewId);
}
