#pragma once
// The four most recently used files, newest first, kept in the system profile's "Recent File List" as
// "File1".."File4". Window-free.
#include <QStringList>

class CConfigProfile;

class CRecentFileList
{
public:
    static constexpr int kSize = 4;
    static constexpr int kFirstCommand = 57616; // 57616..57619 open the entries

    // Puts `path` first (once; the same file named again moves up).
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& Files() const { return m_files; }

    // Empties the section, then writes the names that are not empty.
    void Write(CConfigProfile& profile) const;
    void Read(const CConfigProfile& profile);

    // The menu text of entry `index` ("&1 book.rep").
    QString MenuText(int index) const;

private:
    QStringList m_files;
};
