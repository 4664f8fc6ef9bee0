#pragma once
// The formula and command log (dialog 600 "公式与命令的日志文件"): the log in a read-only multi-line edit,
// "清除" (602), "保存" (1104) and "关闭".
#include "dialogs/base/FormDialog.h"
#include "dialogs/forms/LogFileForm.h"

class CLogFileDlg : public CFormDialog
{
public:
    CLogFileDlg(const QString& logPath, std::function<void()> logCleared, IMessageSeam& messages,
                QWidget* parent = nullptr);

private:
    CLogFileForm m_form;
};
