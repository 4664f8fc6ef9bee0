/*
 * Takes a new file password in up to two stages and writes it to the caller's fields only when OK
 * is accepted. With a password stored, the new fields stay disabled until the proves callback
 * accepts the current one; with none stored, Init goes straight to stage 1. Confirm chooses the
 * path by m_stage, and both stages rely on AgreedNewPassword for the match and storability tests.
 */
#include "dialogs/forms/SetFilePasswordForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/PasswordScrambler.h"
#include "model/StringTable.h"

namespace {
constexpr int kConfirmAgainText = 62088; // "请重新确认新口令！"
constexpr int kCancelQuestion = 62284;   // "文件口令将被取消，确认吗？"
constexpr int kWrongText = 62285;        // "输入文件口令不正确！"
constexpr int kCancelledText = 62286;    // "警告！文件口令已经被取消！"
constexpr int kSetText = 62287;          // "设置文件口令成功！"
constexpr int kTooLongText = 63199;      // "请填入不多于50个的字符"
// Ours: the stored form keeps one byte of code page 936 per character, so some texts cannot come back.
const char16_t kNotStorableText[] = u"文件口令含有不能保存的字符，请重新输入！";
} // namespace

void CSetFilePasswordForm::EnableNew(IDialogControls& controls, bool enabled)
{
    controls.SetEnabled(kNewId, enabled);
    controls.SetEnabled(kConfirmId, enabled);
}

void CSetFilePasswordForm::Init(IDialogControls& controls)
{
    for (const int id : {kCurrentId, kNewId, kConfirmId}) {
        controls.SetMaxLength(id, kMaxLength);
        controls.SetText(id, QString());
    }
    if (m_fields.hasStored) {
        EnableNew(controls, false);
        controls.Focus(kCurrentId);
    } else {
        controls.SetEnabled(kCurrentId, false);
        controls.Focus(kNewId);
        m_stage = 1;
    }
}

void CSetFilePasswordForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    // Runs on each change of the current password, so the new fields close again when a correct
    // entry is altered. m_stage is not touched here.
    if (id == kCurrentId && event == ControlEvent::Changed && m_fields.hasStored && m_fields.proves)
        EnableNew(controls, m_fields.proves(controls.Text(kCurrentId)));
}

std::optional<int> CSetFilePasswordForm::Confirm(IDialogControls& controls)
{
    return m_stage == 0 ? ConfirmStageZero(controls) : ConfirmStageOne(controls);
}

std::optional<QString> CSetFilePasswordForm::AgreedNewPassword(IDialogControls& controls)
{
    const QString password = controls.Text(kNewId);
    if (password != controls.Text(kConfirmId)) {
        controls.Messages().Tell(LoadResString(kConfirmAgainText));
        controls.Focus(kConfirmId);
        return std::nullopt;
    }
    // Tested after the match, so a character that cannot be stored is reported only once both
    // entries agree.
    if (CPasswordScrambler::AsStored(password) != password) {
        controls.Messages().Tell(QString::fromUtf16(kNotStorableText));
        controls.Focus(kNewId);
        return std::nullopt;
    }
    return password;
}

std::optional<int> CSetFilePasswordForm::ConfirmStageZero(IDialogControls& controls)
{
    // A missing callback counts as a wrong password, so this stage is not passed without proof.
    if (!m_fields.proves || !m_fields.proves(controls.Text(kCurrentId))) {
        controls.Messages().Tell(LoadResString(kWrongText));
        controls.Focus(kCurrentId);
        return std::nullopt;
    }
    EnableNew(controls, true);
    controls.Focus(kNewId);
    // The stage moves on before the new texts are tested, so after a refusal below the next OK
    // goes to ConfirmStageOne and does not test the current password again.
    m_stage = 1;
    const QString password = controls.Text(kNewId);
    const QString confirmation = controls.Text(kConfirmId);
    if (password.size() > kMaxLength || confirmation.size() > kMaxLength) {
        controls.Messages().Tell(LoadResString(kTooLongText));
        return std::nullopt;
    }
    // Two empty fields agree with each other, so this must come before AgreedNewPassword for the
    // question to be asked. An empty password is what tells the caller of the cancellation.
    if (password.isEmpty() && confirmation.isEmpty()) {
        if (!controls.Messages().AskYes(LoadResString(kCancelQuestion))) {
            controls.Focus(kNewId);
            return std::nullopt;
        }
        m_fields.password.clear();
        return DialogResult::kOk;
    }
    const std::optional<QString> agreed = AgreedNewPassword(controls);
    if (!agreed)
        return std::nullopt;
    m_fields.password = *agreed;
    return DialogResult::kOk;
}

std::optional<int> CSetFilePasswordForm::ConfirmStageOne(IDialogControls& controls)
{
    const std::optional<QString> agreed = AgreedNewPassword(controls);
    if (!agreed)
        return std::nullopt;
    m_fields.password = *agreed;
    // Two outcomes are announced: a stored password dropped and a first one set. Replacing one
    // password with another, or leaving an unprotected file without one, closes silently.
    if (m_fields.hasStored && agreed->isEmpty())
        controls.Messages().Tell(LoadResString(kCancelledText));
    else if (!m_fields.hasStored && !agreed->isEmpty())
        controls.Messages().Tell(LoadResString(kSetText));
    return DialogResult::kOk;
}
