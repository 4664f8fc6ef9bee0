#pragma once
// A ready-made table format (dialog 160 "套用格式"): the list 1002 of the eleven formats (62118-62128) and the
// preview button 1069 showing the chosen format's bitmap.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CApplyFormatForm : public CDialogForm
{
public:
    static constexpr int kListId = 1002;
    static constexpr int kPreviewId = 1069;
    static constexpr int kFormatCount = 11;

    explicit CApplyFormatForm(ApplyFormatFields& fields) : m_fields(fields) {}

    // The bitmap of a format: 251, 250, 252, 253, 254, 261, 256, 257, 258, then 259 or 378 and 260 or 379 for
    // a row- or column-variable area; 0 for no choice.
    static int PreviewBitmap(int index, bool rowVariable);
    int PreviewBitmap(IDialogControls& controls) const;

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

private:
    ApplyFormatFields& m_fields;
};
