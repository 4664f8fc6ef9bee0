#pragma once
// The condition dialog (175 "定义条件"): one or two keyword comparisons joined by AND or OR. The left combos
// 1022 and 1024 list the keywords the table defines (单位名称, 单位编号, 年, 季, 月, 日); choosing one fills the
// right combo (1023, 1026) with its values; the relations (1012, 1025) are "<", "<=", "<>", "=", ">", ">=". The
// check boxes 1006 "并且" and 1007 "或者" act as one choice of none, AND or OR. OK composes the condition:
// a unit name or number is put between double quotes, and such a value must not hold a quote or a line break.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CDefineCondForm : public CDialogForm
{
public:
    static constexpr int kLeft1Id = 1022;
    static constexpr int kRelation1Id = 1012;
    static constexpr int kRight1Id = 1023;
    static constexpr int kLeft2Id = 1024;
    static constexpr int kRelation2Id = 1025;
    static constexpr int kRight2Id = 1026;
    static constexpr int kAndId = 1006;
    static constexpr int kOrId = 1007;

    explicit CDefineCondForm(ConditionFields& fields) : m_fields(fields) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

private:
    void FillRight(IDialogControls& controls, int leftId, int rightId);
    void ShowJoin(IDialogControls& controls);
    // "left relation right", the right quoted for unit names and numbers; nothing when a part is empty or
    // after the refusal of a value that cannot stand between quotes (its box shown).
    std::optional<QString> Comparison(IDialogControls& controls, int leftId, int relationId, int rightId);

    ConditionFields& m_fields;
};
