#pragma once
// The message and status seam of the windows program: notices go to pane 0 of the main frame's status bar,
// messages and questions are message boxes over the main frame, a poll lets the queued events through but
// holds back the user's input, of which it only reads Esc.
#include "model/UiHost.h"

class CMainFrame;

class CFrameUiHost : public IUiHost
{
public:
    explicit CFrameUiHost(CMainFrame& frame) : m_frame(frame) {}

    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override;
    void SetStatusText(const QString& text) override;
    void ShowMessage(const QString& text) override;
    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override;
    std::optional<Answer> AskYesNoCancel(const QString& text, Answer unattendedAnswer) override;
    bool PollEscape() override;
    bool AskFilePassword(const QString& fileName, QString& password, WindowHandle owner) override;
    bool AskRetry(const QString& text) override;
    bool AppendCommandOutput(const QString& text) override;

private:
    CMainFrame& m_frame;
};
