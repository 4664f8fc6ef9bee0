#pragma once
// Which keyword to place (dialog 149 "设置关键字"): the radios 1006-1011 (单位名称, 单位编号, 年, 季, 月, 日),
// 1093 "自定义关键字" and 1094 "日期"; for the custom keyword its name (combo 1281, with suggestions) and type
// (combo 1282, "数值型(1-30000)" or "字符型"), offered only while it is chosen. OK refuses a custom name that
// is empty, longer than 29 characters, holds a character the command language reserves or is a built-in
// keyword's name.
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CSetKeywordForm : public CDialogForm
{
public:
    static constexpr int kFirstRadioId = 1006; // 1006-1011: the six built-in keywords
    static constexpr int kCustomId = 1093;
    static constexpr int kDateId = 1094;
    static constexpr int kNameId = 1281;
    static constexpr int kTypeId = 1282;
    static constexpr int kMaxNameLength = 29;

    explicit CSetKeywordForm(SetKeywordFields& fields) : m_fields(fields) {}

    static QList<int> RadioIds();

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;
    void OnControl(IDialogControls& controls, int id, ControlEvent event) override;
    std::optional<int> Confirm(IDialogControls& controls) override;

    // The refusal of a custom keyword name, nothing when it is fine.
    static std::optional<QString> NameRefusal(const QString& name);

private:
    void ShowCustom(IDialogControls& controls);

    SetKeywordFields& m_fields;
};
