#pragma once
// The source and target lists of an exchange of rows, columns or pages (dialog 183 "交换行"): edits 1000 and
// 1004, labels 1069 and 1071 relabelled for columns and pages. On OK both lists are checked and counted
// (columns as letters, rows and pages as numbers); lists of different lengths are refused with 62102.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CSwapForm : public CDialogForm
{
public:
    static constexpr int kSourceId = 1000;
    static constexpr int kTargetId = 1004;
    static constexpr int kSourceLabelId = 1069;
    static constexpr int kTargetLabelId = 1071;

    explicit CSwapForm(SwapFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    SwapFields& m_fields;
};
