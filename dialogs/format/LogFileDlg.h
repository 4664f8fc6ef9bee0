#pragma once
// The formula and command log (dialog 600 "公式与命令的日志文件"): the log in a read-only multi-line edit,
// "清除" (602), "保存" (1104) and "关闭". When the text gains the focus the caret goes after its last character,
// so that the newest lines show.
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/LogFileForm.h"

class QPlainTextEdit;

class CLogFileDlg : public CFormDialog
{
public:
    // `files`: the file dialog that "保存" asks (none: saving is cancelled).
    CLogFileDlg(const QString& logPath, std::function<void()> logCleared, IMessageSeam& messages,
                QWidget* parent = nullptr, IFileChoiceSeam* files = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CLogFileForm m_form;
    QPlainTextEdit* m_pText = nullptr;
};
