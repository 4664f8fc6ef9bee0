/*
 * Edits the list of industries and hands the chosen one to the next wizard page. Init reads the
 * catalogue into the shared state; Add, Delete and Modify change those records in memory, refill
 * the list and call MarkModified. The list rows follow the order of m_state.records, so a row
 * number is also a record index.
 */
#include "dialogs/forms/ModelDlgForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kIndustryLabelId = 62270; // "行业名称"
constexpr int kModifyWhatId = 62271;    // "请选一项再修改！"
constexpr int kDeleteWhatId = 62272;    // "请选一项再删除！"
constexpr int kChooseIndustryId = 62273; // "请选择一个行业名称!"
} // namespace

QStringList CModelDlgForm::Names() const
{
    QStringList names;
    for (const CIndustryRecord& record : m_state.records)
        names.append(record.m_strName);
    return names;
}

void CModelDlgForm::ShowNames(IDialogControls& controls, int selected)
{
    controls.SetItems(kListId, Names());
    controls.SetValue(kListId, selected);
}

void CModelDlgForm::EnableEntryButtons(IDialogControls& controls, bool enabled)
{
    controls.SetEnabled(kDeleteId, enabled);
    controls.SetEnabled(kModifyId, enabled);
}

void CModelDlgForm::Init(IDialogControls& controls)
{
    m_state.records = ReadCatalogueRecords(m_state.cataloguePath);
    ShowNames(controls, m_state.records.empty() ? -1 : 0);
    if (m_state.records.empty())
        EnableEntryButtons(controls, false);
}

void CModelDlgForm::OnSetActive(IDialogControls&, WizardButtons& buttons)
{
    buttons = {false, true, false};
}

void CModelDlgForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kListId && event == ControlEvent::Changed) {
        EnableEntryButtons(controls, controls.Value(kListId) >= 0);
        return;
    }
    if (id == kListId && event == ControlEvent::DoubleClicked) {
        // A double-click does not go through the button, so Modify checks for a selection itself.
        Modify(controls);
        return;
    }
    if (event != ControlEvent::Clicked)
        return;
    if (id == kAddId)
        Add(controls);
    else if (id == kDeleteId)
        Delete(controls);
    else if (id == kModifyId)
        Modify(controls);
}

void CModelDlgForm::Add(IDialogControls& controls)
{
    if (!m_state.editIndustry)
        return;
    const std::optional<IndustryNameFields> named =
        m_state.editIndustry({QString(), LoadResString(kIndustryLabelId), Names()});
    // A cancelled edit and an empty name both end here, before the records or the modified flag
    // are touched.
    if (!named || named->name.isEmpty())
        return;
    // A new industry starts with empty name and path lists. It goes to the end, which is why the
    // last row is selected next.
    m_state.records.push_back({named->name, {}, {}});
    ShowNames(controls, int(m_state.records.size()) - 1);
    controls.Focus(kListId);
    m_state.MarkModified();
}

void CModelDlgForm::Delete(IDialogControls& controls)
{
    const int selected = controls.Value(kListId);
    if (selected < 0) {
        controls.Messages().Tell(LoadResString(kDeleteWhatId));
        return;
    }
    m_state.records.erase(m_state.records.begin() + selected);
    const int count = int(m_state.records.size());
    // With four industries, deleting index 3 leaves three and selects min(3, 2) = 2; deleting
    // index 1 selects the industry that moved up into row 1.
    ShowNames(controls, count == 0 ? -1 : std::min(selected, count - 1));
    if (count == 0)
        EnableEntryButtons(controls, false);
    m_state.MarkModified();
}

void CModelDlgForm::Modify(IDialogControls& controls)
{
    const int selected = controls.Value(kListId);
    if (selected < 0) {
        controls.Messages().Tell(LoadResString(kModifyWhatId));
        return;
    }
    if (!m_state.editIndustry)
        return;
    // This reference points into the vector and is used again after the editor returns, so the
    // editor must not add or remove records.
    CIndustryRecord& record = m_state.records[size_t(selected)];
    const std::optional<IndustryNameFields> named =
        m_state.editIndustry({record.m_strName, LoadResString(kIndustryLabelId), Names()});
    if (!named)
        return;
    record.m_strName = named->name;
    ShowNames(controls, selected);
    m_state.MarkModified();
}

bool CModelDlgForm::OnWizardNext(IDialogControls& controls)
{
    const int selected = controls.Value(kListId);
    // Both ends are checked because the value indexes the vector below; -1 means that nothing is
    // selected.
    if (selected < 0 || selected >= int(m_state.records.size())) {
        controls.Messages().Tell(LoadResString(kChooseIndustryId));
        return false;
    }
    // The name is handed over, not the index; CurrentRecord finds the record again by comparing
    // names.
    m_state.industry = m_state.records[size_t(selected)].m_strName;
    return true;
}
