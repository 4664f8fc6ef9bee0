#pragma once
// The command window's edit: Enter runs the line the caret stands on and writes the text anew (a line run from
// further up is repeated at the end), F1 asks the help for the keyword at the caret.
#include "command/CommandLineHistory.h"

#include <QPlainTextEdit>
#include <functional>

class CCommandEdit : public QPlainTextEdit
{
public:
    using Runner = std::function<void(const QString& line)>;
    using Help = std::function<void(const QString& keyword)>;

    CCommandEdit(Runner run, Help help, QWidget* parent = nullptr);

    const CCommandLineHistory& History() const { return m_history; }
    // What F1 asks the help for.
    QString KeywordAtCaret() const;
    // Output of a command (the listing of `list`): while a line runs it follows the text written after the run,
    // otherwise it is appended at once.
    void AppendOutput(const QString& text);
    // The document's copy, cut and paste while the edit has the focus: false (nothing done) for other commands.
    bool RunEditCommand(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RunCaretLine();

    Runner m_run;
    Help m_help;
    CCommandLineHistory m_history;
    bool m_bRunning = false;
    QString m_strRunOutput;
};
