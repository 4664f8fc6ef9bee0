// The chart window's small dialogs: a title, the data groups and the chart to open.
#include "dialogs/format/DataGroupDlg.h"
#include "dialogs/format/EditTitleDlg.h"
#include "dialogs/format/OpenChartDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

ZAQ_SCREENSHOT("dialog-chart-title.png", "编辑标题 for the X-axis title: prompt \"x轴标题: \", the edit holding 月份; "
                                         "确定 取消")
{
    EditTitleFields fields{EditTitleFields::kXTitle, QStringLiteral("月份")};
    CEditTitleDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-chart-data-groups.png",
               "定义数据组: 以一行数据为一组进行比较 chosen, 以一列数据为一组进行比较 not; 确定 取消")
{
    DataGroupFields fields{0};
    CDataGroupDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-open-chart.png",
               "打开图表: the list GRAPH_0, 收入对比, GRA2 with 收入对比 selected; 确定 取消")
{
    OpenChartFields fields;
    fields.names = {QStringLiteral("GRAPH_0"), QStringLiteral("收入对比"), QStringLiteral("GRA2")};
    fields.current = QStringLiteral("收入对比");
    COpenChartDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}
