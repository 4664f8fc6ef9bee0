#pragma once
// The interface seam of the audit library: it has no window, so status texts are dropped, message boxes
// become entries of the error log, questions take the answer of an unattended run and Esc is never pressed.
#include "model/UiHost.h"

class CErrorLogUiHost : public IUiHost
{
public:
    bool HasMainWindow() const override { return false; }
    QString GetStatusText() const override { return QString(); }
    void SetStatusText(const QString&) override {}
    void ShowMessage(const QString& text) override;
    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override;
    bool PollEscape() override { return false; }
};
