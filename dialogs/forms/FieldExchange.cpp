/*
 * Moves values between form members and controls, with the direction fixed at construction. The
 * field methods share one pattern: Skip decides whether to act, loading writes the control, and
 * saving reads it and stores the value if its checks pass. A failed check goes to Fail, which
 * leaves the member unchanged and makes later fields skip themselves. Integer parsing goes through
 * a 64-bit reader, so that a number too large can be told from text that is no number.
 */
#include "dialogs/forms/FieldExchange.h"

#include "dialogs/forms/DialogControls.h"
#include "model/StringTable.h"

#include <limits>

namespace {

constexpr int kNotIntegerId = 61712;
constexpr int kRangeId = 61714;
constexpr int kLengthId = 61716;

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The integer of a field held wide enough to tell a value past 32 bits; digits beyond 18 are held at the
// largest 64-bit magnitude so that they still count as out of range.
std::optional<qint64> ReadWideInteger(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && IsBlank(text[first]))
        ++first;
    while (end > first && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    // The sign is stepped over here, so a lone "-" leaves no digits and is refused just below. A
    // blank between sign and digits fails in the loop.
    if (first < end && (text[first] == QLatin1Char('-') || text[first] == QLatin1Char('+')))
        negative = text[first++] == QLatin1Char('-');
    if (first == end)
        return std::nullopt;
    qint64 value = 0;
    constexpr qint64 kHeld = std::numeric_limits<qint64>::max() / 10;
    for (qsizetype at = first; at < end; ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Multiplying only below a tenth of the 64-bit maximum keeps the sum from overflowing.
        // Longer input stays far beyond 32 bits, yet the loop goes on, so a later letter is still
        // found.
        value = value >= kHeld ? kHeld : value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

} // namespace

CFieldExchange::CFieldExchange(IDialogControls& controls, Direction direction)
    : m_controls(controls), m_direction(direction)
{
}

QString CFieldExchange::NotIntegerMessage()
{
    return LoadResString(kNotIntegerId);
}

QString CFieldExchange::RangeMessage(int min, int max)
{
    // The first arg fills the lowest-numbered marker, so min must come before max.
    return LoadResString(kRangeId).arg(min).arg(max);
}

QString CFieldExchange::LengthMessage(int maxLength)
{
    return LoadResString(kLengthId).arg(maxLength);
}

std::optional<int> CFieldExchange::ReadInteger(const QString& text)
{
    const std::optional<qint64> value = ReadWideInteger(text);
    // A number past 32 bits counts as unreadable here: 2147483648 gives nothing, and the Integer
    // without a range then reports it as not an integer.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

bool CFieldExchange::Skip(int id) const
{
    // The enabled state matters only when saving; loading fills disabled controls too.
    return Failed() || (Saving() && !m_controls.IsEnabled(id));
}

void CFieldExchange::Fail(int id, const QString& message)
{
    // A later failure must not replace the first, whose control gets the focus.
    if (!m_failure)
        m_failure = FieldFailure{id, message};
}

void CFieldExchange::Integer(int id, int& member)
{
    if (Skip(id))
        return;
    if (!Saving()) {
        m_controls.SetText(id, QString::number(member));
        return;
    }
    const std::optional<int> value = ReadInteger(m_controls.Text(id));
    if (!value)
        return Fail(id, NotIntegerMessage());
    member = *value;
}

void CFieldExchange::Integer(int id, int& member, int min, int max)
{
    if (Skip(id))
        return;
    if (!Saving()) {
        m_controls.SetText(id, QString::number(member));
        return;
    }
    // The wide value is compared before narrowing, so with 1..100 an entry of 3000000000 gets the
    // range message instead of wrapping into an int.
    const std::optional<qint64> value = ReadWideInteger(m_controls.Text(id));
    if (!value)
        return Fail(id, NotIntegerMessage());
    if (*value < min || *value > max)
        return Fail(id, RangeMessage(min, max));
    member = int(*value);
}

void CFieldExchange::Text(int id, QString& member, int maxLength)
{
    if (Skip(id))
        return;
    if (!Saving()) {
        // A limit cuts what a control holds: only a field that starts empty gets it, the others are measured.
        if (maxLength > 0 && member.isEmpty())
            m_controls.SetMaxLength(id, maxLength);
        m_controls.SetText(id, member);
        return;
    }
    const QString text = m_controls.Text(id);
    // The control may have no limit of its own, when the member was not empty at loading, so the
    // length is measured here.
    if (maxLength > 0 && text.size() > maxLength)
        return Fail(id, LengthMessage(maxLength));
    member = text;
}

void CFieldExchange::Check(int id, int& member)
{
    if (Skip(id))
        return;
    if (!Saving()) {
        // The third state is -1 in the member and 2 in the control; saving maps it back.
        m_controls.SetValue(id, member == -1 ? 2 : member);
        return;
    }
    const int state = m_controls.Value(id);
    member = state == 2 ? -1 : state;
}

void CFieldExchange::Radio(std::initializer_list<int> ids, int& member)
{
    // The first button stands for the group: if it is disabled when saving, the member is kept.
    // The size test must come first, since an empty list has no first id.
    if (ids.size() == 0 || Skip(*ids.begin()))
        return;
    int position = 0;
    if (!Saving()) {
        // Each button is written, so a member of 1 among three gives 0, 1, 0, and -1 clears them
        // all.
        for (int id : ids)
            m_controls.SetValue(id, position++ == member ? 1 : 0);
        return;
    }
    // Stays -1 if no button is checked; otherwise the first checked one wins.
    member = -1;
    for (int id : ids) {
        if (m_controls.Value(id) != 0) {
            member = position;
            return;
        }
        ++position;
    }
}

void CFieldExchange::Selection(int id, int& member)
{
    // The position is stored as the control gives it, with no range check.
    if (Skip(id))
        return;
    if (!Saving())
        m_controls.SetValue(id, member);
    else
        member = m_controls.Value(id);
}
