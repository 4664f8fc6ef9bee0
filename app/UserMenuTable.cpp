#include "app/UserMenuTable.h"

#include "model/CodePageConverter.h"

#include <QFile>

namespace {

constexpr int kCaptionWidth = 20;
constexpr int kNumberWidth = 2;
constexpr int kPromptWidth = 100;
constexpr int kChildrenWidth = 3;
constexpr int kShortCommand = 512;
constexpr int kLongCommand = 4096;
constexpr int kHeaderChars = 20;
constexpr int kLongCommandFlag = 100; // an 8-bit header number above it declares long commands

// The layout of one file: character size and command width.
struct Layout
{
    bool wide = false;
    int commandWidth = kShortCommand;

    qsizetype CharBytes() const { return wide ? 2 : 1; }
    qsizetype RecordBytes() const
    {
        return (kCaptionWidth + kNumberWidth + commandWidth + kPromptWidth + kChildrenWidth) * CharBytes();
    }
};

// Reads fixed-width fields from the bytes; a field that runs past the end reads what there is.
class CRecordReader
{
public:
    CRecordReader(const QByteArray& bytes, qsizetype start, Layout layout)
        : m_bytes(bytes), m_offset(start), m_layout(layout)
    {
    }

    bool HasBytes(qsizetype count) const { return m_offset + count <= m_bytes.size(); }
    qsizetype Offset() const { return m_offset; }

    // A text field of `width` characters, ending at its first zero character.
    QString Text(int width, bool ansiFromGbk = true)
    {
        const qsizetype bytes = width * m_layout.CharBytes();
        const QByteArray field = m_bytes.mid(m_offset, bytes);
        m_offset += bytes;
        if (m_layout.wide) {
            QString text(reinterpret_cast<const QChar*>(field.constData()), field.size() / 2);
            const qsizetype zero = text.indexOf(QChar(0));
            return zero < 0 ? text : text.left(zero);
        }
        const qsizetype zero = field.indexOf('\0');
        const QByteArray used = zero < 0 ? field : field.left(zero);
        (void)ansiFromGbk;
        return CCodePageConverter::AnsiToWide(used);
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_offset;
    Layout m_layout;
};

// A decimal number at the start of `text` (blanks skipped, up to the first non-digit); none when it overflows.
std::optional<int> LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    qint64 value = 0;
    for (; i < text.size() && text.at(i).isDigit(); ++i) {
        value = value * 10 + text.at(i).digitValue();
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return int(value);
}

CUserMenuTable::Entry ReadEntry(CRecordReader& reader, const Layout& layout)
{
    CUserMenuTable::Entry entry;
    entry.caption = reader.Text(kCaptionWidth);
    entry.number = LeadingNumber(reader.Text(kNumberWidth)).value_or(0);
    entry.command = reader.Text(layout.commandWidth);
    entry.prompt = reader.Text(kPromptWidth);
    entry.children = LeadingNumber(reader.Text(kChildrenWidth)).value_or(0);
    return entry;
}

constexpr char16_t kKeyTable[] = u"ABCDEFGHIJKL";

} // namespace

QString CUserMenuTable::MessageText(int id)
{
    switch (id) {
    case kEndOfFile:
        return QStringLiteral("非法到达文件尾!");
    case kNotMenuFile:
        return QStringLiteral("此文件非菜单资源文件!");
    case kBadTrailer:
        return QStringLiteral("此文件尾非法!");
    case kBadMenuId:
        return QStringLiteral("菜单的ID号错误!");
    default:
        return QString();
    }
}

void CUserMenuTable::AddMenu(const Entry& entry)
{
    m_menus.push_back(Menu{entry, {}});
}

void CUserMenuTable::AddMenuItem(int menu, const Entry& entry)
{
    if (menu >= 0 && menu < int(m_menus.size()))
        m_menus[size_t(menu)].items.push_back(Item{entry, {}});
}

void CUserMenuTable::AddSubItem(int menu, int item, const Entry& entry)
{
    if (menu < 0 || menu >= int(m_menus.size()))
        return;
    std::vector<Item>& items = m_menus[size_t(menu)].items;
    if (item >= 0 && item < int(items.size()))
        items[size_t(item)].subItems.push_back(entry);
}

int CUserMenuTable::ParseMenuFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kEndOfFile;
    return ParseMenuBytes(file.readAll());
}

