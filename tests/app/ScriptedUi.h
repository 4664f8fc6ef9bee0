#pragma once
// The message seam of the app tests: it keeps the messages and questions it was shown, the status text, and
// answers every yes/no question as scripted.
#include "model/UiHost.h"

#include <QString>
#include <QStringList>

class CScriptedUi : public IUiHost
{
public:
    bool HasMainWindow() const override { return true; }
    QString GetStatusText() const override { return status; }
    void SetStatusText(const QString& text) override { status = text; }
    void ShowMessage(const QString& text) override { messages.push_back(text); }
    Answer AskYesNo(const QString& text, Answer) override
    {
        messages.push_back(text);
        return answer;
    }
    bool PollEscape() override { return false; }

    QString status;
    QStringList messages;
    Answer answer = Answer::Yes;
};
