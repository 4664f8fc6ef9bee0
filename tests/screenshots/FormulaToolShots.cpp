// The formula tools' pictures: the consolidation wizards' steps, prompts, batch-file list, formula list,
// templates and the pivot.
#include "dialogs/formula/TabHuiZongWizardSheet.h"
#include "dialogs/formula/VHuiZongWizardSheet.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

ConsolidationWizardFields WizardOffers()
{
    ConsolidationWizardFields fields;
    fields.keywordFlags[ConsolidationWizardFields::UnitName] = true;
    fields.keywordFlags[ConsolidationWizardFields::Year] = true;
    fields.unitNames = {QStringLiteral("北京公司"), QStringLiteral("上海公司")};
    fields.years = {QStringLiteral("2005")};
    fields.varAreaKind = 1;
    fields.keyChoiceCount = 3;
    return fields;
}

// The wizard on step `step` (0-based).
template <class Sheet>
QImage WizardStep(int step, const std::function<void(Sheet&)>& fill = {})
{
    ConsolidationWizardFields fields = WizardOffers();
    Sheet sheet(fields, SilentMessages());
    sheet.Start();
    for (int i = 0; i < step; ++i)
        sheet.Next();
    if (fill)
        fill(sheet);
    return DialogPicture(sheet);
}

template <class T>
T* Find(QWidget& root, int id)
{
    return root.findChild<T*>(QStringLiteral("ctl%1").arg(id));
}

} // namespace

ZAQ_SCREENSHOT("wizard-table-consolidation-1.png",
               "表页汇总 step 1: the hint, 汇总到本表的最后一张表页 chosen, the name edit greyed; 取消 上一步(greyed) "
               "下一步 完成 at the right")
{
    return WizardStep<CTabHuiZongWizardSheet>(0);
}

ZAQ_SCREENSHOT("wizard-table-consolidation-2.png",
               "表页汇总 step 2: the group 表页汇总条件 with 单位名称, = and 北京公司 chosen, 并且 或者 加入, and the edit "
               "holding 单位名称=\"北京公司\" AND 年>=2005")
{
    return WizardStep<CTabHuiZongWizardSheet>(1, [](CTabHuiZongWizardSheet& sheet) {
        Find<QComboBox>(sheet, 1198)->setCurrentIndex(0);
        Find<QComboBox>(sheet, 1199)->setCurrentIndex(3);
        Find<QComboBox>(sheet, 1200)->setEditText(QStringLiteral("北京公司"));
        Find<QLineEdit>(sheet, 1203)->setText(QStringLiteral("单位名称=\"北京公司\" AND 年>=2005"));
    });
}

ZAQ_SCREENSHOT("wizard-table-consolidation-3.png",
               "表页汇总 step 3: 按物理位置汇总 and 按关键值汇总，关键值为 with the list of V_A V_B V_C; 下一步 greyed")
{
    return WizardStep<CTabHuiZongWizardSheet>(2, [](CTabHuiZongWizardSheet& sheet) {
        Find<QComboBox>(sheet, 1206)->setCurrentIndex(0);
    });
}

ZAQ_SCREENSHOT("wizard-vararea-consolidation-1.png",
               "可变区汇总 step 1: two hints, the page condition builder with 单位名称 and 年 offered; 上一步 greyed")
{
    return WizardStep<CVHuiZongWizardSheet>(0);
}

ZAQ_SCREENSHOT("wizard-vararea-consolidation-2.png",
               "可变区汇总 step 2: the group 可变区汇总条件 with V_B, > and 100, the edit holding V_B>100; 下一步 greyed")
{
    return WizardStep<CVHuiZongWizardSheet>(1, [](CVHuiZongWizardSheet& sheet) {
        Find<QComboBox>(sheet, 1022)->setCurrentIndex(1);
        Find<QComboBox>(sheet, 1012)->setCurrentIndex(4);
        Find<QComboBox>(sheet, 1023)->setEditText(QStringLiteral("100"));
        Find<QLineEdit>(sheet, 1000)->setText(QStringLiteral("V_B>100"));
    });
}
