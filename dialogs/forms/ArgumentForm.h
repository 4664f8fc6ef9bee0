#pragma once
// The base of the wizards' step dialogs: their "上一步" (1028) ends the dialog with 1028, one step back, and
// an empty argument is refused with "参数不能为空." and the focus on its edit.
#include "dialogs/forms/DialogForm.h"

class CArgumentForm : public CDialogForm
{
public:
    static constexpr int kBackId = 1028;
    static constexpr int kBackResult = 1028;

    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

protected:
    // Shows `messageId` and focuses `controlId`; true, so that checks chain with ||.
    static bool Refuse(IDialogControls& controls, int messageId, int controlId);
    // Refuses an empty `text` with 62182.
    static bool RefuseEmpty(IDialogControls& controls, const QString& text, int controlId);
};
