#pragma once
// Combined cells (dialog 189 "组合单元"): the selected area in A1 notation (disabled edit 1000) and one button
// per operation, each ending the dialog with its number: 1 "整体组合", 1028 "取消组合", 1029 "按行组合",
// 1030 "按列组合", 2 "放弃".
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CCombineCellsForm : public CDialogForm
{
public:
    static constexpr int kAreaId = 1000;

    explicit CCombineCellsForm(const CombineCellsRequest& request) : m_request(request) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

private:
    CombineCellsRequest m_request;
};
