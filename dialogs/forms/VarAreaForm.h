#pragma once
// A new variable area (dialog 190 "设置可变区"): the count (edit 1000 with spin 1057) within 1-9998 and the kind
// (radios 1006 "行可变", 1007 "列可变"); a column-variable area holds at most 254 columns (62117). The spin steps
// by one, up without a limit, down stopping at 1.
//
// The size of the variable area (dialog 393 "重新设置可变区", label 1069 "可变区大小:") is the same count with the
// same spin, without the kind.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CVarAreaForm : public CDialogForm
{
public:
    static constexpr int kCountId = 1000;
    static constexpr int kRowsId = 1006;
    static constexpr int kColumnsId = 1007;
    static constexpr int kMaxCount = 9998;
    static constexpr int kMaxColumns = 254;

    explicit CVarAreaForm(VarAreaFields& fields) : m_pFields(&fields), m_count(fields.count) {}
    // The size dialog 393.
    explicit CVarAreaForm(ResetVarAreaFields& fields) : m_pFields(nullptr), m_count(fields.count) {}

    void Exchange(CFieldExchange& exchange) override;
    void OnSpin(IDialogControls& controls, int id, int step) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    VarAreaFields* m_pFields; // null in the size dialog
    int& m_count;
};
