#pragma once
// The report of an exchange set to import from other financial software (dialog 30728 "报表导入"): the list
// 1159 "可导入文件(TXT)" of the set's reports, the path 1158 of the chosen one (it follows the choice), the index
// file 1157, and the button 1156 "导入", which checks the index's field definitions and the chosen data file.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CImportForm : public CDialogForm
{
public:
    static constexpr int kIndexFileId = 1157;
    static constexpr int kPathId = 1158;
    static constexpr int kReportsId = 1159;
    static constexpr int kImportId = 1156;

    explicit CImportForm(ImportFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

private:
    QString ChosenPath(IDialogControls& controls) const;
    void Import(IDialogControls& controls);

    ImportFields& m_fields;
};
