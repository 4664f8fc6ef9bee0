#pragma once
// The formula list (205 "公式列表"): the cell (radio 1006), audit (1007) or rounding-balance (1008) formulas of
// a report in list 1002, one a line; "导出" (1029) writes them to a text or batch-command file, "导入" (1028)
// reads cell formulas from a batch-command file while the report is in format state.
#include "dialogs/forms/DialogForm.h"
#include "document/CalcDialogFields.h"

#include <QStringList>

class IFileChoiceSeam;

class CFormulaListForm : public CDialogForm
{
public:
    static constexpr int kListId = 1002;
    static constexpr int kCellFormulasId = 1006;
    static constexpr int kAuditFormulasId = 1007;
    static constexpr int kRoundingFormulasId = 1008;
    static constexpr int kImportId = 1028;
    static constexpr int kExportId = 1029;

    CFormulaListForm(const FormulaListRequest& request, IFileChoiceSeam& files) : m_request(request), m_files(files) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

    int Kind() const { return m_nKind; }

private:
    void Fill(IDialogControls& controls, int kind);
    void Export(IDialogControls& controls);
    void Import(IDialogControls& controls);

    const FormulaListRequest& m_request;
    IFileChoiceSeam& m_files;
    int m_nKind = 0;
    QStringList m_lines; // every line of the kind's text, also those the list does not show
};
