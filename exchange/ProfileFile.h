#pragma once
// A profile ("ini") file read and written by the rules of the Windows profile functions: sections in
// brackets, "key=value" lines, section and key names compared without regard to case, blanks around names and
// values dropped, one pair of enclosing quotes taken off a value read. A file that begins with the byte-order
// mark is UTF-16LE and is written so; any other is read as UTF-8. Each write rewrites the whole file through a
// temporary file and a rename: an existing key keeps its line, a new key goes to the end of its section, a new
// section to the end of the file.
#include <QString>
#include <QStringList>

#include <vector>

// One section as it is written: its name and its "key=value" lines.
struct CProfileSectionLines
{
    QString name;
    QStringList lines;
};

class CProfileFile
{
public:
    // How a file without the byte-order mark is read and written.
    enum class Narrow { Utf8, CodePage936 };

    explicit CProfileFile(QString path, Narrow narrow = Narrow::Utf8);

    // Creates the file holding only the UTF-16 byte-order mark; false when it cannot be created.
    [[nodiscard]] static bool CreateUnicode(const QString& path);

    // The value, or `fallback` when the section or the key is missing.
    QString GetString(const QString& section, const QString& key, const QString& fallback = QString()) const;
    // The value's leading decimal number, or `fallback` when missing.
    int GetInt(const QString& section, const QString& key, int fallback) const;
    // Writes (replaces) one value; false when the file could not be written.
    [[nodiscard]] bool WriteString(const QString& section, const QString& key, const QString& value);
    // The file's lines as read (line breaks removed).
    QStringList Lines() const;
    // The names of the sections in file order.
    QStringList SectionNames() const;
    // The lines of a section as they stand, without blank lines and comments (";"); none when it is missing.
    QStringList SectionLines(const QString& section) const;
    // Removes a section with all its lines; false when the file could not be written (a missing section is no
    // failure).
    [[nodiscard]] bool DeleteSection(const QString& section);
    // Replaces every section by `sections` in one write; lines before the first section stay, and so does the
    // file's encoding. False when the file could not be written (the old file is then unchanged).
    [[nodiscard]] bool ReplaceSections(const std::vector<CProfileSectionLines>& sections);
    // Writes a new UTF-16LE file of `sections` in place of whatever stood at `path`; false when it cannot be
    // written (the old file is then unchanged).
    [[nodiscard]] static bool WriteUnicodeFile(const QString& path, const std::vector<CProfileSectionLines>& sections);
    // Whether the file is kept in UTF-16LE (it began with the byte-order mark, or does not exist yet).
    bool IsUnicode() const;

private:
    void Load() const;
    [[nodiscard]] bool Save() const;
    // Index of the section's header line, or -1.
    qsizetype FindSection(const QString& section) const;
    // Index of the key's line inside the section starting after `header`, or -1.
    qsizetype FindKey(qsizetype header, const QString& key) const;
    qsizetype SectionEnd(qsizetype header) const;

    QString m_strPath;
    Narrow m_narrow = Narrow::Utf8;
    mutable QStringList m_lines;
    mutable bool m_bUnicode = true;
    mutable bool m_bLoaded = false;
};
