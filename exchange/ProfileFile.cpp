/*
 * Holds a profile file as a list of lines, loaded on first use and edited in memory. Public
 * members call Load before touching the list, and each change ends in Save, which writes the whole
 * list back. The object does not look at the disk again after loading, so a later write replaces
 * changes made by others in between.
 */
#include "exchange/ProfileFile.h"

#include "model/CodePageConverter.h"
#include "model/ServiceHelpers.h"
#include "model/UnicodeTextFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray kByteOrderMark("\xFF\xFE", 2);

// Blanks before the bracket and text after the closing one are tolerated: " [ Main ] x" names
// "Main". A line without a closing bracket is an ordinary line.
bool IsSectionLine(const QString& line, QString* name = nullptr)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return false;
    const qsizetype end = trimmed.indexOf(u']');
    if (end < 0)
        return false;
    if (name)
        *name = trimmed.mid(1, end - 1).trimmed();
    return true;
}

} // namespace

CProfileFile::CProfileFile(QString path, Narrow narrow) : m_strPath(std::move(path)), m_narrow(narrow) {}

QStringList CProfileFile::Lines() const
{
    Load();
    return m_lines;
}

QStringList CProfileFile::SectionNames() const
{
    Load();
    QStringList names;
    for (const QString& line : m_lines)
        if (QString name; IsSectionLine(line, &name))
            names.append(name);
    return names;
}

QStringList CProfileFile::SectionLines(const QString& section) const
{
    Load();
    QStringList lines;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return lines;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString trimmed = m_lines[i].trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u';'))
            lines.append(trimmed);
    }
    return lines;
}

bool CProfileFile::DeleteSection(const QString& section)
{
    Load();
    const qsizetype header = FindSection(section);
    if (header < 0)
        return true;
    // Only the first section of that name goes; a second one with the same name stays.
    m_lines.remove(header, SectionEnd(header) - header);
    return Save();
}

bool CProfileFile::ReplaceSections(const std::vector<CProfileSectionLines>& sections)
{
    // Loading comes first because the lines kept before the first section and the encoding both
    // come from the existing file.
    Load();
    qsizetype firstSection = 0;
    while (firstSection < m_lines.size() && !IsSectionLine(m_lines[firstSection]))
        ++firstSection;
    m_lines.resize(firstSection);
    for (const CProfileSectionLines& section : sections) {
        m_lines.append(u'[' + section.name + u']');
        m_lines.append(section.lines);
    }
    return Save();
}

bool CProfileFile::WriteUnicodeFile(const QString& path, const std::vector<CProfileSectionLines>& sections)
{
    CProfileFile file(path);
    // Marking the object as loaded keeps Load from reading the old file, whose leading lines and
    // encoding would otherwise carry over.
    file.m_bLoaded = true;
    file.m_bUnicode = true;
    return file.ReplaceSections(sections);
}

bool CProfileFile::IsUnicode() const
{
    Load();
    return m_bUnicode;
}

bool CProfileFile::CreateUnicode(const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kByteOrderMark) == 2 && file.commit();
}

void CProfileFile::Load() const
{
    if (m_bLoaded)
        return;
    // Set before the file is opened, so a file that cannot be opened counts as empty and is not
    // tried again. m_bUnicode then keeps its initial true, and a first write creates a UTF-16LE
    // file. An existing file of zero bytes has no mark and is therefore narrow.
    m_bLoaded = true;
    m_lines.clear();
    QFile file(m_strPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    QString text;
    m_bUnicode = bytes.startsWith(kByteOrderMark);
    // Skips the two bytes of the mark and halves the rest; an odd last byte is dropped.
    if (m_bUnicode)
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    else if (m_narrow == Narrow::CodePage936)
        text = CCodePageConverter::AnsiToWide(bytes);
    else
        text = QString::fromUtf8(bytes);
    // CRLF must be replaced before the lone CR, or each Windows line end would become two breaks
    // and leave an empty line between all lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    m_lines = text.split(u'\n');
    // The break after the last line yields an empty extra entry. Left in, it would add a blank
    // line at every Save.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

bool CProfileFile::Save() const
{
    QString text;
    for (const QString& line : m_lines)
        text += line + QStringLiteral("\r\n");
    QSaveFile file(m_strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = m_bUnicode                            ? kByteOrderMark + CUnicodeTextFile::ToUtf16Le(text)
                             : m_narrow == Narrow::CodePage936 ? CCodePageConverter::WideToAnsi(text)
                                                               : text.toUtf8();
    // QSaveFile replaces the old file only on commit, so a short write leaves that file as it was.
    return file.write(bytes) == bytes.size() && file.commit();
}

qsizetype CProfileFile::FindSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (IsSectionLine(m_lines[i], &name) && name.compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype CProfileFile::SectionEnd(qsizetype header) const
{
    qsizetype end = header + 1;
    while (end < m_lines.size() && !IsSectionLine(m_lines[end]))
        ++end;
    return end;
}

qsizetype CProfileFile::FindKey(qsizetype header, const QString& key) const
{
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        // Lines starting with "=" have no key and are passed over. The first match wins, and a
        // commented ";key=1" does not match "key" because the semicolon belongs to its name.
        const qsizetype equals = m_lines[i].indexOf(u'=');
        if (equals > 0 && m_lines[i].left(equals).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString CProfileFile::GetString(const QString& section, const QString& key, const QString& fallback) const
{
    Load();
    const qsizetype header = FindSection(section);
    if (header < 0)
        return fallback;
    const qsizetype line = FindKey(header, key);
    if (line < 0)
        return fallback;
    // Only the first "=" separates, so "a=b=c" gives "b=c" for a. Trimming precedes the quote
    // check, so blanks inside quotes survive, and a lone quote is kept as it is.
    QString value = m_lines[line].mid(m_lines[line].indexOf(u'=') + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

int CProfileFile::GetInt(const QString& section, const QString& key, int fallback) const
{
    // The control character stands for a missing key, so an existing but empty value goes to
    // TextToInteger instead of giving the fallback.
    const QString value = GetString(section, key, QStringLiteral("\x01"));
    return value == u"\x01" ? fallback : TextToInteger(value);
}

bool CProfileFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    Load();
    const QString line = key.trimmed() + u'=' + value;
    qsizetype header = FindSection(section);
    if (header < 0) {
        m_lines.append(u'[' + section.trimmed() + u']');
        m_lines.append(line);
    } else if (const qsizetype existing = FindKey(header, key); existing >= 0) {
        m_lines[existing] = line;
    } else {
        qsizetype end = SectionEnd(header);
        // Steps back over blank lines so the new key joins the section's last line. With the
        // header at 0, a key at 1, a blank at 2 and the next header at 3, it is inserted at 2. The
        // bound keeps it below its own header.
        while (end > header + 1 && m_lines[end - 1].trimmed().isEmpty())
            --end;
        m_lines.insert(end, line);
    }
    return Save();
}
