#pragma once
// Setting, changing or cancelling the file password (dialog 428 "设置文件口令"): the current password (1114),
// the new one (1115) and its confirmation (1116), at most 50 characters each. With a password stored the new
// fields open only once the current one is proven (stage 0); OK then takes the new password, or, with both new
// fields empty, asks whether the protection is to be cancelled. Every comparison is exact; a new password the
// stored form could not give back is refused at OK.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CSetFilePasswordForm : public CDialogForm
{
public:
    static constexpr int kCurrentId = 1114;
    static constexpr int kNewId = 1115;
    static constexpr int kConfirmId = 1116;
    static constexpr int kMaxLength = 50;

    explicit CSetFilePasswordForm(SetFilePasswordFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

    int Stage() const { return m_stage; }

private:
    void EnableNew(IDialogControls& controls, bool enabled);
    std::optional<int> ConfirmStageZero(IDialogControls& controls);
    std::optional<int> ConfirmStageOne(IDialogControls& controls);
    // The new password when the two new fields agree and it can be stored; nothing after the refusal shown.
    std::optional<QString> AgreedNewPassword(IDialogControls& controls);

    SetFilePasswordFields& m_fields;
    int m_stage = 0;
};
