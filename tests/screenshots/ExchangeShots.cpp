// The pictures of the exchange with other financial software, the defined variables and the custom menu.
#include "dialogs/format/CustomMenuDlg.h"
#include "dialogs/format/ExportDlg.h"
#include "dialogs/format/ImportDlg.h"
#include "dialogs/format/VariablesDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

ZAQ_SCREENSHOT("dialog-export-report.png", "导出报表: 请输入导出文件名(TXT) over the name 资产表.txt; 确定 取消")
{
    // Folder and file name are separate members; the description shows the name alone in the edit.
    ExportFields fields{QStringLiteral("/tmp"), QStringLiteral("资产表.txt")};
    CExportDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-import-report.png",
               "报表导入: 资产表 chosen of two reports, 路径: its data file, 初始文件: the set's index; 导入 取消")
{
    ImportFields fields;
    // Names and paths are parallel lists: entry 0 of one belongs to entry 0 of the other, so they
    // must keep the same length and order. No entry is chosen here, and the dialog starts on the
    // first.
    fields.names = {QStringLiteral("资产表"), QStringLiteral("利润表")};
    fields.paths = {QStringLiteral("/home/user/交换/资产表.txt"), QStringLiteral("/home/user/交换/利润表.txt")};
    fields.indexPath = QStringLiteral("/home/user/交换/set.ini");
    CImportDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-variables.png", "定义的变量: a, 单位 and total listed, a chosen: 类型： 数值型, 变量值： 12.50")
{
    VariablesFields fields;
    // Three parallel lists again, where index 0 reads a, 数值型, 12.50. An entry added to one list
    // needs its partner in the other two.
    fields.names = {QStringLiteral("a"), QStringLiteral("单位"), QStringLiteral("total")};
    fields.types = {QStringLiteral("数值型"), QStringLiteral("字符型"), QStringLiteral("数值型")};
    fields.values = {QStringLiteral("12.50"), QStringLiteral("总公司"), QStringLiteral("300.0")};
    CVariablesDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-custom-menu.png",
               "自定义菜单: 使用自定义菜单 chosen with 文件名称 /home/user/my.mnu and ...; 使用标准菜单 below; 确定 取消")
{
    // Choice 0 stands for 使用自定义菜单, and the path belongs to that choice.
    CustomMenuFields fields{0, QStringLiteral("/home/user/my.mnu")};
    // The callback stands in for the file picker behind the ... button and returns an empty
    // optional, meaning that no file was picked. The picture does not press the button.
    CCustomMenuDlg dialog(fields, [] { return std::optional<QString>(); }, SilentMessages());
    return DialogPicture(dialog);
}
