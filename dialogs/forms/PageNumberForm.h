#pragma once
// Which sheets of a workbook to open (dialog 538 "设置页号"): all of them (radio 1006 "全部打开") or one (1007
// "打开指定的一页"), and the sheet number (edit 1000, digits only): with all sheets it names the sheet that sets
// the report's format. The dialog's OK is button 1236; sheet numbers run from 1 to the number of sheets
// (62745 under the program's caption).
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CPageNumberForm : public CDialogForm
{
public:
    static constexpr int kAllId = 1006;
    static constexpr int kOneId = 1007;
    static constexpr int kSheetId = 1000;
    static constexpr int kOkId = 1236;

    explicit CPageNumberForm(PageNumberFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    PageNumberFields& m_fields;
};
