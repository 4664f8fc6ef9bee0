// The services' dialogs: the data correspondence of the audit-office interface.
#include "dialogs/services/DataMapDlg.h"
#include "model/GlobalServices.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"
#include "tests/tools/TestReportBuilder.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

ZAQ_SCREENSHOT("dialog-data-map.png",
               "数据对应: 导出路径 and 文件类型 企业利润表 at the top; the box 第1组数据位置对照 with the profit "
               "list's columns and their ranges built from the report (报表项名称 A4:A20 ...); 上一组 greyed, 下一组, "
               "确定 取消")
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    CTable::SetServices({});
    QImage picture;
    {
        CTestReportBuilder report(dir.filePath(QStringLiteral("利润表.rep")), 20, 8);
        const QString headings[] = {QStringLiteral("项目"), QStringLiteral("行次"), QStringLiteral("本年数"),
                                    QStringLiteral("上年数")};
        for (int col = 0; col < 8; ++col)
            report.Heading(3, col + 1, headings[col % 4]);
        report.Pages(1);
        CDataMapDlg dialog(&report.Table(), SilentMessages(), nullptr, config);
        auto* lists = dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(CDataMapForm::kListId));
        const int profit = lists->findText(QStringLiteral("企业利润表"));
        lists->setCurrentIndex(profit);
        Q_EMIT lists->activated(profit);
        picture = DialogPicture(dialog);
        report.Finish();
    }
    return picture;
}
