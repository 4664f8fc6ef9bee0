// The keyword dialogs' pictures: setting, cancelling, entering and offsetting keywords.
#include "dialogs/format/CancelKeywordDlg.h"
#include "dialogs/format/InputKeywordDlg.h"
#include "dialogs/format/KeywordOffsetDlg.h"
#include "dialogs/format/SetKeywordDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

// Draws the four keyword dialogs from fields set in code, with no file or report behind them.
// Three of them share one scheme: arrays indexed by KeywordSlot, where present decides which
// keywords are offered and which are greyed, and a second array or field holds the value shown.
ZAQ_SCREENSHOT("dialog-set-keyword.png",
               "设置关键字: the eight radios with 自定义关键字 chosen, 名称 部门 and 类型 数值型(1-30000) offered")
{
    SetKeywordFields fields;
    fields.choice = 6;
    fields.customName = QStringLiteral("部门");
    CSetKeywordDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-cancel-keyword.png",
               "取消关键字: eight boxes, 单位名称 年 月 offered (年 ticked), the others greyed")
{
    CancelKeywordFields fields;
    fields.present[KeywordSlot::UnitName] = fields.present[KeywordSlot::Year] = fields.present[KeywordSlot::Month] = true;
    // Year is also marked present above; the tick belongs to a box that is offered.
    fields.remove[KeywordSlot::Year] = 1;
    CCancelKeywordDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-input-keyword.png",
               "录入关键字: 年 2024 季 2 月 5 日 31 across the top, 单位名称 总公司, 单位编号 greyed, 自定义 1, 日期 "
               "2024/5/31")
{
    InputKeywordFields fields;
    // Fill first, then clear the one exception: the other way round, fill would turn UnitCode on
    // again.
    fields.present.fill(true);
    fields.present[KeywordSlot::UnitCode] = false;
    fields.unitName = QStringLiteral("总公司");
    // The date comes from a function, here a fixed one, so the picture is the same on any day: 31
    // May 2024 gives year 2024, quarter 2, month 5 and day 31.
    CInputKeywordDlg dialog(fields, [] { return QDate(2024, 5, 31); }, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-keyword-offset.png",
               "定义关键字偏移: eight spin edits in two columns, 单位名称 12 and 年 -5 offered, the others greyed at 0")
{
    KeywordOffsetFields fields;
    fields.present[KeywordSlot::UnitName] = fields.present[KeywordSlot::Year] = true;
    fields.offset[KeywordSlot::UnitName] = 12;
    fields.offset[KeywordSlot::Year] = -5;
    CKeywordOffsetDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}
