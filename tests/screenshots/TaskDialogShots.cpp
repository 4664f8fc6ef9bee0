// The scheduled task's report list.
#include "command/RecalcScript.h"
#include "dialogs/format/RecalcListDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QTemporaryDir>

ZAQ_SCREENSHOT("dialog-recalc-list.png",
               "重算报表列表: two report paths in the list, 增加 and 删除 at its right, 确定 and 取消 below")
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recalculation.shl"));
    CRecalcScript script;
    script.Add(QStringLiteral("/home/u/报表/2024年5月资产负债表.rep"));
    script.Add(QStringLiteral("/home/u/报表/利润表.rep"));
    script.Save(path);
    CRecalcListDlg dialog(path, SilentMessages(), nullptr);
    return DialogPicture(dialog);
}
