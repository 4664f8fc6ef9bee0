#pragma once
// The data-correspondence dialog (542 "数据对应") without its window: the export folder (1189), the list
// (combo box 1022), the group box (1284) over fifteen rows of a column name (1287 to 1301) and its cell range
// (1001 to 1015), "上一组" (1286) and "下一组" (1285). The work is CDataMapModel's; the form moves the rows
// between it and the controls.
#include "dialogs/forms/DialogForm.h"
#include "services/DataMapModel.h"

class CDataMapForm : public CDialogForm
{
public:
    static constexpr int kExportFolderId = 1189;
    static constexpr int kListId = 1022;
    static constexpr int kGroupBoxId = 1284;
    static constexpr int kFirstNameId = 1287;
    static constexpr int kFirstRangeId = 1001;
    static constexpr int kPreviousGroupId = 1286;
    static constexpr int kNextGroupId = 1285;
    static constexpr int kNoListText = 62316;  // "请选择一个文件!"
    static constexpr int kSaveFailedText = 62629; // "保存文件失败！"

    // `table`: the report (not owned); `configDir` empty: the program's configuration directory.
    explicit CDataMapForm(CTable* table, const QString& configDir = QString());

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;
    // The dialog ended without OK.
    void Cancel() { m_model.Cancel(); }

    const CDataMapModel& Model() const { return m_model; }

private:
    void ShowGroup(IDialogControls& controls);
    void UpdateGroupButtons(IDialogControls& controls);
    QStringList ShownRanges(IDialogControls& controls) const;

    CTable* m_pTable;
    CDataMapModel m_model;
    int m_nShownRows = 0;
};
