// The formula dialogs' pictures: define formula, the function wizard on each category, every argument dialog,
// the audit and rounding-balance formulas.
#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/formula/AuditFormulaDlg.h"
#include "dialogs/formula/CondExprWizardDlg.h"
#include "dialogs/formula/SqlWizardDlg.h"
#include "dialogs/formula/TableFieldTreeCtrl.h"
#include "dialogs/formula/DefineFormulaDlg.h"
#include "dialogs/formula/FilterCondDlg.h"
#include "dialogs/formula/FuncWizardDlg.h"
#include "dialogs/formula/RelationCondDlg.h"
#include "dialogs/formula/RoundBalanceDlg.h"
#include "tests/fakes/FakeErpDictionary.h"
#include "tests/fakes/FakeFunctionProvider.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Shared by the dialogs with a file button, which keep a reference; a static instance outlives
// them.
CNoFileChoices& NoFiles()
{
    static CNoFileChoices files;
    return files;
}

// The services of the pictures: no servers, the ledger dictionary, no files; the login holds 001 and 002 of 2024.
const FormulaDialogServices& ShotServices()
{
    static CFakeFunctionProvider noServers;
    static CFakeErpDictionary dictionary = CFakeErpDictionary::Ledger();
    // The lambda runs once, on the first call. The two fakes above are static too, because the
    // struct stores their addresses and is itself handed out by reference for the rest of the run.
    static const FormulaDialogServices services = [] {
        FormulaDialogServices shot;
        shot.provider = &noServers;
        shot.dictionary = &dictionary;
        shot.files = &NoFiles();
        shot.accountSetNumber = [] { return QStringLiteral("001"); };
        shot.accountSets = [] {
            // 001 comes first here, while the INDBSQL dialog lists 002 before it, so the order on
            // screen is not the order of this list.
            return std::vector<LoginAccountSet>{{QStringLiteral("001"), 2024}, {QStringLiteral("002"), 2024}};
        };
        return shot;
    }();
    return services;
}

// One server offering three functions. Names and captions are parallel lists that the wizard
// joins, as in QM(期末余额), so both need the same length. The last string becomes the title above the
// lists.
CFakeFunctionProvider& LedgerProvider()
{
    static CFakeFunctionProvider provider = [] {
        CFakeFunctionProvider fake;
        fake.m_servers = {{{QStringLiteral("Tarvik账务函数"), 0, 3, 1},
                           {QStringLiteral("QM"), QStringLiteral("QC"), QStringLiteral("FS")},
                           {QStringLiteral("期末余额"), QStringLiteral("期初余额"), QStringLiteral("发生额")},
                           QStringLiteral("Tarvik账务函数：总账的余额与发生额")}};
        return fake;
    }();
    return provider;
}

// The wizard with category `category` of list 1002 chosen, as the user would click it.
QImage WizardOn(IFunctionProvider* provider, int category, const char* function = nullptr)
{
    FunctionCallFields fields;
    // Only the provider is set, as the wizard's first page is all that is drawn. The provider may
    // be null, which the picture of the unavailable service relies on.
    FormulaDialogServices services;
    services.provider = provider;
    CFuncWizardDlg dialog(fields, services, SilentMessages());
    // Restart fills the category list, so it has to come before a row is chosen.
    dialog.Restart();
    auto* categories = dialog.findChild<QListWidget*>(QStringLiteral("ctl1002"));
    // Choosing the row makes the wizard load the functions of that category. The lookup below must
    // therefore come after it. On an empty list the call changes nothing.
    categories->setCurrentRow(category);
    if (function) {
        auto* functions = dialog.findChild<QListWidget*>(QStringLiteral("ctl1003"));
        // The whole name must match. If the function is not listed, the selection stays as it was
        // and the picture is still drawn.
        const QList<QListWidgetItem*> found = functions->findItems(QString::fromUtf8(function), Qt::MatchExactly);
        if (!found.isEmpty())
            functions->setCurrentItem(found.front());
    }
    return DialogPicture(dialog);
}

