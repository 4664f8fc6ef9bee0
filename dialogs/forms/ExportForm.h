#pragma once
// The name of the data file of an export to other financial software (dialog 456 "导出报表"): the edit 1160
// "请输入导出文件名(TXT)". OK adds ".txt" to a name without a period and refuses an empty name, another
// extension, a name that is not one plain file name, and a file that already exists in the folder.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CExportForm : public CDialogForm
{
public:
    static constexpr int kNameId = 1160;

    explicit CExportForm(ExportFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

    // 0 when `name` is one plain file name, else the string id of the refusal.
    static int NameRefusal(const QString& name);

private:
    ExportFields& m_fields;
};
