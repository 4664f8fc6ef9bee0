#pragma once
// A custom menu read from a menu file (".mnu"): menus, their items and the items' sub-items, each with a
// caption, a number, a command text and a prompt. Keys of one to three letters "A".."L" (one per level) name
// the entries; the command id of an entry is 40000 plus its key's number (40000..48409). The reader takes the
// UTF-16 layout (FF FE first) and the 8-bit layout (code page 936), with 512- or 4096-character commands.
// Window-free.
#include <QString>

#include <optional>
#include <vector>

class CUserMenuTable
{
public:
    static constexpr int kFirstId = 40000;
    static constexpr int kLastId = 48409;
    static constexpr int kKeyLetters = 12;

    struct Entry
    {
        QString caption;
        QString command;
        QString prompt;
        int number = 0;
        int children = 0;
    };
    struct Item
    {
        Entry entry;
        std::vector<Entry> subItems;
    };
    struct Menu
    {
        Entry entry;
        std::vector<Item> items;
    };

    // Message ids of the reader: 0 read whole.
    static constexpr int kEndOfFile = 62542;   // "非法到达文件尾!"
    static constexpr int kNotMenuFile = 62543; // "此文件非菜单资源文件!"
    static constexpr int kBadTrailer = 62544;  // "此文件尾非法!"
    static constexpr int kBadMenuId = 62545;   // "菜单的ID号错误!"
    static QString MessageText(int id);

    void Clear() { m_menus.clear(); }
    void AddMenu(const Entry& entry);
    void AddMenuItem(int menu, const Entry& entry);
    void AddSubItem(int menu, int item, const Entry& entry);
    const std::vector<Menu>& Menus() const { return m_menus; }

    // Reads the file at `path` into the table: 0, or the id of the message that says why it stopped (the
    // table keeps what was read before).
    int ParseMenuFile(const QString& path);
    // The same over the file's bytes.
    int ParseMenuBytes(const QByteArray& bytes);

    // "A", "AB", "ABC" for (menu, item, sub-item) positions, -1 for an absent level; empty when out of reach.
    static QString MakeCustomMenuKey(int menu, int item, int subItem);
    // 1, 2 or 3 for a key of that length, -1 otherwise.
    static int CustomMenuKeyLevel(const QString& key);
    // The command id of a key (0 for an empty or bad key) and the key of a command id (empty when none).
    static int IdOfKey(const QString& key);
    static QString KeyOfId(int id);
    // The entry a key names, none when the table has no such entry.
    const Entry* FindByKey(const QString& key) const;

private:
    std::vector<Menu> m_menus;
};
