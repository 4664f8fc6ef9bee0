/*
 * Edits the templates of one industry on working copies held in the shared wizard state.
 * OnSetActive loads the copies from the current record; Add, Delete and Modify change them, refill
 * the list and mark the state modified. The record gets them back when OnWizardBack leaves the
 * page or OnWizardFinish saves. Names and paths are two lists matched by index, so a change to one
 * needs the same change to the other.
 */
#include "dialogs/forms/Model2DlgForm.h"

#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/forms/ShlFileList.h"
#include "model/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int kFilterId = 62274;       // "模板文件 (*.rep)|*.rep||"
constexpr int kAddTitleId = 62275;     // "添加模板"
constexpr int kMissingFileId = 62276;  // "模板文件%s不存在，无法添加！"
constexpr int kTemplateExistsId = 62277; // "%s模板已存在，不能添加。"
constexpr int kWriteFailedId = 62962;  // "生成文件错！"

// Puts the text in place of every %s; the inserted text is not searched again, so a file name that
// itself contains %s stays whole.
QString WithText(int id, const QString& text)
{
    return LoadResString(id).replace(QStringLiteral("%s"), text);
}
} // namespace

void CModel2DlgForm::OnSetActive(IDialogControls& controls, WizardButtons& buttons)
{
    buttons = {true, false, true};
    // Cleared first so that an industry without a record shows an empty list, not the templates
    // shown before.
    m_state.workingNames.clear();
    m_state.workingPaths.clear();
    if (const CIndustryRecord* record = m_state.CurrentRecord()) {
        m_state.workingNames = record->m_saNames;
        m_state.workingPaths = record->m_saPaths;
    }
    controls.SetText(kIndustryId, m_state.industry);
    controls.SetItems(kListId, m_state.workingNames);
    Select(controls, m_state.workingNames.isEmpty() ? -1 : 0);
}

// An index of -1 stands for no selection: it empties the path and disables both entry buttons.
// value() gives an empty string instead of failing where there is no path at the index.
void CModel2DlgForm::Select(IDialogControls& controls, int index)
{
    controls.SetValue(kListId, index);
    controls.SetText(kPathId, index >= 0 ? m_state.workingPaths.value(index) : QString());
    controls.SetEnabled(kDeleteId, index >= 0);
    controls.SetEnabled(kModifyId, index >= 0);
}

void CModel2DlgForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    const int selected = controls.Value(kListId);
    if (id == kListId && event == ControlEvent::Changed) {
        Select(controls, selected);
        return;
    }
    if (id == kListId && event == ControlEvent::DoubleClicked) {
        if (selected >= 0)
            Modify(controls, selected);
        return;
    }
    if (event != ControlEvent::Clicked)
        return;
    if (id == kAddId)
        Add(controls);
    else if (id == kDeleteId && selected >= 0)
        Delete(controls, selected);
    else if (id == kModifyId && selected >= 0)
        Modify(controls, selected);
}

bool CModel2DlgForm::Admits(IDialogControls& controls, const QString& name, int except)
{
    if (!IsStorableTemplateName(name)) {
        controls.Messages().Tell(UnstorableNameMessage());
        return false;
    }
    // The row being edited is passed as `except`, so a template may keep its own name; Add passes
    // -1, which matches no row.
    for (int i = 0; i < m_state.workingNames.size(); ++i)
        if (i != except && SameCatalogueName(m_state.workingNames[i], name)) {
            controls.Messages().Tell(WithText(kTemplateExistsId, name));
            return false;
        }
    return true;
}

void CModel2DlgForm::Add(IDialogControls& controls)
{
    FileChoiceRequest request;
    request.open = true;
    request.multipleFiles = true;
    request.filter = LoadResString(kFilterId);
    request.title = LoadResString(kAddTitleId);
    const std::optional<FileChoice> choice = m_files.ChooseFile(request);
    if (!choice)
        return;
    for (const QString& path : choice->paths) {
        if (!QFileInfo(path).isFile()) {
            controls.Messages().Tell(WithText(kMissingFileId, path));
            continue;
        }
        const QString name = CShlFileList::NameOfPath(path);
        // Each accepted file joins workingNames at once, so of two chosen files with the same name
        // the second is refused. checkTemplate runs only for an admitted name, and when it is
        // unset the file is taken.
        if (!Admits(controls, name, -1) || (m_state.checkTemplate && !m_state.checkTemplate(path)))
            continue;
        m_state.workingNames.append(name);
        m_state.workingPaths.append(path);
    }
    controls.SetItems(kListId, m_state.workingNames);
    Select(controls, m_state.workingNames.isEmpty() ? -1 : int(m_state.workingNames.size()) - 1);
    m_state.MarkModified();
}

void CModel2DlgForm::Delete(IDialogControls& controls, int selected)
{
    m_state.workingNames.removeAt(selected);
    m_state.workingPaths.removeAt(selected);
    controls.SetItems(kListId, m_state.workingNames);
    const int count = int(m_state.workingNames.size());
    // The selection stays at its position or falls back to the new last row: with three templates,
    // deleting index 2 gives min(2, 1) = 1, while deleting index 0 gives 0.
    Select(controls, count == 0 ? -1 : std::min(selected, count - 1));
    m_state.MarkModified();
}

TemplateEntryFields CModel2DlgForm::CompleteEntry(const TemplateEntryFields& entry, const QString& workDir)
{
    if (!entry.name.isEmpty())
        return entry;
    const QString& path = entry.path;
    if (path.contains(u'\\') || path.contains(u'/'))
        return {CShlFileList::NameOfPath(path), path};
    // With the work directory "D:/work", "sales" gives the name "sales" and the path
    // "D:/work/sales.rep". Only the last dot counts: "sales.v2.rep" gives the name "sales.v2" and
    // the path "D:/work/sales.v2.rep".
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return {path, QDir(workDir).filePath(path + QStringLiteral(".rep"))};
    return {path.left(dot), QDir(workDir).filePath(path)};
}

void CModel2DlgForm::Modify(IDialogControls& controls, int selected)
{
    if (!m_state.editTemplate)
        return;
    const std::optional<TemplateEntryFields> edited =
        m_state.editTemplate({m_state.workingNames[selected], m_state.workingPaths.value(selected)});
    if (!edited)
        return;
    const TemplateEntryFields entry = CompleteEntry(*edited, m_state.workDir);
    // The completed name is checked before either list is written, so a refusal leaves the old
    // entry in place.
    if (!Admits(controls, entry.name, selected))
        return;
    m_state.workingNames[selected] = entry.name;
    m_state.workingPaths[selected] = entry.path;
    controls.SetItems(kListId, m_state.workingNames);
    Select(controls, selected);
    m_state.MarkModified();
}

bool CModel2DlgForm::OnWizardBack(IDialogControls&)
{
    // Must come before the clearing: StoreWorkingLists overwrites the record's lists, and empty
    // ones would erase its templates.
    m_state.StoreWorkingLists();
    m_state.workingNames.clear();
    m_state.workingPaths.clear();
    return true;
}

bool CModel2DlgForm::OnWizardFinish(IDialogControls& controls)
{
    if (!m_state.SaveFile())
        controls.Messages().Tell(LoadResString(kWriteFailedId));
    return true;
}
