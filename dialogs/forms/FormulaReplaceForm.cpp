#include "dialogs/forms/FormulaReplaceForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/ConfigProfile.h"
#include "model/StringTable.h"

namespace {
constexpr int kTooLong = 63198; // "字符超长"
const QString kSection = QStringLiteral("findreplace");
const QString kFormulaInEntry = QStringLiteral("FormulaIn");
} // namespace

void CFormulaReplaceForm::Init(IDialogControls& controls)
{
    controls.SetText(kFormulaId, m_fields.formula);
    controls.SetValue(kDontShowId, 0);
    SelectNext(controls, 0);
}

void CFormulaReplaceForm::SelectNext(IDialogControls& controls, int from)
{
    if (m_fields.findText.isEmpty())
        return;
    const qsizetype found = controls.Text(kFormulaId).indexOf(m_fields.findText, from, Qt::CaseInsensitive);
    if (found < 0)
        controls.Select(kFormulaId, {0, 0});
    else
        controls.Select(kFormulaId, {int(found), int(m_fields.findText.size())});
}

void CFormulaReplaceForm::ReplaceSelection(IDialogControls& controls)
{
    const TextSpan selected = controls.Selection(kFormulaId);
    if (selected.length > 0) {
        QString formula = controls.Text(kFormulaId);
        formula.replace(selected.start, selected.length, m_fields.replaceText);
        controls.SetText(kFormulaId, formula);
        controls.Select(kFormulaId, {selected.start, int(m_fields.replaceText.size())});
    }
    const TextSpan now = controls.Selection(kFormulaId);
    SelectNext(controls, now.start + now.length);
}

void CFormulaReplaceForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    if (id == kFindNextId) {
        const TextSpan selected = controls.Selection(kFormulaId);
        SelectNext(controls, selected.start + selected.length);
    } else if (id == kReplaceOneId) {
        ReplaceSelection(controls);
    } else if (id == kReplaceAllId && !m_fields.findText.isEmpty()) {
        QString formula = controls.Text(kFormulaId);
        formula.replace(m_fields.findText, m_fields.replaceText, Qt::CaseInsensitive);
        controls.SetText(kFormulaId, formula);
    } else if (id == kDontShowId) {
        m_profile.SetProfileInt(kSection, kFormulaInEntry, controls.Value(kDontShowId) ? 0 : 1);
    }
}

std::optional<int> CFormulaReplaceForm::Confirm(IDialogControls& controls)
{
    const QString formula = controls.Text(kFormulaId);
    if (formula.size() > kMaxFormulaLength) {
        controls.Messages().Tell(LoadResString(kTooLong));
        controls.Focus(kFormulaId);
        return std::nullopt;
    }
    m_fields.formula = formula;
    return DialogResult::kOk;
}
