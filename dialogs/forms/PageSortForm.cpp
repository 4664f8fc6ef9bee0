/*
 * Lets the user pick up to three sort keys and stores them in m_fields.keys, either for sorting
 * pages or for sorting the lines of a variable area. Init decides by pageSort which set of
 * controls is visible, and the other methods follow the same switch. Exchange carries the
 * ascending or descending choice, while Confirm reads the key texts and marks the keys left empty.
 * Confirm has to run after a saving Exchange, because Exchange writes a direction of 0 or more and
 * would wipe out that mark.
 */
#include "dialogs/forms/PageSortForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {

constexpr int kFirstKeyWrongId = 62186; // 62187, 62188 for the second and third key
constexpr int kKeysOutOfOrderId = 62189;
constexpr int kRowVariableCaptionId = 62184;
constexpr int kColumnVariableCaptionId = 62185;

// The keyword names in the order of the keyword index (0 单位名称 ... 5 日), and the order the combos list them.
constexpr int kKeywordTextIds[6] = {62036, 62035, 62037, 62038, 62039, 62040};
// Entries are indexes into kKeywordTextIds, so the combos start with text 62037 and show 单位名称,
// index 0, in fifth place.
constexpr int kListedKeywords[6] = {2, 3, 4, 5, 0, 1};

} // namespace

void CPageSortForm::Init(IDialogControls& controls)
{
    QStringList items;
    for (int keyword : kListedKeywords)
        items << LoadResString(kKeywordTextIds[keyword]);
    if (!m_fields.customKeyword.isEmpty())
        items << m_fields.customKeyword;
    for (int index = 0; index < 3; ++index) {
        controls.SetItems(kKeyCombos[index], items);
        controls.SetVisible(kKeyCombos[index], m_fields.pageSort != 0);
        controls.SetVisible(kKeyEdits[index], m_fields.pageSort == 0);
    }
    if (m_fields.pageSort == 0)
        controls.SetCaption(LoadResString(m_fields.rowVariable ? kRowVariableCaptionId : kColumnVariableCaptionId));
}

void CPageSortForm::Exchange(CFieldExchange& exchange)
{
    for (int index = 0; index < 3; ++index) {
        PageSortFields::Key& key = m_fields.keys[size_t(index)];
        // A key left empty has direction -1, which matches neither radio, so it is shown as
        // ascending.
        int direction = key.direction < 0 ? 0 : key.direction;
        exchange.Radio({kAscendingIds[index], kDescendingIds[index]}, direction);
        if (exchange.Saving())
            key.direction = direction < 0 ? 0 : direction;
    }
}

bool CPageSortForm::ReadPageKey(int index, const QString& text)
{
    PageSortFields::Key& key = m_fields.keys[size_t(index)];
    // The custom keyword's name counts first, even when it equals a fixed name.
    if (!m_fields.customKeyword.isEmpty() && text == m_fields.customKeyword) {
        // 6 is the first index after the fixed keywords 0 to 5.
        key.keyword = 6;
        return true;
    }
    for (int keyword = 0; keyword < 6; ++keyword)
        if (text == LoadResString(kKeywordTextIds[keyword])) {
            key.keyword = keyword;
            return true;
        }
    int column0 = 0, row0 = 0;
    if (!ParseCellName(text, column0, row0))
        return false;
    // -1 tells a cell key from a keyword key. Row and column are stored from 1, so "b3" is parsed
    // as column 1, row 2 and kept as col 2, row 3.
    key.keyword = -1;
    key.row = row0 + 1;
    key.col = column0 + 1;
    return true;
}

bool CPageSortForm::ReadLineKey(int index, const QString& text)
{
    PageSortFields::Key& key = m_fields.keys[size_t(index)];
    if (m_fields.rowVariable) {
        int column0 = 0;
        if (!ColumnLettersToIndex(text, column0))
            return false;
        // Only the column counts here and key.row stays as it was; "B" has index 1 and is stored
        // as 2.
        key.col = column0 + 1;
        return true;
    }
    const std::optional<int> row = CFieldExchange::ReadInteger(text);
    if (!row || *row < 1)
        return false;
    key.row = *row;
    return true;
}

void CPageSortForm::Refuse(IDialogControls& controls, int messageId, int focusId)
{
    controls.Messages().Tell(LoadResString(messageId));
    controls.Focus(focusId);
}

std::optional<int> CPageSortForm::Confirm(IDialogControls& controls)
{
    const int* keyIds = m_fields.pageSort ? kKeyCombos : kKeyEdits;
    bool given[3] = {};
    for (int index = 0; index < 3; ++index) {
        const QString text = controls.Text(keyIds[index]).trimmed();
        PageSortFields::Key& key = m_fields.keys[size_t(index)];
        if (text.isEmpty()) {
            // Marks the key as not given; its other fields keep their old values.
            key.direction = -1;
            continue;
        }
        const bool read = m_fields.pageSort ? ReadPageKey(index, text) : ReadLineKey(index, text);
        if (!read) {
            Refuse(controls, kFirstKeyWrongId + index, keyIds[index]);
            return std::nullopt;
        }
        given[index] = true;
    }
    // Keys must be filled without a gap. With keys 1 and 3 but no key 2 the focus goes to the
    // second control, and with no key 1 to the first; key 1 alone is enough.
    if (!given[0] || (given[2] && !given[1])) {
        Refuse(controls, kKeysOutOfOrderId, keyIds[given[0] ? 1 : 0]);
        return std::nullopt;
    }
    return DialogResult::kOk;
}
