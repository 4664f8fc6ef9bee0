#pragma once
// The program-wide currency symbol (dialog 392 "设置常用货币符号"): combo 1022 of "￥元", "＄美元", "￡英镑",
// "￠克朗", "／先令".
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CCurrencySymbolForm : public CDialogForm
{
public:
    static constexpr int kChoiceId = 1022;

    explicit CCurrencySymbolForm(CurrencySymbolFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;

private:
    CurrencySymbolFields& m_fields;
};
