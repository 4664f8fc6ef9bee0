#pragma once
// The frequently used batch files (481 "常用批命令"): the list 1002 of the entries' names, "执行" (1) handing
// back the chosen entry's path, "增加" (1191) adding a batch file, "删除" (1192) removing an entry after a
// question, "修改" (1193) changing one in the entry dialog (482), "关闭" (2).
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/ShlEntryForm.h"
#include "dialogs/forms/ShlFileList.h"

#include <functional>

class CCommonShlForm : public CDialogForm
{
public:
    static constexpr int kListId = 1002;
    static constexpr int kAddId = 1191;
    static constexpr int kDeleteId = 1192;
    static constexpr int kModifyId = 1193;

    // Shows the entry dialog over an entry: the entry as changed, nothing after Cancel.
    using EntryEditor = std::function<std::optional<ShlEntryFields>(const ShlEntryFields&)>;

    CCommonShlForm(CShlFileList& list, QString& resultPath, IFileChoiceSeam& files, EntryEditor editEntry)
        : m_list(list), m_resultPath(resultPath), m_files(files), m_editEntry(std::move(editEntry))
    {
    }

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    void Add(IDialogControls& controls);
    void Delete(IDialogControls& controls, int selected);
    void Modify(IDialogControls& controls, int selected);
    // Fills the list again and selects line `line` (-1 for the last).
    void ShowList(IDialogControls& controls, int line);

    CShlFileList& m_list;
    QString& m_resultPath;
    IFileChoiceSeam& m_files;
    EntryEditor m_editEntry;
};
