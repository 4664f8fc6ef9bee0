#pragma once
// Comma-separated text tables: the first line names the fields, each further line is a record. Files are
// UTF-16LE with a byte-order mark; a file without the mark is read as UTF-8 when it is valid UTF-8, and, where
// the caller allows it, as code page 936 otherwise. A value that begins with a double quote is quoted: it
// ends at the closing quote (a doubled quote stands for one) and may hold commas and line breaks; every other
// value is taken as it stands.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class CTableStore;
class QIODevice;

class CTextTableFile
{
public:
    enum class Encodings
    {
        Unicode,        // UTF-16 with its mark, or UTF-8
        UnicodeOrAnsi,  // and any other bytes as code page 936
    };

    // The text of the bytes; none when they are not text of the allowed encodings.
    static std::optional<QString> Decode(const QByteArray& bytes, Encodings encodings);
    // The lines of the text, each split into its values.
    static QList<QStringList> Parse(const QString& text);

    // One table named `tableName` from the parsed lines: the field names of the first line (up to its first
    // empty name), then one record a line, values beyond the fields dropped and missing ones empty. Every field
    // is text, unless `typedColumns` makes a column whose values are all numbers (or empty) a Double field.
    // Returns the table's index.
    static int ReadInto(CTableStore& store, const QString& tableName, const QList<QStringList>& lines,
                        bool typedColumns);

    // The user tables of the store as one text: a header of the column letters (A, B, ...) of the first user
    // table's fields, then one line per record of every user table, all lines ending in CR LF, in UTF-16LE
    // after a byte-order mark. False when the store has no user table (nothing is written then).
    [[nodiscard]] static bool Write(const CTableStore& store, QIODevice& device);

    // A value as the text file holds it: numbers in their shortest form, Null and empty texts as nothing, a
    // text with a comma, a double quote or a line break in quotes.
    static QString FieldText(const QVariant& value);

private:
    static QString Quoted(const QString& text);
};
