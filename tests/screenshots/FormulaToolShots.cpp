// The formula tools' pictures: the consolidation wizards' steps, prompts, batch-file list, formula list,
// templates and the pivot.
#include "dialogs/formula/CommonShlDlg.h"
#include "dialogs/formula/FormulaListDlg.h"
#include "dialogs/formula/InputPromptDlg.h"
#include "dialogs/formula/ModelSheet.h"
#include "dialogs/formula/MultiAreaPivotDlg.h"
#include "dialogs/formula/PivotDlg.h"
#include "dialogs/formula/TabHuiZongWizardSheet.h"
#include "dialogs/formula/TemplateDlgs.h"
#include "dialogs/formula/VHuiZongWizardSheet.h"
#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/TemplateCatalogue.h"
#include "model/ConfigProfile.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Built afresh for each call, so no picture can inherit what another wizard changed. Only the two
// keyword flags set here are turned on by this function; unitNames and years supply the matching
// values.
ConsolidationWizardFields WizardOffers()
{
    ConsolidationWizardFields fields;
    fields.keywordFlags[ConsolidationWizardFields::UnitName] = true;
    fields.keywordFlags[ConsolidationWizardFields::Year] = true;
    fields.unitNames = {QStringLiteral("北京公司"), QStringLiteral("上海公司")};
    fields.years = {QStringLiteral("2005")};
    fields.varAreaKind = 1;
    // Three choices are what the step 3 caption lists as V_A, V_B and V_C, so entry 0 there is
    // V_A.
    fields.keyChoiceCount = 3;
    return fields;
}

// The wizard on step `step` (0-based).
template <class Sheet>
QImage WizardStep(int step, const std::function<void(Sheet&)>& fill = {})
{
    // Declared before the sheet, so the fields are destroyed after it and stay valid for the
    // sheet's whole life.
    ConsolidationWizardFields fields = WizardOffers();
    Sheet sheet(fields, SilentMessages());
    sheet.Start();
    // Runs after Start, one Next per step: step 0 stays on the first page and step 2 moves on
    // twice.
    for (int i = 0; i < step; ++i)
        sheet.Next();
    // An empty std::function tests false, so the default argument leaves the page as the wizard
    // opened it. A given fill runs after the last Next, so no later page change can disturb what
    // it sets.
    if (fill)
        fill(sheet);
    return DialogPicture(sheet);
}

// Control ids become object names: id 1198 is looked up as "ctl1198", at any depth under root.
// Both the name and the widget class must match, because findChild returns null otherwise and the
// callers dereference the result without a check.
template <class T>
T* Find(QWidget& root, int id)
{
    return root.findChild<T*>(QStringLiteral("ctl%1").arg(id));
}

} // namespace

// The second argument describes what the picture has to show and the body returns the image. When
// a body changes, its caption must change with it.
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
    // The lambda sets the widgets directly instead of pressing 加入, so the combo boxes and the
    // condition edit are filled independently and have to be kept in agreement by hand.
    return WizardStep<CTabHuiZongWizardSheet>(1, [](CTabHuiZongWizardSheet& sheet) {
        Find<QComboBox>(sheet, 1198)->setCurrentIndex(0);
        Find<QComboBox>(sheet, 1199)->setCurrentIndex(3);
        // setEditText puts the text in the box without choosing a list entry, and it has an effect
        // only on an editable combo box.
        Find<QComboBox>(sheet, 1200)->setEditText(QStringLiteral("北京公司"));
        Find<QLineEdit>(sheet, 1203)->setText(QStringLiteral("单位名称=\"北京公司\" AND 年>=2005"));
    });
}

ZAQ_SCREENSHOT("wizard-table-consolidation-3.png",
               "表页汇总 step 3: 按物理位置汇总 and 按关键值汇总，关键值为 with the list of V_A V_B V_C; 下一步 greyed")
{
    // Step 2 is the third page, reached by two Next calls; the key list exists to be set once the
    // sheet is there.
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
        // Entry 1 is the caption's V_B and entry 4 of the next box its >. Together with the typed
        // 100 they spell the same V_B>100 that is written into the edit below.
        Find<QComboBox>(sheet, 1022)->setCurrentIndex(1);
        Find<QComboBox>(sheet, 1012)->setCurrentIndex(4);
        Find<QComboBox>(sheet, 1023)->setEditText(QStringLiteral("100"));
        Find<QLineEdit>(sheet, 1000)->setText(QStringLiteral("V_B>100"));
    });
}

