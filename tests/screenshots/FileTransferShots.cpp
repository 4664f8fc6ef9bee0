// The file transfer dialogs over a transfer into a disk folder.
#include "dialogs/services/AcceptFileDlg.h"
#include "dialogs/services/SendFileDlg.h"
#include "dialogs/services/MailSettingsDlg.h"
#include "model/ReportFileService.h"
#include "services/MailTransfer.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

ZAQ_SCREENSHOT("dialog-send-file.png",
               "文件传输_发送: the list 要发送的文件: with 利润表.rep and 资产负债表.rep; 选择文件 删除文件 发送 退出 on "
               "the right, the address li@example.com, the modes with 电子邮件 chosen and 点对点, 邮局信箱 greyed")
{
    CReportFileService reports;
    // The dialog takes over the transfer through the unique_ptr but is merely lent the report
    // service, which is declared first so that it outlives the dialog.
    CSendFileDlg dialog(std::make_unique<CMailTransfer>(MailTransferSettings{}), reports, SilentMessages());
    dialog.AddFiles({QStringLiteral("/home/li/reports/利润表.rep"), QStringLiteral("/home/li/reports/资产负债表.rep")});
    // The text goes in as a Qt property, so the control's exact class need not be known. A
    // misspelt property name would raise no error and leave the field empty.
    dialog.findChild<QWidget*>(QStringLiteral("ctl1002"))->setProperty("text", QStringLiteral("li@example.com"));
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-accept-file.png",
               "文件传输_接收: after a disk-file reception the list 接收文件 holds the two reports saved in the folder "
               "shown below it; the file source 更新Zaq电子表对象!, 接收 and 退出 on the right, 磁盘文件 chosen")
{
    // The temporary folder and everything in it are deleted with this object. It is declared
    // first, so it is still there while the dialog exists.
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    QDir().mkpath(shared);
    for (const char16_t* name : {u"利润表.rep", u"现金流量表.rep"}) {
        // The file object ends with each pass of the loop, which flushes and closes the file
        // before the reception reads the folder.
        QFile file(QDir(shared).filePath(QString::fromUtf16(name)));
        file.open(QIODevice::WriteOnly);
        file.write("report");
    }
    MailTransferSettings settings;
    // The shared folder is where the reception looks for files; the received ones go to a
    // different folder, set on the dialog below.
    settings.diskFolder = shared;
    CAcceptFileDlg dialog(std::make_unique<CMailTransfer>(settings), SilentMessages());
    // Mode and target folder must be set before OnAccept, which works from the state of the
    // controls.
    dialog.findChild<QWidget*>(QStringLiteral("ctl1009"))->setProperty("checked", true);
    dialog.findChild<QWidget*>(QStringLiteral("ctl1189"))->setProperty("text", dir.filePath(QStringLiteral("received")));
    // Calls the handler directly instead of clicking the button; the list is filled when the
    // picture is taken.
    dialog.OnAccept();
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-mail-settings.png",
               "邮件设置: the SMTP and IMAP servers, sender, login user, password file (empty: asked each run), "
               "certificate file, the allowed senders and the disk-file folder, with 确定 and 取消")
{
    MailAccountSettings settings;
    settings.smtpUrl = QStringLiteral("smtp://mail.example.com:587");
    settings.imapUrl = QStringLiteral("imap://mail.example.com:143");
    settings.sender = QStringLiteral("zhang@example.com");
    settings.user = QStringLiteral("zhang");
    settings.passwordFile = QStringLiteral("/home/zhang/.zaq-mail-password");
    // Several senders share one string, separated by semicolons.
    settings.allowedSenders = QStringLiteral("li@example.com; wang@example.com");
    settings.diskFolder = QStringLiteral("/srv/reports/transfer");
    // This dialog is given the settings alone, without a transfer object.
    CMailSettingsDlg dialog(settings);
    return DialogPicture(dialog);
}
