// The windowed program's transfers: 33265 opens the sending dialog, which holds the gate until it closes,
// and `mail` meanwhile refuses a second transfer; a reception of 33266 hands its files to the frame.
#include "app/MailTransferCommand.h"
#include "app/MainFrame.h"
#include "app/WindowedSession.h"
#include "dialogs/services/AcceptFileDlg.h"
#include "dialogs/services/SendFileDlg.h"
#include "document/ComposedCommand.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "services/MailSettingsStore.h"
#include "services/TransferGate.h"
#include "tests/dialogs/WidgetTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Triggers the frame's actions, finds the dialog each one leaves open among the visible top-level
// windows, and works its controls by their numbers. The dialogs don't block the test, so the gate
// and the received files can be inspected while they are still open. The transfer gate and the
// mail settings are shared by the whole program, so each test closes its dialog, has it deleted
// and waits for the transfers before the session goes.
template <typename Dialog>
Dialog* OpenDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Looks a control up by the object name "ctl" plus its number. The result is null if the name or
// the widget type doesn't match, and the callers use it unchecked.
template <typename Widget>
Widget* Control(QWidget& dialog, int id)
{
    return dialog.findChild<Widget*>(QStringLiteral("ctl%1").arg(id));
}

TEST(MailTransferCommandTest, AnOpenTransferHoldsTheGateAndMailWaitsForIt)
{
    EnsureApplication();
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.show();
    ASSERT_TRUE(ProgramTransferGate().IsIdle());

    frame.Action(33265)->trigger();
    CSendFileDlg* dialog = OpenDialog<CSendFileDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(ProgramTransferGate().IsIdle());
    EXPECT_EQ(CComposedCommand::Run(QStringLiteral("mail -a")), -1);

    dialog->reject();
    // A deferred deletion normally waits for the event loop, which isn't running here, so it is
    // delivered by hand before the gate is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ProgramTransferGate().IsIdle());
    WaitForMailTransfers();
}

TEST(MailTransferCommandTest, AReceivedReportSentForAWorkbookIsSplitInTheReceiveFolder)
{
    EnsureApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"shared"_qs)));
    {
        // The block makes a real report of 2 rows, 2 columns and 2 pages. The table is flushed and
        // released and the file unlocked before it is renamed to a workbook's name, so its content
        // stays that of a report.
        const QString made = dir.filePath(u"月报.rep"_qs);
        auto table = OpenedTable(made);
        quint16 rows = 2, columns = 2;
        ASSERT_EQ(table->EnterFormatState(), 0);
        ASSERT_EQ(table->AccessTableSize(1, rows, columns), 0);
        ASSERT_EQ(table->LeaveFormatState(0), 0);
        ASSERT_EQ(table->File().SetPageCount(2), 0);
        ASSERT_EQ(table->Flush(), 0);
        table.reset();
        GlobalServices().m_fileService.UnlockReportFile(made);
        ASSERT_TRUE(QFile::rename(made, dir.filePath(u"shared/月报#001.xls"_qs)));
    }
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    CConfigProfile* profile = GlobalServices().GetSystemProfile();
    ASSERT_NE(profile, nullptr);
    // The program's own settings are set aside here and written back once the files have been
    // compared.
    const MailAccountSettings kept = MailSettingsStore::Read(*profile);
    MailAccountSettings settings;
    settings.diskFolder = dir.filePath(u"shared"_qs);
    MailSettingsStore::Write(*profile, settings);

    frame.Action(33266)->trigger();
    CAcceptFileDlg* dialog = OpenDialog<CAcceptFileDlg>();
    ASSERT_NE(dialog, nullptr);
    // The mode buttons are numbered consecutively, so the number is the first one plus the value
    // of the mode.
    Control<QRadioButton>(*dialog, CAcceptFileDlg::kFirstModeId + IMailTransfer::DiskFile)->setChecked(true);
    Control<QLineEdit>(*dialog, CAcceptFileDlg::kFolderId)->setText(dir.filePath(u"in"_qs));
    Control<QPushButton>(*dialog, CAcceptFileDlg::kAcceptId)->click();
    const QStringList received = QDir(dir.filePath(u"in"_qs)).entryList(QDir::Files);
    // Compared as sets, since the order of the files doesn't matter. The received file stays, and
    // beside it lie a workbook and one report for each of the two pages.
    EXPECT_EQ(QSet<QString>(received.begin(), received.end()),
              (QSet<QString>{u"月报#001.xls"_qs, u"月报.xlsx"_qs, u"月报_1.rep"_qs, u"月报_2.rep"_qs}));

    MailSettingsStore::Write(*profile, kept);
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WaitForMailTransfers();
}

} // namespace
