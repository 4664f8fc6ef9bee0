// The editing dialogs' pictures: find, and those that follow it.
#include "dialogs/format/FindDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QComboBox>

ZAQ_SCREENSHOT("dialog-find.png",
               "查找: scope 表页 chosen, 可变区 offered; first condition 单位名称 = ABC, 并且 ticked, second "
               "condition 年 >= 2004; buttons 查找, 下一个 (disabled), 取消")
{
    FindFields fields;
    fields.keywords.keywords = {true, true, true, false, true, false};
    fields.keywords.unitNames = {QStringLiteral("ABC"), QStringLiteral("XYZ")};
    fields.keywords.years = {QStringLiteral("2004"), QStringLiteral("2005")};
    fields.varAreaKind = 1;
    fields.varFieldCount = 3;
    // The dialog gets an empty callback for its search, so nothing would be looked up even if a
    // button were pressed.
    CFindDlg dialog(fields, [](const QString&) {}, SilentMessages());
    // Picks an entry by its visible text in the combo named ctl plus the id, which must exist. For
    // a text not in the list findText gives -1, and the combo is left with no choice.
    const auto choose = [&](int id, const QString& text) {
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(id));
        combo->setCurrentIndex(combo->findText(text));
    };
    // Each condition is set as a user would: field, relation, then value. ABC comes from unitNames
    // and 2004 from years above.
    choose(CFindForm::kField1Id, QStringLiteral("单位名称"));
    choose(CFindForm::kRelation1Id, QStringLiteral("="));
    choose(CFindForm::kValue1Id, QStringLiteral("ABC"));
    dialog.Controls().SetValue(CFindForm::kAndId, 1);
    choose(CFindForm::kField2Id, QStringLiteral("年"));
    choose(CFindForm::kRelation2Id, QStringLiteral(">="));
    choose(CFindForm::kValue2Id, QStringLiteral("2004"));
    return DialogPicture(dialog);
}
