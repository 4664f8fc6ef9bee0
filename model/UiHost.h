#pragma once
// The seam through which the core reaches the user interface: status-bar notices, message boxes, yes/no
// questions and polling for Esc. The application installs its own host into CGlobalServices; until then,
// and in headless runs, CHeadlessUiHost writes to stderr.
#include <QString>

#include <optional>

class IUiHost
{
public:
    enum class Answer { Yes, No };

    virtual ~IUiHost() = default;

    // False when there is no main window to show notices in (notices are then dropped).
    virtual bool HasMainWindow() const = 0;
    // The text pane 0 of the status bar shows now.
    virtual QString GetStatusText() const = 0;
    // Shows `text` in pane 0 of the status bar and repaints it at once.
    virtual void SetStatusText(const QString& text) = 0;
    // A modal message box with `text`.
    virtual void ShowMessage(const QString& text) = 0;
    // A yes/no question; a host that cannot ask anybody returns `unattendedAnswer`.
    virtual Answer AskYesNo(const QString& text, Answer unattendedAnswer) = 0;
    // A question with Yes, No and Cancel: nullopt for Cancel. A host that cannot ask anybody returns
    // `unattendedAnswer`; the default asks the yes/no question (no Cancel).
    virtual std::optional<Answer> AskYesNoCancel(const QString& text, Answer unattendedAnswer)
    {
        return AskYesNo(text, unattendedAnswer);
    }
    // True when the user pressed Esc since the last poll.
    virtual bool PollEscape() = 0;

    // An opaque owner window of a prompt; null: the main window.
    using WindowHandle = void*;
    // The file-password prompt for the report `fileName`, with an empty password field: true with
    // the typed text when the user confirms. A host that cannot ask anybody gives up (false).
    virtual bool AskFilePassword(const QString& fileName, QString& password, WindowHandle owner)
    {
        (void)fileName;
        (void)password;
        (void)owner;
        return false;
    }
    // Appends `text` to what the command window shows; false (nothing shown) without a command window.
    virtual bool AppendCommandOutput(const QString& text)
    {
        (void)text;
        return false;
    }
    // A message box with Retry and Cancel: true for Retry. Without anybody to ask: Cancel.
    virtual bool AskRetry(const QString& text)
    {
        ShowMessage(text);
        return false;
    }
};

// The host of runs without a window: notices and messages go to stderr as UTF-8 lines, questions get the
// unattended answer and Esc is never pressed.
class CHeadlessUiHost : public IUiHost
{
public:
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return m_strStatusText; }
    void SetStatusText(const QString& text) override;
    void ShowMessage(const QString& text) override;
    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override;
    bool PollEscape() override { return false; }

private:
    QString m_strStatusText;
};