int CUserMenuTable::ParseMenuBytes(const QByteArray& bytes)
{
    Layout layout;
    qsizetype start = 0;
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE) {
        layout.wide = true;
        layout.commandWidth = kLongCommand;
        start = 2;
    }
    CRecordReader header(bytes, start, layout);
    if (!header.HasBytes(kHeaderChars * layout.CharBytes()))
        return kEndOfFile;
    const QString headerText = header.Text(kHeaderChars);
    if (!headerText.contains(u"MENU"))
        return kNotMenuFile;
    Clear();
    std::optional<int> count = LeadingNumber(headerText.mid(4));
    if (!count)
        return kBadTrailer;
    if (!layout.wide && *count > kLongCommandFlag) {
        layout.commandWidth = kLongCommand;
        *count -= kLongCommandFlag;
    }
    CRecordReader records(bytes, header.Offset(), layout);
    // A record that runs past the end of the file ends the reading: the trailer cannot follow.
    auto next = [&](Entry& entry) {
        if (!records.HasBytes(layout.RecordBytes()))
            return false;
        entry = ReadEntry(records, layout);
        return true;
    };
    for (int menu = 0; menu < *count; ++menu) {
        Entry menuEntry;
        if (!next(menuEntry))
            return kBadTrailer;
        AddMenu(menuEntry);
        for (int item = 0; item < menuEntry.children; ++item) {
            Entry itemEntry;
            if (!next(itemEntry))
                return kBadTrailer;
            AddMenuItem(menu, itemEntry);
            for (int sub = 0; sub < itemEntry.children; ++sub) {
                Entry subEntry;
                if (!next(subEntry))
                    return kBadTrailer;
                AddSubItem(menu, item, subEntry);
            }
        }
    }
    const QString trailer = records.Text(kHeaderChars);
    return trailer.contains(u"END") ? 0 : kBadTrailer;
}

QString CUserMenuTable::MakeCustomMenuKey(int menu, int item, int subItem)
{
    auto letter = [](int position) { return QChar(kKeyTable[position]); };
    auto inReach = [](int position) { return position >= 0 && position < kKeyLetters; };
    if (!inReach(menu) || (item < 0 && subItem >= 0))
        return QString();
    QString key(letter(menu));
    if (item < 0)
        return key;
    if (!inReach(item))
        return QString();
    key += letter(item);
    if (subItem < 0)
        return key;
    if (!inReach(subItem))
        return QString();
    return key + letter(subItem);
}

int CUserMenuTable::CustomMenuKeyLevel(const QString& key)
{
    return key.size() >= 1 && key.size() <= 3 ? int(key.size()) : -1;
}

int CUserMenuTable::IdOfKey(const QString& key)
{
    if (CustomMenuKeyLevel(key) < 0)
        return 0;
    int number = 0;
    for (QChar letter : key) {
        const int position = letter.unicode() - u'A';
        if (position < 0 || position >= 26)
            return 0;
        number = number * 26 + position;
    }
    // One letter 0..25, two letters 26 + ..., three letters 676 + ...
    if (key.size() == 2)
        number += 26;
    else if (key.size() == 3)
        number += 676;
    return kFirstId + number;
}

QString CUserMenuTable::KeyOfId(int id)
{
    const int number = id - kFirstId;
    if (number < 0 || id > kLastId)
        return QString();
    auto letter = [](int position) { return QChar(char16_t(u'A' + position)); };
    if (number < 26)
        return QString(letter(number));
    if (number < 676) {
        const int rest = number - 26;
        return QString(letter(rest / 26)) + letter(rest % 26);
    }
    const int rest = number - 676;
    return QString(letter(rest / 676)) + letter((rest / 26) % 26) + letter(rest % 26);
}

const CUserMenuTable::Entry* CUserMenuTable::FindByKey(const QString& key) const
{
    const int level = CustomMenuKeyLevel(key);
    if (level < 0)
        return nullptr;
    auto position = [&key](int index) { return int(key.at(index).unicode() - u'A'); };
    const int menu = position(0);
    if (menu < 0 || menu >= int(m_menus.size()))
        return nullptr;
    if (level == 1)
        return &m_menus[size_t(menu)].entry;
    const int item = position(1);
    const std::vector<Item>& items = m_menus[size_t(menu)].items;
    if (item < 0 || item >= int(items.size()))
        return nullptr;
    if (level == 2)
        return &items[size_t(item)].entry;
    const int sub = position(2);
    const std::vector<Entry>& subs = items[size_t(item)].subItems;
    return sub >= 0 && sub < int(subs.size()) ? &subs[size_t(sub)] : nullptr;
}
