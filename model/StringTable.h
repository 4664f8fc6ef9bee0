#pragma once
// The string table: every text shown to the user, loaded by its id.
//
// A table is a UTF-8 text file, one entry a line: id<TAB>text. In texts \n, \r, \t and \\ stand for line
// feed, carriage return, tab and backslash; lines starting with '#' and empty lines are skipped. The
// Simplified Chinese table is built into the program; a second language is a file of the same format that
// replaces it as a whole, as a language resource library would. An entry whose text is the placeholder
// kMissingTextPlaceholder (an id known to exist whose text is not known) reads as that placeholder with the
// id written in place of "ID", so the gap shows wherever the text is used.
#include <QHash>
#include <QString>
#include <QStringList>

class CStringTable
{
public:
    static const QString kMissingTextPlaceholder;

    // Reads a table; lines that are not entries are reported in `errors` (line number and reason) and skipped.
    static CStringTable Parse(const QByteArray& utf8, QStringList* errors = nullptr);

    // The text of `id`; empty when the table has no entry for it.
    QString Text(int id) const;
    bool Contains(int id) const { return m_texts.contains(id); }
    qsizetype Count() const { return m_texts.size(); }

private:
    static bool Unescape(const QString& escaped, QString& text);

    QHash<int, QString> m_texts;
};

// Text of string-table entry `id` in the current language; empty when the id has no entry.
QString LoadResString(int id);

// Makes the table in `path` the current language. A file that cannot be read or holds a line that is not an
// entry is refused with `error` set, and the current language stays.
bool LoadLanguageStringTable(const QString& path, QString* error = nullptr);

// Goes back to the built-in Simplified Chinese table.
void UseBuiltInStringTable();
