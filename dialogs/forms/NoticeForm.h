#pragma once
// A notice (dialog 537 "提示"): the caller's text (1000), the box "以后同样情况默认采用这次的选择" (1001) and
// the answers "是" (6) and "否" (7); both keep the box, which the caller uses as the answer of later cases.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CNoticeForm : public CDialogForm
{
public:
    static constexpr int kTextId = 1000;
    static constexpr int kKeepAnswerId = 1001;
    static constexpr int kYesId = 6;
    static constexpr int kNoId = 7;

    explicit CNoticeForm(NoticeFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;

private:
    NoticeFields& m_fields;
};
