// The read-only protection's pictures: the settings and the editable cells.
#include "dialogs/format/FormatReadOnlyDlg.h"
#include "dialogs/format/ReadOnlyEditDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

// Two dialogs of the read-only protection, each built from a filled fields structure and pictured:
// one with the operations and the password, one with the list of cells that stay editable.
ZAQ_SCREENSHOT("dialog-format-read-only.png",
               "格式只读设置: a masked password, the seven operations with 编辑关键字 and 增加行 ticked as allowed, "
               "对于没有只读功能的版本作为格式密码 ticked")
{
    ReadOnlySettingsFields fields;
    const char16_t* names[] = {u"编辑单元格", u"修改单元格属性", u"编辑关键字", u"增加行",
                               u"减少行",     u"增加列",         u"减少列"};
    // The index ties a name to its permission: allowed[2] and allowed[3] below tick 编辑关键字 and 增加行.
    // The bound 7 must match the length of names.
    for (int key = 0; key < 7; ++key)
        fields.operationNames[size_t(key)] = QString::fromUtf16(names[key]);
    fields.allowed[2] = fields.allowed[3] = true;
    fields.password = QStringLiteral("abc");
    CFormatReadOnlyDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-read-only-cells.png",
               "只读时允许编辑单元: the list A1,B2:C5,F6 and the hint 可以是单元和区域，例如：A1,B2:C5,F6")
{
    ReadOnlyCellsFields fields{QStringLiteral("A1,B2:C5,F6")};
    CReadOnlyEditDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}
