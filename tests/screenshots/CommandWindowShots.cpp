// The command window's edit after two lines have run, and the main window whose command window has set cells
// of the active report.
#include "app/CommandEdit.h"
#include "app/MainFrame.h"
#include "app/WindowedSession.h"
#include "document/ZaqsDoc.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QApplication>
#include <QKeyEvent>

ZAQ_SCREENSHOT("window-command-edit.png",
               "命令窗: the edit with three command lines (let &a = 1, let A1 = &a, gfind for A1>0) in 11-point "
               "Tahoma's substitute, the caret on an empty last line")
{
    CCommandEdit edit({}, {});
    edit.setWindowTitle(QStringLiteral("命令窗"));
    // The lines are put in as plain text, without a Return key press for any of them. The closing
    // line break gives the empty last line.
    edit.setPlainText(QStringLiteral("let &a = 1\nlet A1 = &a\ngfind for A1>0\n"));
    // setPlainText leaves the caret at the start, so it is moved to the end by hand.
    edit.moveCursor(QTextCursor::End);
    edit.resize(520, 120);
    return DialogPicture(edit);
}

ZAQ_SCREENSHOT("frame-command-window-run.png",
               "The main window with a new report in data state and the command window docked at the bottom: "
               "the lines let A1 = 5 and let B1 = A1 * 2 typed and run, the grid showing 5 in A1 and 10 in B1, "
               "the caret on an empty last line")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.resize(1024, 700);
    frame.show();
    // An empty name asks for a new report. If the result is no CZaqsDoc, the switch is skipped and
    // the picture is still taken.
    if (auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString())))
        (void)document->SwitchToDataState(true); // the picture shows the state the report reached
    frame.ShowControlBar(CMainFrame::kCommandWindowId, true);
    // Lets pending show and layout events run before the edit is looked up and typed into.
    QApplication::processEvents();
    if (auto* edit = frame.findChild<CCommandEdit*>()) {
        for (const QString& line : {QStringLiteral("let A1 = 5"), QStringLiteral("let B1 = A1 * 2")}) {
            edit->setFocus();
            // Running a line may move the caret, so it is put back at the end before each
            // insertion.
            edit->moveCursor(QTextCursor::End);
            edit->insertPlainText(line);
            // Return is sent as a key press, not inserted as a line break, so that it reaches the
            // edit's key handling. The second line needs the first one's result: A1 = 5 makes B1 =
            // 10.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
        }
    }
    QApplication::processEvents();
    return GrabWidget(frame);
}