ZAQ_SCREENSHOT("dialog-input-number.png", "数量: the prompt 请输入一个数：, the edit holding 2.5, 确认 and 取消")
{
    static const PromptRequest request{QStringLiteral("数量"), true};
    // The dialog is given this string for its answer. Being static, it outlives the dialog, and
    // nothing here accepts the prompt.
    static QString entry;
    CInputPromptDlg dialog(request, entry, SilentMessages());
    Find<QLineEdit>(dialog, 1000)->setText(QStringLiteral("2.5"));
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-input-string.png", "Tarvik软件 (no title): the prompt 请输入一串字符：, an empty edit, 确认 and 取消")
{
    // False asks for a string where the number prompt passes true, and the empty title gives the
    // untitled case.
    static const PromptRequest request{QString(), false};
    static QString entry;
    CInputPromptDlg dialog(request, entry, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-common-shl.png",
               "常用批命令: the list 月报, 日报, 年报 with 月报 selected; 执行 增加 删除 修改 and 关闭 at the right")
{
    // The profile lives in a temporary folder, so the list starts without entries from a real
    // configuration. The folder is declared first and therefore removed last, after the dialog,
    // list and profile are gone.
    QTemporaryDir dir;
    CConfigProfile profile(dir.filePath(QStringLiteral("zaqSystem.config")));
    CShlFileList list(profile);
    // The path is derived from the name: 月报 becomes /d/jobs/月报.shl. The caption names the entries
    // in this order, with the first one selected.
    for (const QString& name : {QStringLiteral("月报"), QStringLiteral("日报"), QStringLiteral("年报")})
        list.Add(name, QStringLiteral("/d/jobs/%1.shl").arg(name));
    CNoFileChoices files;
    QString path;
    CCommonShlDlg dialog(list, path, files, {}, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-shl-entry.png", "修改设置: 设置名称 月报, 批命令文件为 /d/jobs/月报.shl; 确定 取消 浏览")
{
    ShlEntryFields fields{QStringLiteral("月报"), QStringLiteral("/d/jobs/月报.shl"), {}};
    CNoFileChoices files;
    CShlEntryDlg dialog(fields, files, SilentMessages());
    return DialogPicture(dialog);
}

namespace {
// A fixed formula source: kind 0 yields three lines, every other kind an empty text, and the
// result is 1 in both cases. Importing does nothing, so the sample cannot change between pictures.
class CSampleFormulas : public IFormulaListSource
{
public:
    int GetFormulaListText(short kind, QString& text) const override
    {
        // The caller's text is replaced, not appended to, and each formula ends with \r\n,
        // including the last.
        text = kind == 0 ? QStringLiteral("B5=A5*2\r\nC1:C9=PTOTAL(B1:B9)\r\nD3=\"合计\"\r\n") : QString();
        return 1;
    }
    void ImportFormulas(const QString&) override {}
};
} // namespace

ZAQ_SCREENSHOT("dialog-formula-list.png",
               "公式列表: 单元公式 chosen, three formula lines B5=A5*2, C1:C9=PTOTAL(B1:B9), D3=\"合计\"; 导出 导入 关   闭")
{
    // Static because the static request below stores its address. With a local source, a second
    // run would find the request still pointing at an object that is gone.
    static CSampleFormulas source;
    static const FormulaListRequest request{&source, true};
    CNoFileChoices files;
    CFormulaListDlg dialog(request, files, SilentMessages());
    return DialogPicture(dialog);
}

namespace {
// Writes a two-industry catalogue and returns its path. The caller owns dir and must keep it alive
// while the path is in use, since QTemporaryDir deletes its folder when destroyed.
QString SampleCatalogue(QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("ZH-CN/zaqmodel.cfg"));
    // Template names and paths are parallel lists: the first name, 资产负债表, belongs to the first
    // path, and so on, so both need the same length. 零售 has none and covers the empty industry.
    // The .rep paths are only recorded; no report is created here.
    std::vector<CIndustryRecord> records = {
        {QStringLiteral("工业"), {QStringLiteral("资产负债表"), QStringLiteral("利润表")},
         {dir.filePath(QStringLiteral("ZH-CN/资产负债表.rep")), dir.filePath(QStringLiteral("ZH-CN/利润表.rep"))}},
        {QStringLiteral("零售"), {}, {}}};
    SaveCatalogueFile(path, records);
    return path;
}
} // namespace

ZAQ_SCREENSHOT("dialog-report-template.png",
               "报表模板: 您所在的行业： 工业, 财务报表名： 资产负债表; 确认 and 取消")
{
    QTemporaryDir dir;
    QString result;
    // The catalogue is written while the arguments are evaluated, so it is on disk before the
    // dialog's constructor runs.
    CReportTemplateDlg dialog(SampleCatalogue(dir), result, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-industry-name.png", "定义模板: the label 行业名称 beside the edit holding 商业; 确定 取消")
{
    IndustryNameFields fields{QStringLiteral("商业"), QStringLiteral("行业名称"), {}};
    CIndustryNameDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-template-entry.png", "模板: 模板名称 月报, 模板路径 月报.rep with 浏览; 确定 取消")
{
    TemplateEntryFields fields{QStringLiteral("月报"), QStringLiteral("月报.rep")};
    CNoFileChoices files;
    CTemplateEntryDlg dialog(fields, files, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("wizard-custom-template-1.png",
               "自定义模板 page 1: the blue side picture, 行业名称: the list 工业, 零售 with 工业 selected; 增加 删除 修改; "
               "下一步 the only wizard button enabled, 应用 greyed at the right")
{
    // Folder and state are static to this body alone; the page 2 picture has its own pair, so
    // neither depends on which is taken first.
    static QTemporaryDir dir;
    static CModelWizardState state;
    // Set before the sheet is built, so the path is already there when the sheet first looks at
    // the state.
    state.cataloguePath = SampleCatalogue(dir);
    CNoFileChoices files;
    CModelSheet sheet(state, files, SilentMessages());
    return DialogPicture(sheet);
}

ZAQ_SCREENSHOT("wizard-custom-template-2.png",
               "自定义模板 page 2: 行业名称: 工业, the templates 资产负债表 and 利润表, 路径: the first one's path; 上一步 "
               "and 完成 enabled, 下一步 greyed")
{
    static QTemporaryDir dir;
    static CModelWizardState state;
    state.cataloguePath = SampleCatalogue(dir);
    CNoFileChoices files;
    CModelSheet sheet(state, files, SilentMessages());
    sheet.Start();
    // One step from the first page, where 工业 is selected, leads to the page listing that
    // industry's two templates.
    sheet.Next();
    return DialogPicture(sheet);
}

ZAQ_SCREENSHOT("dialog-multi-area-pivot.png",
               "多区域透视: the areas A1:C3,E5 and the titles 北京,上海,天津 under their hints; 确定 取消")
{
    MultiAreaPivotFields fields{QStringLiteral("A1:C3,E5"), QStringLiteral("北京,上海,天津")};
    CMultiAreaPivotDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

namespace {
// Computes every value from its position, so the picture is the same on each run without needing a
// report.
class CSamplePivot : public IPivotSource
{
public:
    quint32 PageCount() const override { return 12; }
    quint32 CurrentPage() const override { return 1; }
    std::vector<int> KeywordKinds() const override { return {0, 2, 4}; }
    QString CustomKeywordName() const override { return {}; }
    Cell ReadCell(int row, int column, quint32 page) const override
    {
        // Row 0, column 0 on page 1 gives 100 + 0 + 1, shown as 101.00; row 1, column 1 on page 12
        // gives 222.00. Values can repeat: column 0 on page 11 and column 1 on page 1 of row 0 are
        // both 111.00. The flag is true for numbers and false for the unit names below.
        return {QString::number((row + 1) * 100 + column * 10 + page, 'f', 2), true};
    }
    Cell ReadKeyword(int kind, quint32 page) const override
    {
        // Odd pages belong to 北京公司 and even ones to 上海公司, so page 1 and page 12 differ.
        if (kind == 0)
            return {page % 2 ? QStringLiteral("北京公司") : QStringLiteral("上海公司"), false};
        // Kind 2 is always 2005 and other kinds give the page number, so the month column runs
        // from 1 to 12.
        return {QString::number(kind == 2 ? 2005 : int(page)), true};
    }
};
} // namespace

ZAQ_SCREENSHOT("dialog-pivot.png",
               "透视: 从下表可以观察到后续页的数据： over a grid of 第1页..第12页 rows, the columns 北京 上海 A2 B2 with "
               "two-decimal numbers, then 单位名称 年 月; the title row and the label column shaded; 保存 and 确定")
{
    CNoFileChoices files;
    CPivotDlg dialog(files, SilentMessages());
    // The source is a temporary that dies at the end of this statement, so Show has to read all it
    // needs before returning. The area spans rows 0 to 1 and columns 0 to 1, four cells; with two
    // titles given, the other two columns are headed A2 and B2.
    dialog.Show(CSamplePivot(), {PivotArea{0, 0, 1, 1}}, {QStringLiteral("北京"), QStringLiteral("上海")});
    dialog.resize(640, 330);
    return DialogPicture(dialog);
}
