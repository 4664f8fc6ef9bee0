// The services' dialogs: the data correspondence of the audit-office interface, the data-interface program
// with its formula-library choice, and the text viewer.
#include "dialogs/services/DataMapDlg.h"
#include "dialogs/services/FormulaLibDlg.h"
#include "dialogs/services/InterfaceProgDlg.h"
#include "dialogs/services/TextViewerDlg.h"
#include "model/CodePageConverter.h"
#include "model/GlobalServices.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"
#include "tests/tools/TestReportBuilder.h"
#include "tests/model/ServiceScope.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

// Pictures the service dialogs, which need more around them than plain fields: a report with table
// services, a command runner, files in the ANSI code page, or a global setting. Each picture
// builds these in a temporary folder, brings the dialog to the wanted state through its own
// widgets or program object, and takes the image before anything is torn down. Objects that a
// dialog points to are declared before it, so they outlive it.
ZAQ_SCREENSHOT("dialog-data-map.png",
               "数据对应: 导出路径 and 文件类型 企业利润表 at the top; the box 第1组数据位置对照 with the profit "
               "list's columns and their ranges built from the report (报表项名称 A4:A20 ...); 上一组 greyed, 下一组, "
               "确定 取消")
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    ServiceScope tables;
    tables.UseTableServices();
    // Declared outside the block so that the image survives the dialog and the report.
    QImage picture;
    {
        CTestReportBuilder report(dir.filePath(QStringLiteral("利润表.rep")), 20, 8);
        const QString headings[] = {QStringLiteral("项目"), QStringLiteral("行次"), QStringLiteral("本年数"),
                                    QStringLiteral("上年数")};
        // Four headings over eight columns, repeated by col % 4: columns 1 and 5 are both 项目,
        // columns 4 and 8 both 上年数. That gives two groups side by side.
        for (int col = 0; col < 8; ++col)
            report.Heading(3, col + 1, headings[col % 4]);
        report.Pages(1);
        CDataMapDlg dialog(&report.Table(), SilentMessages(), nullptr, config);
        // The combo box is found by its object name, "ctl" followed by the control's number.
        auto* lists = dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(CDataMapForm::kListId));
        const int profit = lists->findText(QStringLiteral("企业利润表"));
        lists->setCurrentIndex(profit);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it
        // is emitted by hand to make the dialog react as to a click.
        Q_EMIT lists->activated(profit);
        picture = DialogPicture(dialog);
        // Called after the picture, since the dialog works on the report's table until then.
        report.Finish();
    }
    return picture;
}

namespace {

// Numbers for "let" and nothing else: enough for a picture of a run.
class CPictureRunner : public IInterfaceCommandRunner
{
public:
    bool Run(const QString& statement) override
    {
        // For "let x = 5" equals is 5, so the name is mid(4, 1) = "x" and the value mid(8) = "5".
        // A value that is no number is stored as 0, a repeated name overwrites the former value,
        // and other statements succeed without effect.
        const qsizetype equals = statement.indexOf(QStringLiteral(" = "));
        if (statement.startsWith(QStringLiteral("let ")) && equals > 0)
            m_values[statement.mid(4, equals - 4)] = statement.mid(equals + 3).toDouble();
        return true;
    }
    std::optional<Value> FindVariable(const QString& name) const override
    {
        // An unknown name gives nullopt, which keeps it apart from a variable whose value is 0.
        const auto found = m_values.find(name);
        return found == m_values.end() ? std::nullopt : std::optional<Value>(Value{false, found->second, {}});
    }
    int VariableCount() const override { return int(m_values.size()); }

    std::map<QString, double> m_values;
};

// Writes the text in the ANSI code page without a byte order mark. A file that cannot be opened is
// passed over silently.
void WriteAnsiFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(CCodePageConverter::WideToAnsi(text));
}

