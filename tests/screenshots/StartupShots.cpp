// The pictures of the start-up: the login dialog of a desktop start, the about box, and the frame's status
// panes after a supervisor's login.
#include "app/AboutDlg.h"
#include "app/LoginDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

ZAQ_SCREENSHOT("dialog-login.png",
               "登录ZAQ报表: 服务器 localhost, 账套 [001]测试 chosen from the list, 会计年度 2024, 操作员 张三, "
               "口令 as dots, 操作日期 2024-05-31, 语言 ZH-CN; 确定 and 取消 below")
{
    CLoginDlg dialog({{QStringLiteral("001"), QStringLiteral("测试"), 2024}, {QStringLiteral("002"), QStringLiteral("分公司"), 2023}},
                     {QStringLiteral("ZH-CN"), QStringLiteral("EN")});
    CLoginForm form;
    form.accountSet = QStringLiteral("001");
    form.year = 2024;
    form.user = QStringLiteral("张三");
    form.password = QStringLiteral("secret");
    form.date = QDate(2024, 5, 31);
    dialog.SetForm(form);
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-about.png",
               "关于 ZAQ报表: the icon at the left, the version ZAQ报表 V13.0 in a read-only box, Tarvik软件, the two "
               "lines For Windows NT/2000/XP/2003 and SQL Server 2000/2005/MSDE 2000, the legal warning; 确认 and "
               "系统信息 at the right")
{
    CAboutDlg dialog(CAboutDlg::VersionText(0));
    return DialogPicture(dialog);
}
