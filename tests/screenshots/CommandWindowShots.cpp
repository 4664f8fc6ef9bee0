// The command window's edit after two lines have run.
#include "app/CommandEdit.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

ZAQ_SCREENSHOT("window-command-edit.png",
               "命令窗: the edit with three command lines (let &a = 1, let A1 = &a, gfind for A1>0) in 11-point "
               "Tahoma's substitute, the caret on an empty last line")
{
    CCommandEdit edit({}, {});
    edit.setWindowTitle(QStringLiteral("命令窗"));
    edit.setPlainText(QStringLiteral("let &a = 1\nlet A1 = &a\ngfind for A1>0\n"));
    edit.moveCursor(QTextCursor::End);
    edit.resize(520, 120);
    return DialogPicture(edit);
}
