#pragma once
// The message boxes of the dialogs. A dialog never opens a box itself: it hands the text, the caption and the
// buttons to this seam, which the Qt dialogs answer with a real box and the tests with a script.
#include <QString>

enum class MessageButtons
{
    Ok,
    YesNo,
};

enum class MessageAnswer
{
    Ok,
    Yes,
    No,
};

struct DialogMessage
{
    QString text;
    QString caption; // empty: the program's own caption (string 57344)
    MessageButtons buttons = MessageButtons::Ok;
};

class IMessageSeam
{
public:
    virtual ~IMessageSeam() = default;
    // Shows the box modally and gives the button the user pressed (Ok for an OK box).
    virtual MessageAnswer Show(const DialogMessage& message) = 0;

    // Shortcuts.
    void Tell(const QString& text, const QString& caption = QString()) { Show({text, caption, MessageButtons::Ok}); }
    bool AskYes(const QString& text, const QString& caption = QString())
    {
        return Show({text, caption, MessageButtons::YesNo}) == MessageAnswer::Yes;
    }
};
