/*
 * Offers the reports of an exchange set and closes with OK only when the index's field definitions
 * can be read and the chosen data file exists. The list selection drives both the path shown and
 * the file checked, through ChosenPath.
 */
#include "dialogs/forms/ImportForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "exchange/FinanceExchange.h"
#include "model/StringTable.h"

#include <QFileInfo>

namespace {
constexpr int kNoImportFile = 62310; // "找不到导入文件"
} // namespace

void CImportForm::Init(IDialogControls& controls)
{
    controls.SetItems(kReportsId, m_fields.names);
    controls.SetText(kIndexFileId, m_fields.indexPath);
    // The first report must be selected before the path is set below, because ChosenPath reads the
    // selection back from the list.
    if (!m_fields.names.isEmpty())
        controls.SetValue(kReportsId, 0);
    controls.SetText(kPathId, ChosenPath(controls));
}

QString CImportForm::ChosenPath(IDialogControls& controls) const
{
    const int chosen = controls.Value(kReportsId);
    // A selection outside the paths, such as an empty list, gives an empty path, which Import
    // refuses.
    return chosen >= 0 && chosen < m_fields.paths.size() ? m_fields.paths[chosen] : QString();
}

void CImportForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kReportsId && event == ControlEvent::Changed)
        controls.SetText(kPathId, ChosenPath(controls));
    else if (id == kImportId && event == ControlEvent::Clicked)
        Import(controls);
}

void CImportForm::Import(IDialogControls& controls)
{
    FinanceExchange::FieldDefinitions fields;
    // A nonzero result is the string id of the message to show; the dialog then stays open.
    if (const int refusal = FinanceExchange::ReadFieldDefinitions(m_fields.indexPath, fields)) {
        controls.Messages().Tell(LoadResString(refusal));
        return;
    }
    const QString path = ChosenPath(controls);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        controls.Messages().Tell(LoadResString(kNoImportFile));
        return;
    }
    m_fields.chosen = controls.Value(kReportsId);
    controls.EndDialog(DialogResult::kOk);
}
