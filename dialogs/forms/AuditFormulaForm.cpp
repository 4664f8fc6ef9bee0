/*
 * Edits the audit formulas as one text. ImportFile changes the edit control alone, so an import
 * reaches m_formulas through the next saving Exchange; Confirm measures m_formulas and so relies
 * on that exchange having run first.
 */
#include "dialogs/forms/AuditFormulaForm.h"

#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/ImportedText.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

#include <QFile>

namespace {
constexpr int kTooLongId = 62084;
constexpr int kTooLongTailId = 62085;
constexpr int kImportTitleId = 62086;
constexpr int kTextFilterId = 62087;
constexpr int kImportMode = 7;
} // namespace

void CAuditFormulaForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kFormulasId, m_formulas);
}

void CAuditFormulaForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kImportId && event == ControlEvent::Clicked)
        ImportFile(controls);
}

std::optional<int> CAuditFormulaForm::Confirm(IDialogControls& controls)
{
    // 20,479 characters pass and 20,480 are refused, with the focus back on the text.
    if (m_formulas.size() > kMaxLength) {
        controls.Messages().Tell(LoadResString(kTooLongId) + LoadResString(kTooLongTailId));
        controls.Focus(kFormulasId);
        return std::nullopt;
    }
    return DialogResult::kOk;
}

void CAuditFormulaForm::ImportFile(IDialogControls& controls)
{
    const QString text = controls.Text(kFormulasId);
    // Text and caret are taken before the file choice; of a selection, just the start counts.
    const int caret = controls.Selection(kFormulasId).start;
    if (caret > text.size())
        return;
    FileChoiceRequest request;
    request.defaultExtension = QStringLiteral("*.txt");
    request.filter = LoadResString(kTextFilterId);
    request.title = LoadResString(kImportTitleId);
    request.mode = kImportMode;
    const std::optional<QString> path = ChooseOneFile(m_files, request);
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (m_beep)
            m_beep();
        return;
    }
    // The control is untouched until reading and joining are done, so a cancelled choice or a
    // failed open leaves the text as typed.
    const std::optional<QString> joined = InsertAtCaret(text, caret, DecodeImportedText(file.readAll()));
    if (!joined)
        return;
    controls.SetText(kFormulasId, *joined);
    controls.Focus(kFormulasId);
    // Puts the caret back where it was before the import.
    controls.Select(kFormulasId, {caret, 0});
}
