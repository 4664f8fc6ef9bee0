// The windowed program's transfers: 33265 opens the sending dialog, which holds the gate until it closes,
// and `mail` meanwhile refuses a second transfer.
#include "app/MailTransferCommand.h"
#include "app/MainFrame.h"
#include "app/WindowedSession.h"
#include "dialogs/services/SendFileDlg.h"
#include "document/ComposedCommand.h"
#include "services/TransferGate.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

CSendFileDlg* OpenSendingDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CSendFileDlg*>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

TEST(MailTransferCommandTest, AnOpenTransferHoldsTheGateAndMailWaitsForIt)
{
    EnsureApplication();
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.show();
    ASSERT_TRUE(ProgramTransferGate().IsIdle());

    frame.Action(33265)->trigger();
    CSendFileDlg* dialog = OpenSendingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(ProgramTransferGate().IsIdle());
    EXPECT_EQ(CComposedCommand::Run(QStringLiteral("mail -a")), -1);

    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ProgramTransferGate().IsIdle());
    WaitForMailTransfers();
}

} // namespace
