#pragma once
// The display offsets of the keywords (dialog 407 "定义关键字偏移"): one spin edit each, -300 to 300, stepping
// by 1, enabled when the report has that keyword: 单位名称 1000, 单位编号 1004, 年 1036, 季 1050, 月 1051, 日 1052,
// 自定义 1053, 日期 1054.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CKeywordOffsetForm : public CDialogForm
{
public:
    static constexpr int kEditIds[KeywordSlot::Count] = {1000, 1004, 1036, 1050, 1051, 1052, 1053, 1054};
    static constexpr int kMin = -300;
    static constexpr int kMax = 300;

    explicit CKeywordOffsetForm(KeywordOffsetFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnSpin(IDialogControls& controls, int id, int step) override;

private:
    KeywordOffsetFields& m_fields;
};
