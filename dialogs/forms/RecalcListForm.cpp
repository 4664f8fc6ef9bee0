/*
 * Edits the list of report paths kept in a recalculation script. Init loads the script, Add and
 * DeleteSelected change it in memory and redraw the list, and Confirm writes it to disk. The list
 * control mirrors m_script row by row, so a selected row serves directly as the script index and a
 * change to the script must be followed by ShowList.
 */
#include "dialogs/forms/RecalcListForm.h"

#include "dialogs/forms/MessageSeam.h"

const QString CRecalcListForm::kFilter = QStringLiteral("文件类型(*.rep)|*.rep||");
const QString CRecalcListForm::kAlreadyListed = QStringLiteral("所选文件已在列表中，请选择其他文件！");
const QString CRecalcListForm::kBadPath = QStringLiteral("无效的路径或文件名!");
const QString CRecalcListForm::kNoSelection = QStringLiteral("请选择要删除的任务！");
const QString CRecalcListForm::kDeleteCaption = QStringLiteral("确定要删除此任务？");

CRecalcListForm::CRecalcListForm(QString scriptPath, IFileChoiceSeam* files, HandOverWriter writeHandOver)
    : m_scriptPath(std::move(scriptPath)), m_pFiles(files), m_writeHandOver(std::move(writeHandOver))
{
}

void CRecalcListForm::Init(IDialogControls& controls)
{
    (void)m_script.Load(m_scriptPath); // a script that cannot be read is an empty list
    ShowList(controls);
}

void CRecalcListForm::ShowList(IDialogControls& controls) const
{
    QStringList paths;
    for (int i = 0; i < m_script.GetCount(); ++i)
        paths.append(m_script.GetAt(i));
    controls.SetItems(kListId, paths);
}

void CRecalcListForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    if (id == kAddId)
        Add(controls);
    else if (id == kDeleteId)
        DeleteSelected(controls);
}

void CRecalcListForm::Add(IDialogControls& controls)
{
    // Without a file chooser the button does nothing.
    if (!m_pFiles)
        return;
    FileChoiceRequest request;
    request.filter = kFilter;
    request.multipleFiles = true;
    const std::optional<FileChoice> choice = m_pFiles->ChooseFile(request);
    if (!choice)
        return;
    for (const QString& path : choice->paths) {
        // A quote would split the path in the script and a line break would end its command.
        if (!CRecalcScript::IsScriptablePath(path)) {
            controls.Messages().Tell(kBadPath);
            // Stops at the first path refused, but the paths added before it stay in the script.
            // Of three files with a bad second one, only the first is added.
            break;
        }
        // Paths are added one at a time, so this also catches a path that occurs twice in the same
        // choice.
        if (m_script.Contains(path)) {
            controls.Messages().Tell(kAlreadyListed);
            break;
        }
        m_script.Add(path);
    }
    ShowList(controls);
}

void CRecalcListForm::DeleteSelected(IDialogControls& controls)
{
    const int row = controls.Value(kListId);
    // Covers a list without a selection as well as a row beyond the script.
    if (row < 0 || row >= m_script.GetCount()) {
        controls.Messages().Tell(kNoSelection);
        return;
    }
    if (!controls.Messages().AskYes(m_script.GetAt(row), kDeleteCaption))
        return;
    m_script.RemoveAt(row);
    ShowList(controls);
}

std::optional<int> CRecalcListForm::Confirm(IDialogControls& controls)
{
    QString error;
    // The hand-over is written first, and its failure keeps the script from being saved. An empty
    // writer skips that step. Both calls report through the same error text, which is then shown
    // while the form yields no result.
    if ((m_writeHandOver && !m_writeHandOver(&error)) || !m_script.Save(m_scriptPath, &error)) {
        controls.Messages().Tell(error);
        return std::nullopt;
    }
    return DialogResult::kOk;
}
