#pragma once
// The list of frequently used batch files, kept in the system profile's section "ShlFilesName": "Sum" entries
// numbered from 0, each a name ("Name%d") shown in the list and the full path of its file ("Path%d").
// Entries numbered "Sum" or above are ignored; a negative "Sum" counts as 0.
#include <QString>
#include <QStringList>

class CConfigProfile;

class CShlFileList
{
public:
    // The longest path the main frame runs.
    static constexpr int kMaxRunnablePath = 469;

    explicit CShlFileList(CConfigProfile& profile) : m_profile(profile) {}

    int Count() const;
    QStringList Names() const;
    QString Name(int index) const;
    QString Path(int index) const;
    // The index of the entry named exactly `name` other than `except`, or -1.
    int IndexOf(const QString& name, int except = -1) const;

    // Appends an entry as number Count().
    void Add(const QString& name, const QString& path);
    // Removes entry `index`; the entries after it move up one number.
    void Remove(int index);
    // Gives entry `index` a new name and path; a changed entry moves to the end, an unchanged one stays.
    void Modify(int index, const QString& name, const QString& path);

    // The list name of a file: its file name without folder and extension.
    static QString NameOfPath(const QString& path);
    // Whether the main frame can run the path as `do "path"`: 1 to 469 characters, no double quote, CR or LF.
    static bool IsRunnablePath(const QString& path);

private:
    void SetEntry(int index, const QString& name, const QString& path);

    CConfigProfile& m_profile;
};