// Dialog 509 over an interface file of two indicators; `ticks` steps of a run taken before the picture.
QImage InterfaceProgramPicture(int ticks)
{
    QTemporaryDir dir;
    const QString interface = dir.filePath(QStringLiteral("接口文件.ini"));
    const QString formulas = dir.filePath(QStringLiteral("工业公式库.ini"));
    // The section names zb001 and zb002 are the same as in the interface file below; they link
    // each indicator to its name and expression.
    WriteAnsiFile(formulas, QStringLiteral("[FinanceSoft]\nFCorp=账务\n[zb001]\nName=货币资金\nExpressions=12\n"
                                           "[zb002]\nName=应收账款\nExpressions=30\n"));
    // Both paths go into one arg call, which replaces %1 and %2 in a single pass, so a percent
    // sign within the first path is not taken for a placeholder.
    WriteAnsiFile(interface, QStringLiteral("[InterCS]\nStartTime=2024-1-1\nEndTime=2024-12-31\nCWZBK_File=/data/财务指标库.ini\n"
                                            "CWSJK_File=%1\nLog_File=%2\nZT_NO=001\n[zb001]\n[zb002]\n[end]\n")
                                 .arg(dir.filePath(QStringLiteral("结果库.ini")), dir.filePath(QStringLiteral("取数错误.log"))));
    // The formula library path is global to the program, so it is saved here and put back at the
    // end; otherwise later pictures would see a path in a deleted folder.
    const QString savedLibrary = GlobalServices().m_strConversionToolDir;
    GlobalServices().m_strConversionToolDir = formulas;
    CPictureRunner runner;
    CInterfaceProgram::Environment environment;
    environment.runner = &runner;
    // A clock that stands still makes the elapsed time 用时0秒 on a machine of any speed; the fixed
    // date serves the same end.
    environment.clock = [] { return qint64(0); };
    environment.today = [] { return QDate(2026, 12, 31); };
    environment.tickMs = -1;
    QImage picture;
    {
        // The environment is moved in but holds only a plain pointer to runner, which therefore
        // has to outlive the dialog.
        CInterfaceProgDlg dialog(std::move(environment), interface, SilentMessages(), nullptr);
        if (ticks > 0) {
            (void)dialog.Program().StartGeneration(); // a run that does not start is pictured as it stands
            for (int tick = 0; tick < ticks; ++tick)
                dialog.Program().Tick();
        }
        picture = DialogPicture(dialog);
        // The run is stopped only after the picture, which has to show it under way, and before
        // the dialog goes. It is also called when ticks is 0 and no run was started.
        dialog.Program().StopGeneration();
    }
    GlobalServices().m_strConversionToolDir = savedLibrary;
    return picture;
}

} // namespace

ZAQ_SCREENSHOT("dialog-interface-program.png",
               "Tarvik报表(Zaq)--接口程序: dates 2024-01-01 and 2024-12-31, four blue underlined paths (indicator "
               "library, formula library, result library, log), the line 信息提示: 接口文件 ... 已打开; buttons 选择接口文件, "
               "选择公式库, 账套初始, 生成结果库 (enabled), 关于..., 关闭; no percentage or time")
{
    return InterfaceProgramPicture(0);
}

ZAQ_SCREENSHOT("dialog-interface-program-running.png",
               "The same dialog in the middle of a run: 停止生成 in place of 生成结果库, the progress bar half full, "
               "50% and 用时0秒 beside it; 关闭, 选择接口文件, 账套初始 and 选择公式库 greyed")
{
    // One step of a run over two indicators: half done, hence 50%.
    return InterfaceProgramPicture(1);
}

ZAQ_SCREENSHOT("dialog-formula-library.png", "公式库选择: the industry box showing 1 工业; 确定 取消")
{
    CFormulaLibDlg dialog(SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-text-viewer.png",
               "The read-only text viewer titled 结果库.ini: the sections [FinanceSoft] and [zb001] with Chinese values; "
               "关闭")
{
    // The viewer gets the text itself together with the path, so the picture needs no file at that
    // place; the title shows just the file name.
    CTextViewerDlg viewer(QStringLiteral("/data/结果库.ini"),
                          QStringLiteral("[FinanceSoft]\nFCorp=账务\nDBValidFlag=0\nMoneyUnit=1\nDecimal=2\n"
                                         "[zb001]\nName=货币资金\nValue=12.00\nZBValidFlag=0\n[End]\n"));
    return DialogPicture(viewer);
}
