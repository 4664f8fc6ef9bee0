/*
 * Lets the user choose between a menu file and the standard menu, and accepts the file only if it
 * exists. The enabled state of the file controls follows the radios, and Confirm judges the values
 * that Exchange has saved to the fields.
 */
#include "dialogs/forms/CustomMenuForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

#include <QFileInfo>

namespace {
constexpr int kNoName = 62240;   // "文件名称不能为空！"
constexpr int kMissing = 62241;  // "文件%s不存在,\n请重新选择！"
} // namespace

void CCustomMenuForm::Init(IDialogControls& controls)
{
    controls.SetMaxLength(kFileNameId, kMaxPathLength);
    controls.SetEnabled(kFileNameId, m_fields.choice == 0);
    controls.SetEnabled(kBrowseId, m_fields.choice == 0);
}

void CCustomMenuForm::Exchange(CFieldExchange& exchange)
{
    exchange.Radio({kCustomId, kStandardId}, m_fields.choice);
    exchange.Text(kFileNameId, m_fields.fileName);
}

void CCustomMenuForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    if (id == kCustomId || id == kStandardId) {
        // Taken from the clicked radio, because the choice field changes only in Exchange.
        controls.SetEnabled(kFileNameId, id == kCustomId);
        controls.SetEnabled(kBrowseId, id == kCustomId);
    } else if (id == kBrowseId && controls.Value(kCustomId) && m_choose) {
        // A cancelled file dialog keeps the name already entered.
        if (const std::optional<QString> path = m_choose())
            controls.SetText(kFileNameId, *path);
    }
}

std::optional<int> CCustomMenuForm::Confirm(IDialogControls& controls)
{
    // The standard menu needs no file, so a leftover name is not checked.
    if (m_fields.choice == 1)
        return DialogResult::kOk;
    QString refusal;
    // A directory is refused like a missing file, since isFile is false for both.
    if (m_fields.fileName.isEmpty())
        refusal = LoadResString(kNoName);
    else if (!QFileInfo(m_fields.fileName).isFile())
        refusal = LoadResString(kMissing).replace(QStringLiteral("%s"), m_fields.fileName);
    if (refusal.isEmpty())
        return DialogResult::kOk;
    controls.Messages().Tell(refusal);
    controls.Focus(kFileNameId);
    return std::nullopt;
}
