#pragma once
// The data groups of a chart (dialog 228 "定义数据组"): radio 1073 "以一行数据为一组进行比较" (index 0) or 1074
// "以一列数据为一组进行比较" (index 1).
#include "dialogs/forms/DialogForm.h"
#include "model/ChartDialogFields.h"

class CDataGroupForm : public CDialogForm
{
public:
    static constexpr int kRowsId = 1073;
    static constexpr int kColumnsId = 1074;

    explicit CDataGroupForm(DataGroupFields& fields) : m_fields(fields) {}

    void Exchange(CFieldExchange& exchange) override { exchange.Radio({kRowsId, kColumnsId}, m_fields.groupBy); }

private:
    DataGroupFields& m_fields;
};
