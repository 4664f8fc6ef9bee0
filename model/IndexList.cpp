/*
 * Checks a typed list in one pass over its characters and counts its items, without keeping their
 * values. The first fault ends the pass with the refused result.
 */
#include "model/IndexList.h"

#include "model/A1Reference.h"

namespace {

constexpr int kBadListId = 62115;

bool IsItemChar(QChar c, IndexListKind kind)
{
    if (kind == IndexListKind::Numbers)
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool IsValidItem(const QString& item, IndexListKind kind)
{
    int column = 0;
    // Digits pass at any length or value; letters must convert to a column, whose index is dropped
    // here.
    return kind == IndexListKind::Numbers || ColumnLettersToIndex(item, column);
}

} // namespace

IndexListCheck CheckIndexList(const QString& text, IndexListKind kind)
{
    enum class State
    {
        Start,
        InItem,
        AfterItem,
    };
    const IndexListCheck refused{false, 0, kBadListId};
    State state = State::Start;
    IndexListCheck check{true, 0, 0};
    QString item;
    auto endItem = [&] {
        ++check.count;
        const bool valid = IsValidItem(item, kind);
        item.clear();
        return valid;
    };
    for (const QChar c : text) {
        if (IsItemChar(c, kind)) {
            if (state == State::AfterItem)
                return refused;
            state = State::InItem;
            item += c;
        } else if (c == QLatin1Char(' ')) {
            if (state == State::InItem)
                state = State::AfterItem;
        } else if (c == QLatin1Char(',') && state == State::InItem) {
            // Going back to Start makes a second comma fail, so "1,,2" is refused.
            if (!endItem())
                return refused;
            state = State::Start;
        } else {
            return refused;
        }
    }
    // The last item has no comma to end it: "1,2" reaches a count of 2 here, "1,2," already had
    // it.
    if (!item.isEmpty() && !endItem())
        return refused;
    return check;
}