// The argument dialog `dialogId` of a wizard whose fields `fill` sets.
QImage ArgumentDialog(int dialogId, const std::function<void(FunctionCallFields&)>& fill = {})
{
    // The fields are filled before the wizard is built on them, and Restart then brings them into
    // the controls. Without a filler the dialog shows its empty state.
    FunctionCallFields fields;
    if (fill)
        fill(fields);
    CFuncWizardDlg wizard(fields, ShotServices(), SilentMessages());
    // The wizard holds the argument dialogs and looks them up by id. The id must belong to a
    // dialog derived from CFormDialog, as the cast gives null otherwise. The pointer is used only
    // while the wizard is alive.
    auto* dialog = qobject_cast<CFormDialog*>(wizard.ArgumentDialog(dialogId));
    dialog->Restart();
    return DialogPicture(*dialog);
}
} // namespace

ZAQ_SCREENSHOT("dialog-define-formula.png",
               "定义公式: area A1:B5, \"=\", the formula A1+B1 For X>0, buttons 函数向导... 筛选条件... 关联条件... 确认 取消")
{
    CellFormulaFields fields;
    fields.formula = QStringLiteral("A1+B1 For X>0");
    // Left, top, right, bottom, counted from 0: column 1 and row 4 make the lower corner B5.
    fields.area = {0, 0, 1, 4};
    CDefineFormulaDlg dialog(fields, ShotServices(), SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-filter-condition.png", "筛选条件: 请输入筛选条件： with X>0, buttons 确认 上一步 取消")
{
    // The dialog edits this string in place, so it is a named variable that outlives the dialog.
    QString condition = QStringLiteral("X>0");
    CFilterCondDlg dialog(condition, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-relation-condition.png",
               "关联条件: 当前关键值 年, 关联表文件 /d/b.rep with its ... button, 关联关键值 年; 确认 上一步 取消")
{
    // Current key, file of the related report, related key, in that order.
    RelationCondFields fields{QStringLiteral("年"), QStringLiteral("/d/b.rep"), QStringLiteral("年")};
    CRelationCondDlg dialog(fields, NoFiles(), SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-function-wizard-statistics.png",
               "函数向导 without servers: nine categories, 统计函数 chosen, PTOTAL ... STD listed, title ZAQ统计函数, "
               "buttons 上一步 (grey) 下一步 取消")
{
    CFakeFunctionProvider noServers;
    // Without servers the built-in categories start at 0, so 0 is 统计函数 and 8 the last of the nine.
    return WizardOn(&noServers, 0);
}

ZAQ_SCREENSHOT("dialog-function-wizard-mathematics.png",
               "函数向导 on 数学函数 with PAI chosen: SIN ... PAI, title ZAQ数学函数, the next button reads 完成")
{
    CFakeFunctionProvider noServers;
    // PAI takes no argument, so there is no second page to go to and the button offers to finish.
    return WizardOn(&noServers, 1, "PAI");
}

ZAQ_SCREENSHOT("dialog-function-wizard-table-helpers.png",
               "函数向导 on 表操作辅助函数: MRECNO, title ZAQ表操作辅助函数, the next button reads 完成")
{
    CFakeFunctionProvider noServers;
    return WizardOn(&noServers, 2);
}

ZAQ_SCREENSHOT("dialog-function-wizard-dates.png",
               "函数向导 on 日期时间函数: DAY MONTH YEAR SECOND MINUTE HOUR SEASON, the next button reads 完成")
{
    CFakeFunctionProvider noServers;
    return WizardOn(&noServers, 3);
}

ZAQ_SCREENSHOT("dialog-function-wizard-conditional.png", "函数向导 on 条件取值函数: IFF, title ZAQ条件取值函数")
{
    CFakeFunctionProvider noServers;
    return WizardOn(&noServers, 4);
}

ZAQ_SCREENSHOT("dialog-function-wizard-database.png",
               "函数向导 on 读取数据库数据函数: INDB INDBSQL GETRECORD, title ZAQ读取数据库数据函数")
{
    CFakeFunctionProvider noServers;
    return WizardOn(&noServers, 5);
}

ZAQ_SCREENSHOT("dialog-function-wizard-pointers.png",
               "函数向导 on 指针状态类函数: MNUMBER SNUMBER, the next button reads 完成")
{
    CFakeFunctionProvider noServers;
    return WizardOn(&noServers, 6);
}

ZAQ_SCREENSHOT("dialog-function-wizard-text.png",
               "函数向导 on 字符处理函数: LEN STR TRIM UPPER VAL LOWER SUBSTR, title ZAQ字符处理函数")
{
    CFakeFunctionProvider noServers;
    return WizardOn(&noServers, 7);
}

ZAQ_SCREENSHOT("dialog-function-wizard-system.png", "函数向导 on ZAQ系统函数: DWMC, title ZAQ系统函数-单位名称")
{
    CFakeFunctionProvider noServers;
    return WizardOn(&noServers, 8);
}

ZAQ_SCREENSHOT("dialog-function-wizard-server.png",
               "函数向导 with one server: Tarvik账务函数 first and chosen, QM(期末余额) QC(期初余额) FS(发生额), "
               "its description as the title")
{
    // A server comes before the built-in categories, so index 0 is now the server and 统计函数 would
    // be 1.
    return WizardOn(&LedgerProvider(), 0);
}

ZAQ_SCREENSHOT("dialog-function-wizard-unavailable.png",
               "函数向导 whose provider fails: both lists empty (a box 不能初始化应用服务 was shown)")
{
    // With no provider at all both lists stay empty. The message box goes to the silent seam, so
    // the picture is not held up.
    return WizardOn(nullptr, 0);
}

ZAQ_SCREENSHOT("dialog-stat-fixed-area.png",
               "固定区统计函数 for PAVG: 函数格式:PAVG(<区域>[,<区域筛选条件>]), its description, 固定区区域 C1:C12, "
               "筛选表达式 empty; 确认 上一步 取消")
{
    return ArgumentDialog(212, [](FunctionCallFields& fields) {
        // The filter comes first and the area second, the reverse of the order in the formula's
        // format. The fixed-area dialog uses slot 2, and the closing number equals the slot in all
        // three statistics pictures.
        fields.statistics[2] = {QString(), QStringLiteral("C1:C12"), 2};
    });
}

ZAQ_SCREENSHOT("dialog-stat-variable-area.png",
               "可变区统计函数 for GTOTAL: its format and description, 可变区字段单元 V_A1:V_B5, 筛选表达式 V_A1>0")
{
    return ArgumentDialog(213, [](FunctionCallFields& fields) {
        // Slot 1 belongs to the variable-area dialog; here the filter V_A1>0 is filled in as well.
        fields.statistics[1] = {QStringLiteral("V_A1>0"), QStringLiteral("V_A1:V_B5"), 1};
    });
}

ZAQ_SCREENSHOT("dialog-stat-solid-area.png",
               "立体区域统计函数 for COUNT: 函数格式:COUNT(<区域>[,<页面筛选条件>]), 区域 A1:B5, 筛选表达式 年=2000")
{
    return ArgumentDialog(214, [](FunctionCallFields& fields) {
        // Slot 3 belongs to the solid-area dialog, whose filter selects pages and not rows.
        fields.statistics[3] = {QStringLiteral("年=2000"), QStringLiteral("A1:B5"), 3};
    });
}

ZAQ_SCREENSHOT("dialog-other-page.png",
               "本表他页取数函数 (held by the wizard, never shown by it): 函数格式：SELECT(<区域>,<页面筛选条件>), "
               "empty 区域 and 页面筛选条件; 确认 上一步 取消")
{
    // No filler is passed, so both edits stay empty.
    return ArgumentDialog(219);
}

ZAQ_SCREENSHOT("dialog-cond-value.png",
               "条件取值函数: 函数格式：IFF(<逻辑表达式>,<条件真值>,<条件假值>), A1>0, 1 and 0 in the three edits")
{
    return ArgumentDialog(221, [](FunctionCallFields& fields) {
        // Condition, value if true, value if false, in the order of IFF's own arguments.
        fields.condValue = {QStringLiteral("A1>0"), QStringLiteral("1"), QStringLiteral("0")};
    });
}

ZAQ_SCREENSHOT("dialog-round-argument.png", "数学函数——ROUND: 数值表达式 A1, 小数位数 2")
{
    return ArgumentDialog(347, [](FunctionCallFields& fields) {
        fields.round = {QStringLiteral("A1"), QStringLiteral("2")};
    });
}

ZAQ_SCREENSHOT("dialog-substr-argument.png", "取子串函数：: 字符串表达式 abc, 起始位置 2, 长度 empty")
{
    return ArgumentDialog(400, [](FunctionCallFields& fields) {
        // The empty last member leaves the length open.
        fields.substr = {QStringLiteral("abc"), QStringLiteral("2"), QString()};
    });
}

// Writes a whole picture for a dialog whose argument stays empty, so it passes no filler. A dialog
// that needs values has to be spelled out as its own block. The expansion ends in a function body,
// so the uses below take no semicolon.
#define ZAQ_FUNC_ARG_SHOT(id, file, what)                                                                           \
    ZAQ_SCREENSHOT(file, what) { return ArgumentDialog(id); }

ZAQ_FUNC_ARG_SHOT(331, "dialog-arg-331-len.png", "字符串长度函数: 函数格式:LEN(<字符串>), an empty 参数, 完成 上一步 取消")
ZAQ_FUNC_ARG_SHOT(332, "dialog-arg-332-str.png", "数值转换成字符函数: 函数格式:STR(<数值表达式>), an empty 参数")
ZAQ_FUNC_ARG_SHOT(333, "dialog-arg-333-trim.png", "去空格函数: 函数格式:TRIM(<字符串>)")
ZAQ_FUNC_ARG_SHOT(334, "dialog-arg-334-upper.png", "字符串转换成大写函数: 函数格式:UPPER(<字符串>)")
ZAQ_FUNC_ARG_SHOT(335, "dialog-arg-335-val.png", "字符串转换成数值函数: 函数格式:VAL(<字符串>)")
ZAQ_FUNC_ARG_SHOT(336, "dialog-arg-336-sin.png", "数学函数---SIN: 函数格式:SIN(<数值表达式>), 函数说明:求正弦值")
ZAQ_FUNC_ARG_SHOT(337, "dialog-arg-337-cos.png", "数学函数——COS: 函数格式:COS(<数值表达式>)")
ZAQ_FUNC_ARG_SHOT(338, "dialog-arg-338-tan.png", "数学函数——TAN: 函数格式:TAN(<数值表达式>)")
ZAQ_FUNC_ARG_SHOT(339, "dialog-arg-339-ctan.png", "数学函数——CTAN: 函数格式:CTAN(<数值表达式>)")
ZAQ_FUNC_ARG_SHOT(340, "dialog-arg-340-abs.png", "数学函数——ABS: 函数格式:ABS(<数值表达式>)")
ZAQ_FUNC_ARG_SHOT(341, "dialog-arg-341-int.png", "数学函数——INT: 函数格式:INT(<数值表达式>)")
ZAQ_FUNC_ARG_SHOT(342, "dialog-arg-342-sqr.png", "数学函数——SQR: 函数格式:SQR(<数值表达式>)")
ZAQ_FUNC_ARG_SHOT(343, "dialog-arg-343-ln.png", "数学函数——LN: 函数格式:LN(<数值表达式>)")
ZAQ_FUNC_ARG_SHOT(344, "dialog-arg-344-log.png", "数学函数——LOG: 函数格式:LOG(<数值表达式>), its edit is 1004")
ZAQ_FUNC_ARG_SHOT(345, "dialog-arg-345-exp.png", "数学函数——EXP: 函数格式:EXP(<数值表达式>)")
ZAQ_FUNC_ARG_SHOT(401, "dialog-arg-401-lower.png", "转换为小写字母: 函数格式:LOWER(<字符串>)")

ZAQ_SCREENSHOT("dialog-arg-543-unit-name.png", "单位名称函数: 函数格式:DWMC(<账套号>), 参数 001, 完成 上一步 取消")
{
    // The account set shown is a field of its own, not one of the statistics or text members.
    return ArgumentDialog(543, [](FunctionCallFields& fields) { fields.unitAccountSet = QStringLiteral("001"); });
}

ZAQ_SCREENSHOT("dialog-audit-formulas.png",
               "审核公式: 审核关系 with two formulas, the example text beside it, buttons 确定 取消 导入文件")
{
    // A line break separates the formulas. In the second one the quoted text after MESS is the
    // message that goes with the check.
    QString formulas = QStringLiteral("A15=A12+A13\nD12>D11+D10+D9 MESS \"D12<=D11+D10+D9！\"");
    CAuditFormulaDlg dialog(formulas, NoFiles(), SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-rounding-balance.png",
               "舍位平衡公式: 舍位表名 /d/r.rep, 舍位范围 A1:D20, 舍位位数 3, one balance formula; 完成 取消")
{
    // Table name, range, number of digits to shift, then the balance formulas as one text.
    RoundingFormulaFields fields{QStringLiteral("/d/r.rep"), QStringLiteral("A1:D20"), 3, QStringLiteral("D5=D3+D4")};
    CRoundBalanceDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-account-function.png",
               "账务函数 for QM of the ledger server: 函数名称 QM, its format and description, 函数录入 1001,月 and the "
               "enabled 参照 button; 确认 上一步 取消")
{
    return ArgumentDialog(441, [](FunctionCallFields& fields) {
        // Name, format and description are given here because the wizard is not walked through:
        // ShotServices has no servers from which a choice could have filled them.
        fields.account.functionName = QStringLiteral("QM");
        fields.account.caption = QStringLiteral("Tarvik账务函数");
        fields.account.form = QStringLiteral("QM(<科目>,<期间>)");
        fields.account.description = QStringLiteral("取科目在期间的期末余额");
        fields.account.argumentText = QStringLiteral("1001,月");
        fields.account.kind = 5;
    });
}

ZAQ_SCREENSHOT("dialog-db-read.png",
               "读取数据库数据函数 (INDB): 文件名 /d/a.dbf with ..., 表名 a, 字段名 金额, 记录号 1, an empty 条件 and the "
               "hint on WHERE")
{
    return ArgumentDialog(330, [](FunctionCallFields& fields) {
        // File, table, field, record number, condition. The last is empty so that the hint on
        // WHERE stands beside a blank edit.
        fields.dbRead = {QStringLiteral("/d/a.dbf"), QStringLiteral("a"), QStringLiteral("金额"), QStringLiteral("1"),
                         QString()};
    });
}

ZAQ_SCREENSHOT("dialog-db-sql.png",
               "读取数据库数据函数 (INDBSQL): 请选择数据库 002账套2024年度 (002 listed before 001), 类别 应付; 表名 offers "
               "应付单 with nothing chosen yet, 字段名 empty")
{
    // Nothing is filled in: the databases come from the account sets in ShotServices and the
    // tables from its ledger dictionary.
    return ArgumentDialog(523);
}

ZAQ_SCREENSHOT("dialog-sql-wizard.png",
               "SQL向导: the tree 应付 应收 总账 with 总账 open (凭证 科目表), the fields 科目 金额 摘要 of 凭证, two "
               "selected rows (科目 正序 汇总, 金额 不排序 计算合计), 横向显示 chosen")
{
    FunctionCallFields fields;
    CFuncWizardDlg wizard(fields, ShotServices(), SilentMessages());
    // The ArgumentDialog helper is not used, because this dialog needs its own class for Reload
    // and has to be operated before the picture is taken.
    auto* dialog = qobject_cast<CSqlWizardDlg*>(wizard.ArgumentDialog(530));
    // Reload builds the tree, so it must run before any item is searched. The front() calls below
    // require a match.
    dialog->Reload();
    auto* tree = dialog->findChild<CTableFieldTreeCtrl*>(QStringLiteral("ctl1235"));
    QTreeWidgetItem* ledger = tree->findItems(QStringLiteral("总账"), Qt::MatchExactly).front();
    ledger->setExpanded(true);
    // The icon is set separately from the expansion, so that the node shows as open.
    CTableFieldTreeCtrl::SetImage(ledger, CTableFieldTreeCtrl::kGroupOpen);
    // 凭证 lies below 总账, so the search has to be recursive; without that flag only top-level items
    // are compared.
    QTreeWidgetItem* vouchers = tree->findItems(QStringLiteral("凭证"), Qt::MatchExactly | Qt::MatchRecursive).front();
    tree->setCurrentItem(vouchers);
    // Making the item current is not a double click, so the signal is emitted by hand. The dialog
    // answers by listing the table's fields, which the next lines rely on.
    Q_EMIT tree->itemDoubleClicked(vouchers, 0);
    auto* fieldList = dialog->findChild<QTreeWidget*>(QStringLiteral("ctl1239"));
    // The first two fields are 科目 and 金额; 摘要 stays unselected.
    fieldList->topLevelItem(0)->setSelected(true);
    fieldList->topLevelItem(1)->setSelected(true);
    // The click brings the selected fields into list 1240, so the rows edited below exist only
    // after it.
    dialog->findChild<QPushButton*>(QStringLiteral("ctl1007"))->click();
    auto* selected = dialog->findChild<QTreeWidget*>(QStringLiteral("ctl1240"));
    // Column 3 holds the sort order and column 4 the aggregation, written straight into the cells.
    // Column 3 of the second row is left alone and reads 不排序.
    selected->topLevelItem(0)->setText(3, QStringLiteral("正序"));
    selected->topLevelItem(0)->setText(4, QStringLiteral("汇总"));
    selected->topLevelItem(1)->setText(4, QStringLiteral("计算合计"));
    return DialogPicture(*dialog);
}

ZAQ_SCREENSHOT("dialog-condition-wizard.png",
               "条件表达式向导: the tree of systems, the 14 operator buttons, the text \" [凭证].[金额]  > 100\", "
               "撤销 enabled and 恢复 greyed, 高级使用 unticked")
{
    QString working;
    QString result;
    // The two strings are declared first because the dialog refers to them. Of the services it
    // needs just the dictionary.
    CCondExprWizardDlg dialog(working, result, ShotServices().dictionary, SilentMessages());
    auto* tree = dialog.findChild<CTableFieldTreeCtrl*>(QStringLiteral("ctl1235"));
    QTreeWidgetItem* vouchers = tree->findItems(QStringLiteral("凭证"), Qt::MatchExactly | Qt::MatchRecursive).front();
    // The parent system is opened so that 凭证 is visible in the tree.
    vouchers->parent()->setExpanded(true);
    CTableFieldTreeCtrl::SetImage(vouchers->parent(), CTableFieldTreeCtrl::kGroupOpen);
    // The first double click lists the table's fields; the one on a field below depends on that
    // list.
    Q_EMIT tree->itemDoubleClicked(vouchers, 0);
    auto* fieldList = dialog.findChild<QTreeWidget*>(QStringLiteral("ctl1259"));
    // Item 1 is 金额, and double-clicking it writes the bracketed table and field name into the
    // text.
    Q_EMIT fieldList->itemDoubleClicked(fieldList->topLevelItem(1), 0);
    // This operator button appends the greater-than sign, so it must be pressed after the field
    // and before the number.
    dialog.findChild<QPushButton*>(QStringLiteral("ctl1251"))->click();
    auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("ctl1258"));
    // The number is added to the text read back from the edit, which keeps what the double click
    // and the button have written.
    text->setPlainText(text->toPlainText() + QStringLiteral("100"));
    return DialogPicture(dialog);
}
