/*
 * Lets a test play the user of a CDialogForm. Type, Click, DoubleClick, Choose and ClickRadio pass
 * an event to the form's OnControl, after changing the control records where the action calls for
 * it, and the form answers through the IDialogControls methods on the same records. Setters raise
 * no events, so a change made by the form does not call it back. Boxes go to the scripted
 * messages, while focus, caption and the end of the dialog are merely stored for the test to read.
 */
#pragma once
// Controls of a form without any window, for the tests of forms: every control is a record of text, value,
// items and states that the test sets and reads; message boxes are recorded and answered from a script.
#include "dialogs/forms/DialogControls.h"
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/MessageSeam.h"

#include <QMap>

#include <ostream>

#include <deque>
#include <optional>
#include <vector>

// Texts in test failures as UTF-8.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class CScriptedMessages : public IMessageSeam
{
public:
    MessageAnswer Show(const DialogMessage& message) override
    {
        m_shown.push_back(message);
        // Without a scripted answer a Yes/No box gets No and any other box Ok, so a test that
        // scripts nothing takes the declining path.
        if (m_answers.empty())
            return message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
        // Copied before the pop, which destroys the front element.
        const MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    // The texts shown so far, oldest first.
    QStringList Texts() const
    {
        QStringList texts;
        for (const DialogMessage& message : m_shown)
            texts << message.text;
        return texts;
    }
    // Empty when nothing was shown, so a test can compare with an empty text to expect silence.
    QString Last() const { return m_shown.empty() ? QString() : m_shown.back().text; }
    // Forgets the shown boxes but keeps the answers still waiting.
    void Clear() { m_shown.clear(); }

    std::vector<DialogMessage> m_shown;
    std::deque<MessageAnswer> m_answers;
};

class CFakeDialogControls : public IDialogControls
{
public:
    struct Control
    {
        QString text;
        // Holds the check state, 1 for the checked radio button, or the index of the chosen item,
        // with -1 for none.
        int value = 0;
        QStringList items;
        bool enabled = true;
        bool visible = true;
        // 0 means no limit.
        int maxLength = 0;
        bool tristate = false;
        int repaints = 0;
        QMap<int, bool> itemChecks;
        TextSpan selection;
    };

    QString Text(int id) const override
    {
        const Control& control = m_controls[id];
        // A list without text of its own reads as its chosen item: items a and b with value 1 give
        // "b". Text that is set wins over the item, and a value outside the list falls through to
        // the empty text.
        if (!control.items.isEmpty() && control.text.isEmpty() && control.value >= 0 &&
            control.value < control.items.size())
            return control.items[control.value];
        return control.text;
    }
    void SetText(int id, const QString& text) override
    {
        Control& control = m_controls[id];
        // Cuts at the limit in force now. A limit set later does not shorten text that is already
        // there.
        control.text = control.maxLength > 0 ? text.left(control.maxLength) : text;
    }
    int Value(int id) const override { return m_controls[id].value; }
    void SetValue(int id, int value) override { m_controls[id].value = value; }
    QStringList Items(int id) const override { return m_controls[id].items; }
    void SetItems(int id, const QStringList& items) override
    {
        m_controls[id].items = items;
        // A new list has no choice, so a form must set the value after the items, not before.
        m_controls[id].value = -1;
    }
    bool IsItemChecked(int id, int index) const override { return m_controls[id].itemChecks.value(index); }
    void SetItemChecked(int id, int index, bool checked) override { m_controls[id].itemChecks[index] = checked; }
    TextSpan Selection(int id) const override { return m_controls[id].selection; }
    void Select(int id, TextSpan span) override { m_controls[id].selection = span; }
    bool IsEnabled(int id) const override { return m_controls[id].enabled; }
    void SetEnabled(int id, bool enabled) override { m_controls[id].enabled = enabled; }
    bool IsVisible(int id) const override { return m_controls[id].visible; }
    void SetVisible(int id, bool visible) override { m_controls[id].visible = visible; }
    void SetMaxLength(int id, int length) override { m_controls[id].maxLength = length; }
    void SetTristate(int id, bool tristate) override { m_controls[id].tristate = tristate; }
    void Focus(int id) override { m_focus = id; }
    void Repaint(int id) override { ++m_controls[id].repaints; }
    QString Caption() const override { return m_caption; }
    void SetCaption(const QString& caption) override { m_caption = caption; }
    void EndDialog(int result) override { m_ended = result; }
    IMessageSeam& Messages() override { return m_messages; }

    // The user's side: typing, clicking, choosing.
    void Type(CDialogForm& form, int id, const QString& text)
    {
        // Bypasses SetText, so the length limit does not cut what is typed here.
        m_controls[id].text = text;
        form.OnControl(*this, id, ControlEvent::Changed);
    }
    void Click(CDialogForm& form, int id)
    {
        form.OnControl(*this, id, ControlEvent::Clicked);
    }
    void DoubleClick(CDialogForm& form, int id)
    {
        form.OnControl(*this, id, ControlEvent::DoubleClicked);
    }
    void Choose(CDialogForm& form, int id, int item)
    {
        m_controls[id].value = item;
        // Old text would hide the newly chosen item from Text().
        m_controls[id].text.clear();
        form.OnControl(*this, id, ControlEvent::Changed);
    }
    // Checks a radio button of a group and clears the others.
    void ClickRadio(CDialogForm& form, std::initializer_list<int> group, int id)
    {
        // The whole group is updated before the single event, so the form never sees two buttons
        // checked. The clicked id must be in the group or it stays unchecked.
        for (int other : group)
            m_controls[other].value = other == id ? 1 : 0;
        form.OnControl(*this, id, ControlEvent::Clicked);
    }

    // Mutable because operator[] inserts a default record on first access, even from the const
    // getters. An id never set up reads as enabled, visible and empty.
    mutable QMap<int, Control> m_controls;
    CScriptedMessages m_messages;
    QString m_caption;
    int m_focus = 0;
    // Empty until EndDialog, which tells an open dialog from one that ended with result 0.
    std::optional<int> m_ended;
};

// A file dialog that records what it was asked and answers the scripted path (empty: Cancel).
class CScriptedFileChoices : public IFileChoiceSeam
{
public:
    std::optional<FileChoice> ChooseFile(const FileChoiceRequest& request) override
    {
        // Recorded before the answer is looked at, so a cancelled choice counts as a request too.
        m_requests.push_back(request);
        if (m_answer.isEmpty())
            return std::nullopt;
        FileChoice choice;
        choice.paths = {m_answer};
        return choice;
    }
    QString m_answer;
    std::vector<FileChoiceRequest> m_requests;
};
