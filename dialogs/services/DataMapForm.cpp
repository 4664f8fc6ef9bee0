/*
 * Moves column names and cell ranges between CDataMapModel and the controls. m_nShownRows links
 * the two directions: ShowGroup sets it when it fills the rows, and ShownRanges reads back just
 * that many. Edited ranges live in the controls alone until a group button or OK hands them to the
 * model, so they have to be collected before ShowGroup writes over them.
 */
#include "dialogs/services/DataMapForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"
#include "model/Table.h"

CDataMapForm::CDataMapForm(CTable* table, const QString& configDir) : m_pTable(table), m_model(table, configDir) {}

void CDataMapForm::Init(IDialogControls& controls)
{
    controls.SetText(kExportFolderId, CDataMapModel::ExportFolder());
    for (int row = 0; row < CDataMapModel::kMaxRows; ++row) {
        controls.SetVisible(kFirstNameId + row, false);
        controls.SetVisible(kFirstRangeId + row, false);
    }
    controls.SetItems(kListId, m_model.ListNames());
    const int list = m_model.ListOfReport();
    controls.SetValue(kListId, list);
    m_model.ChooseList(list);
    // With a negative index the rows stay hidden and m_nShownRows stays 0, so OK passes the model
    // no ranges.
    if (list >= 0)
        ShowGroup(controls);
    UpdateGroupButtons(controls);
}

void CDataMapForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kListId && event == ControlEvent::Changed) {
        // The rows on screen belong to the previous list, so they stop counting before the model
        // switches; ShowGroup sets the count anew.
        m_nShownRows = 0;
        m_model.ChooseList(controls.Value(kListId));
        ShowGroup(controls);
        UpdateGroupButtons(controls);
        return;
    }
    if (event != ControlEvent::Clicked || (id != kPreviousGroupId && id != kNextGroupId))
        return;
    // ShownRanges runs as the argument, while the controls still hold the group being left.
    if (id == kPreviousGroupId)
        m_model.PreviousGroup(ShownRanges(controls));
    else
        m_model.NextGroup(ShownRanges(controls));
    UpdateGroupButtons(controls);
    ShowGroup(controls);
}

std::optional<int> CDataMapForm::Confirm(IDialogControls& controls)
{
    const QString reportPath = m_pTable ? m_pTable->GetPathName() : QString();
    switch (m_model.Ok(reportPath, ShownRanges(controls))) {
    case CDataMapModel::OkResult::Saved:
        return DialogResult::kOk;
    case CDataMapModel::OkResult::NoList:
        controls.Messages().Tell(LoadResString(kNoListText));
        return std::nullopt;
    case CDataMapModel::OkResult::SaveFailed:
        controls.Messages().Tell(LoadResString(kSaveFailedText));
        return std::nullopt;
    }
    return std::nullopt;
}

void CDataMapForm::ShowGroup(IDialogControls& controls)
{
    // A group with 4 names fills and shows rows 0 to 3, then clears and hides rows 4 to 14. The
    // model must give a range for each name and at most kMaxRows names, since the count also
    // bounds ShownRanges.
    const QStringList names = m_model.RowNames();
    const QStringList ranges = m_model.RowRanges();
    m_nShownRows = int(names.size());
    for (int row = 0; row < CDataMapModel::kMaxRows; ++row) {
        const bool shown = row < m_nShownRows;
        controls.SetText(kFirstNameId + row, shown ? names[row] : QString());
        controls.SetText(kFirstRangeId + row, shown ? ranges[row] : QString());
        controls.SetVisible(kFirstNameId + row, shown);
        controls.SetVisible(kFirstRangeId + row, shown);
    }
}

void CDataMapForm::UpdateGroupButtons(IDialogControls& controls)
{
    controls.SetEnabled(kPreviousGroupId, m_model.CanGoBack());
    controls.SetEnabled(kNextGroupId, m_model.CanGoForward());
    controls.SetText(kGroupBoxId, m_model.GroupTitle());
}

QStringList CDataMapForm::ShownRanges(IDialogControls& controls) const
{
    QStringList ranges;
    for (int row = 0; row < m_nShownRows; ++row)
        ranges.append(controls.Text(kFirstRangeId + row));
    return ranges;
}
