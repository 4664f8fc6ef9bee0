#pragma once
// The find dialog (369 "查找"): finds table pages, or rows or columns of the variable area, by one condition
// or two joined by AND or OR. It composes a FIND or GFIND command and hands it to the runner; "下一个" (1028)
// hands it "CONTINUE". The scope radios 1006 "表页" and 1007 "可变区" choose the fields: the page keywords
// (and the custom keyword's name) or "V_" and the variable area's column letters or row numbers. The
// conjunction check boxes 1008 "并且" and 1009 "或者" act as one choice of none, AND or OR. The field combos
// are editable; a value of 单位名称, 单位编号 or a text custom keyword goes between quotes.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

#include <functional>

class CFindForm : public CDialogForm
{
public:
    static constexpr int kPagesId = 1006;
    static constexpr int kVarAreaId = 1007;
    static constexpr int kAndId = 1008;
    static constexpr int kOrId = 1009;
    static constexpr int kField1Id = 1022;
    static constexpr int kRelation1Id = 1012;
    static constexpr int kValue1Id = 1025;
    static constexpr int kField2Id = 1023;
    static constexpr int kRelation2Id = 1024;
    static constexpr int kValue2Id = 1026;
    static constexpr int kNextId = 1028;

    using Runner = std::function<void(const QString& command)>;

    CFindForm(const FindFields& fields, Runner run) : m_fields(fields), m_run(std::move(run)) {}

    void Init(IDialogControls& controls) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    // "查找": composes and runs the command; the dialog stays open.
    std::optional<int> Confirm(IDialogControls& controls) override;

    // The command of the conditions in the controls, nothing when a condition is incomplete or refused.
    std::optional<QString> Command(IDialogControls& controls);

private:
    QStringList FieldItems() const;
    QStringList ValueItems(const QString& field) const;
    bool IsQuoted(const QString& field) const;
    void ShowFields(IDialogControls& controls);
    void ShowJoin(IDialogControls& controls);

    FindFields m_fields;
    Runner m_run;
    int m_scope = 0; // 0 table pages, 1 variable area
    int m_join = -1; // -1 none, 0 AND, 1 OR
};
