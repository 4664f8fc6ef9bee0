// The file password dialogs' pictures: setting it, asking for it, and a report of the older version.
#include "dialogs/format/FilePasswordDlg.h"
#include "dialogs/format/OldVersionDlg.h"
#include "dialogs/format/SetFilePasswordDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

ZAQ_SCREENSHOT("dialog-set-file-password.png",
               "设置文件口令: 口令 open for the stored password, 新口令 and 确认新口令 greyed until it is proven")
{
    SetFilePasswordFields fields;
    // A stored password is what makes the dialog ask for the old one first.
    fields.hasStored = true;
    // Every attempt is refused, so the two fields for the new password cannot open.
    fields.proves = [](const QString&) { return false; };
    CSetFilePasswordDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-file-password.png", "文件口令: 文件名: 月报.rep, an empty masked 口令 field; 确定 取消")
{
    // The dialog takes the string by name, so it is declared first and outlives the dialog.
    // Nothing reads it afterwards.
    QString password;
    CFilePasswordDlg dialog({QStringLiteral("月报.rep")}, password, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-old-version.png", "旧版本文件: 版本转换 chosen, 只读打开 offered, each with its explanation")
{
    // Default fields are enough here: 版本转换 is the preset choice.
    OldVersionFields fields;
    COldVersionDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}
