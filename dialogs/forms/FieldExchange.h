#pragma once
// The exchange of a form's members with its dialog's controls, in one direction at a time: loading shows the
// members, saving reads and checks the controls into the members. Saving stops at the first field that fails:
// its message is kept (Failure()) and later fields are left alone, so the caller can show the box and put the
// focus on that field while the dialog stays open.
//
// A control that is disabled when saving is neither read nor checked: its member keeps the caller's value.
// Messages come from the string table: 61712 (not an integer), 61714 (an integer outside its range), 61716
// (a text too long). Their placeholders are replaced by the numbers only; a user's text is never a format.
#include <QString>

#include <initializer_list>
#include <optional>

class IDialogControls;

struct FieldFailure
{
    int controlId = 0;
    QString message;
};

class CFieldExchange
{
public:
    enum class Direction
    {
        Load,
        Save,
    };

    CFieldExchange(IDialogControls& controls, Direction direction);

    bool Saving() const { return m_direction == Direction::Save; }
    bool Failed() const { return m_failure.has_value(); }
    const std::optional<FieldFailure>& Failure() const { return m_failure; }
    IDialogControls& Controls() { return m_controls; }

    // An integer field: blanks at both ends, an optional sign and digits; anything else fails with 61712.
    void Integer(int id, int& member);
    // An integer field within min..max (61714 outside).
    void Integer(int id, int& member, int min, int max);
    // A text field. With a maximum: an empty member limits the control while loading (nothing longer can be
    // typed); a longer text fails with 61716 when saving.
    void Text(int id, QString& member, int maxLength = 0);
    // A check box: 0, 1, or 2 for the third state. Loading -1 shows the third state.
    void Check(int id, int& member);
    // A group of radio buttons: the member is the position of the checked one in `ids`, -1 for none.
    void Radio(std::initializer_list<int> ids, int& member);
    // The current item of a combo box or list: -1 for none.
    void Selection(int id, int& member);

    // A failure of the form's own checks, kept like a field's.
    void Fail(int id, const QString& message);

    // The messages of the field checks.
    static QString NotIntegerMessage();
    static QString RangeMessage(int min, int max);
    static QString LengthMessage(int maxLength);

    // The strict reading of an integer field: blanks (space, tab) at the ends, an optional sign, one or more
    // decimal digits. Nothing when the text is anything else or does not fit 32 bits.
    static std::optional<int> ReadInteger(const QString& text);

private:
    bool Skip(int id) const;

    IDialogControls& m_controls;
    Direction m_direction;
    std::optional<FieldFailure> m_failure;
};
