// The transfer dialogs' buttons: 发送 and 删除文件 only with files listed, the address only outside disk-file
// mode, and a disk-file round trip through both dialogs.
#include "WidgetTestSupport.h"

#include "dialogs/services/AcceptFileDlg.h"
#include "dialogs/services/SendFileDlg.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/ReportFileService.h"
#include "services/MailTransfer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Records each box and answers No, so no real window stops the test.
class NoMessages : public IMessageSeam
{
public:
    MessageAnswer Show(const DialogMessage& message) override
    {
        shown << message.text;
        return MessageAnswer::No;
    }
    QStringList shown;
};

// Finds a child by its object name, such as ctl12 for id 12, and by its type. The result is null
// when no child matches both.
template <typename Widget>
Widget* Control(QWidget& dialog, int id)
{
    return dialog.findChild<Widget*>(QStringLiteral("ctl%1").arg(id));
}

TEST(FileTransferDlgTest, DiskFileRoundTripThroughBothDialogs)
{
    // Must run before the dialogs are built, because Qt widgets need an application object.
    EnsureApplication();
    QTemporaryDir dir;
    const QString report = dir.filePath(u"利润表.rep"_qs);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("report");
    // Closing flushes the bytes to disk before the dialog sends the file.
    file.close();
    MailTransferSettings settings;
    // The one link between the two dialogs: each gets its own transfer object, built from the same
    // settings.
    settings.diskFolder = dir.filePath(u"shared"_qs);
    NoMessages messages;
    CReportFileService reports;

    CSendFileDlg send(std::make_unique<CMailTransfer>(settings), reports, messages);
    auto* sendButton = Control<QPushButton>(send, CSendFileDlg::kSendId);
    auto* removeButton = Control<QPushButton>(send, CSendFileDlg::kRemoveId);
    EXPECT_FALSE(sendButton->isEnabled());
    EXPECT_FALSE(removeButton->isEnabled());
    // The same path given twice makes one row.
    send.AddFiles({report, report});
    EXPECT_EQ(Control<QTreeWidget>(send, CSendFileDlg::kListId)->topLevelItemCount(), 1);
    EXPECT_TRUE(sendButton->isEnabled());

    send.OnSend();  // e-mail without an address
    EXPECT_EQ(messages.shown, QStringList{u"请输入一个发送的地址 ！！！"_qs});
    // The id of a mode button is the first mode id plus the mode's number.
    Control<QRadioButton>(send, CSendFileDlg::kFirstModeId + IMailTransfer::DiskFile)->setChecked(true);
    EXPECT_FALSE(Control<QLineEdit>(send, CSendFileDlg::kAddressId)->isEnabled());
    // click() does nothing on a disabled button, so this also needs the button to be open.
    sendButton->click();
    // Still the one box from the missing address: sending to disk showed none.
    EXPECT_EQ(messages.shown.size(), 1);

    CAcceptFileDlg accept(std::make_unique<CMailTransfer>(settings), messages);
    Control<QRadioButton>(accept, CAcceptFileDlg::kFirstModeId + IMailTransfer::DiskFile)->setChecked(true);
    Control<QLineEdit>(accept, CAcceptFileDlg::kFolderId)->setText(dir.filePath(u"in"_qs));
    Control<QPushButton>(accept, CAcceptFileDlg::kAcceptId)->click();
    auto* list = Control<QTreeWidget>(accept, CAcceptFileDlg::kListId);
    EXPECT_EQ(list->headerItem()->text(0), u"接收文件"_qs);
    // Stops here if nothing arrived, before the received file is opened.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The file must arrive under its own name, Chinese characters included, and with the same
    // bytes.
    QFile received(dir.filePath(u"in/利润表.rep"_qs));
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    EXPECT_EQ(received.readAll(), "report");
}

} // namespace
