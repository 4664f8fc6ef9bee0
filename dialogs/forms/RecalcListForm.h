#pragma once
// The reports a scheduled task recalculates ("重算报表列表"): list 1002 of report paths, "增加" (1016) asks the
// file dialog for reports, "删除" (1004) removes the selected one after a question, OK writes the login
// hand-over and the script, Cancel writes nothing.
#include "command/RecalcScript.h"
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/FileChoiceSeam.h"

#include <functional>

class CRecalcListForm : public CDialogForm
{
public:
    static constexpr int kListId = 1002;
    static constexpr int kAddId = 1016;
    static constexpr int kDeleteId = 1004;

    static const QString kFilter;
    static const QString kAlreadyListed;
    static const QString kBadPath;
    static const QString kNoSelection;
    static const QString kDeleteCaption;

    // Writes the task's login hand-over before the script is saved; false stops the saving.
    using HandOverWriter = std::function<bool(QString* error)>;

    CRecalcListForm(QString scriptPath, IFileChoiceSeam* files, HandOverWriter writeHandOver = {});

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;
    // The Delete key.
    void DeleteSelected(IDialogControls& controls);

    const CRecalcScript& Script() const { return m_script; }

private:
    void Add(IDialogControls& controls);
    void ShowList(IDialogControls& controls) const;

    QString m_scriptPath;
    IFileChoiceSeam* m_pFiles;
    HandOverWriter m_writeHandOver;
    CRecalcScript m_script;
};
