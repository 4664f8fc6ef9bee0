// The chart window's small dialogs (a title, the data groups, the chart to open) and paste special.
#include "dialogs/format/DataGroupDlg.h"
#include "dialogs/format/EditTitleDlg.h"
#include "dialogs/format/OpenChartDlg.h"
#include "dialogs/format/PasteSpecialDlg.h"
#include "document/PasteChoices.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QMimeData>

ZAQ_SCREENSHOT("dialog-chart-title.png", "编辑标题 for the X-axis title: prompt \"x轴标题: \", the edit holding 月份; "
                                         "确定 取消")
{
    // The fields carry both which title is edited and its present text, so the prompt follows from
    // kXTitle and the edit starts with the given word.
    EditTitleFields fields{EditTitleFields::kXTitle, QStringLiteral("月份")};
    CEditTitleDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-chart-data-groups.png",
               "定义数据组: 以一行数据为一组进行比较 chosen, 以一列数据为一组进行比较 not; 确定 取消")
{
    // Group 0 is the choice by rows, the one the picture shows chosen.
    DataGroupFields fields{0};
    CDataGroupDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-open-chart.png",
               "打开图表: the list GRAPH_0, 收入对比, GRA2 with 收入对比 selected; 确定 取消")
{
    OpenChartFields fields;
    fields.names = {QStringLiteral("GRAPH_0"), QStringLiteral("收入对比"), QStringLiteral("GRA2")};
    // The selection is given by name, so it has to be one of the names above; here it is the
    // second of three.
    fields.current = QStringLiteral("收入对比");
    COpenChartDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-paste-special.png",
               "选择性粘贴 over cells copied in format state: under 作为(A): the list 本地表格数据 (chosen), 无格式文本; "
               "the group 结果 says 本格式数据只能拷贝到本地！; 确定 取消")
{
    // Two formats are offered so that the list gets two entries, the native one and plain text.
    QMimeData copied;
    copied.setData(QStringLiteral("application/x-zaq-native"), QByteArray(88, '\0'));
    copied.setText(QStringLiteral("收入"));
    // The fields are derived from the copied data instead of being filled in by hand, so the
    // picture depends on CPasteChoices as well as on the dialog.
    PasteSpecialFields fields = CPasteChoices(copied).DialogFields();
    CPasteSpecialDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}
