#pragma once
// Keywords to remove (dialog 419 "取消关键字"): the check boxes 单位名称 1001, 单位编号 1076, 年 1077, 季 1078, 月
// 1112, 日 1113, 自定义 1079 and 日期 1080, each enabled when the report has that keyword.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CCancelKeywordForm : public CDialogForm
{
public:
    static constexpr int kCheckIds[KeywordSlot::Count] = {1001, 1076, 1077, 1078, 1112, 1113, 1079, 1080};

    explicit CCancelKeywordForm(CancelKeywordFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;

private:
    CancelKeywordFields& m_fields;
};
