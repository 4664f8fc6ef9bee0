/*
 * Keeps the list box in step with m_list while entries are added, deleted or changed, and hands
 * the selected entry's path to the caller's string on confirmation. Each change goes to m_list
 * first and ShowList then refills the box from it, so a line number in the box is also the entry's
 * index in m_list.
 */
#include "dialogs/forms/CommonShlForm.h"

#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kDeleteQuestionId = 62337; // "确定要删除此项?"
} // namespace

void CCommonShlForm::Init(IDialogControls& controls)
{
    // Stays empty unless Confirm finds a selected line.
    m_resultPath.clear();
    ShowList(controls, 0);
}

void CCommonShlForm::ShowList(IDialogControls& controls, int line)
{
    const QStringList names = m_list.Names();
    controls.SetItems(kListId, names);
    if (names.isEmpty())
        return;
    controls.SetValue(kListId, line < 0 ? int(names.size()) - 1 : line);
}

void CCommonShlForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    const int selected = controls.Value(kListId);
    if (id == kAddId)
        Add(controls);
    else if (id == kDeleteId && selected >= 0)
        Delete(controls, selected);
    else if (id == kModifyId && selected >= 0)
        Modify(controls, selected);
}

void CCommonShlForm::Add(IDialogControls& controls)
{
    const std::optional<FileChoice> choice = m_files.ChooseFile(CShlEntryForm::BatchFileRequest());
    // A cancelled file choice adds nothing but still reaches ShowList, which moves the selection
    // to the last line; the two refusals return earlier and leave it alone.
    if (choice && !choice->paths.isEmpty()) {
        const QString path = choice->paths.front();
        if (!CShlFileList::IsRunnablePath(path)) {
            controls.Messages().Tell(CShlEntryForm::BadPathMessage());
            return;
        }
        const QString name = CShlFileList::NameOfPath(path);
        if (m_list.IndexOf(name) >= 0) {
            controls.Messages().Tell(CShlEntryForm::DuplicateMessage(name));
            return;
        }
        m_list.Add(name, path);
    }
    ShowList(controls, -1);
}

void CCommonShlForm::Delete(IDialogControls& controls, int selected)
{
    if (!controls.Messages().AskYes(LoadResString(kDeleteQuestionId)))
        return;
    m_list.Remove(selected);
    ShowList(controls, 0);
}

void CCommonShlForm::Modify(IDialogControls& controls, int selected)
{
    if (!m_editEntry)
        return;
    ShlEntryFields entry{m_list.Name(selected), m_list.Path(selected), m_list.Names()};
    // The entry's own name comes out, so that keeping it does not count as a duplicate.
    entry.otherNames.removeAt(selected);
    const std::optional<ShlEntryFields> changed = m_editEntry(entry);
    if (!changed)
        return;
    m_list.Modify(selected, changed->name, changed->path);
    ShowList(controls, 0);
}

std::optional<int> CCommonShlForm::Confirm(IDialogControls& controls)
{
    const int selected = controls.Value(kListId);
    if (selected < 0)
        return std::nullopt;
    m_resultPath = m_list.Path(selected);
    return DialogResult::kOk;
}
