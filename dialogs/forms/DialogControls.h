#pragma once
// What a dialog's form does to the controls of its dialog. Each control is known by its id; in the Qt dialogs
// it is the widget named "ctl" followed by the id (an OK button is "ctl1", Cancel "ctl2"). The Qt dialogs
// implement this over their widgets, the tests over a scripted set of controls without any window.
#include <QString>
#include <QStringList>

class IMessageSeam;

// A part of an edit's text: where it starts and how many characters it holds (0: the caret).
struct TextSpan
{
    int start = 0;
    int length = 0;
};

// What happened to a control.
enum class ControlEvent
{
    Clicked,  // a button, check box or radio button was clicked
    Changed,  // an edit's text changed (each keystroke), a combo box's or list's selection changed
    DoubleClicked, // an entry of a list was double-clicked (it is the current one)
};

class IDialogControls
{
public:
    virtual ~IDialogControls() = default;

    // The text of an edit, of an editable combo box's field, of the current item of a combo box or list
    // (empty when none), or the caption of a label, button or group box.
    virtual QString Text(int id) const = 0;
    virtual void SetText(int id, const QString& text) = 0;
    // The state of a check box (0, 1, or 2 for the third state), of a radio button (0 or 1), the current item
    // of a combo box or list (-1: none).
    virtual int Value(int id) const = 0;
    virtual void SetValue(int id, int value) = 0;
    // The items of a combo box or list. Owner-drawn lists keep the items they were built with.
    virtual QStringList Items(int id) const = 0;
    virtual void SetItems(int id, const QStringList& items) = 0;

    // The tick of item `index` of a list whose items carry check boxes (a list without them has none).
    virtual bool IsItemChecked(int id, int index) const
    {
        (void)id;
        (void)index;
        return false;
    }
    virtual void SetItemChecked(int id, int index, bool checked)
    {
        (void)id;
        (void)index;
        (void)checked;
    }

    // The selected part of an edit's text, and selecting one (the edit scrolls to it).
    virtual TextSpan Selection(int id) const
    {
        (void)id;
        return {};
    }
    virtual void Select(int id, TextSpan span)
    {
        (void)id;
        (void)span;
    }

    virtual bool IsEnabled(int id) const = 0;
    virtual void SetEnabled(int id, bool enabled) = 0;
    virtual bool IsVisible(int id) const = 0;
    virtual void SetVisible(int id, bool visible) = 0;
    // Edits: no more than `length` characters can be typed.
    virtual void SetMaxLength(int id, int length) = 0;
    // Check boxes: whether the third state is offered.
    virtual void SetTristate(int id, bool tristate) = 0;
    // The focus goes to the control, and an edit's whole text is selected.
    virtual void Focus(int id) = 0;
    // An owner-drawn control (a sample, a preview) is drawn again.
    virtual void Repaint(int id) = 0;

    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // Closes the dialog with a modal result (a button other than OK that ends the dialog).
    virtual void EndDialog(int result) = 0;

    // The message boxes of this dialog.
    virtual IMessageSeam& Messages() = 0;
};
