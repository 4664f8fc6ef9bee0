#pragma once
// An XML settings file of named sections holding named entries (value, note and a list of parameter texts),
// read whole into memory by Load and written back whole by Save.
//
// File layout: root "ReportData" > "ProFile" > "Section" (Name) > "Entry" (Name, Value, Note) > "Parameter"
// (Value = 0-based index, Note = text); UTF-8, one element a line, one tab per level.
#include <QString>
#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <vector>

struct CProfileEntry
{
    QString m_strName;
    QString m_strValue;
    QString m_strNote;
    QStringList m_saParameters; // position k holds the parameter with index k
};

struct CProfileSection
{
    QString m_strName;
    std::vector<std::unique_ptr<CProfileEntry>> m_entries;
};

class CConfigProfile
{
public:
    explicit CConfigProfile(const QString& path);
    virtual ~CConfigProfile();

    // Reads the file into memory: 0 when it does not exist (the profile is left as it is and the status bar
    // says so), else 1. A file that does not parse as a profile leaves the profile empty, is copied to
    // DamagedCopyPath() and is reported in the status bar.
    int Load();
    // Writes the whole profile through a temporary file and a rename, then empties the profile. A file that is
    // not writable (protected by its owner) is left alone and the profile stays as it is. True when written.
    bool Save();
    // Whether `file` exists and may not be written: not writable for this user, or without any write permission.
    static bool IsWriteProtected(const QFileInfo& file);

    QString GetProfileString(const QString& section, const QString& entry, const QString& defaultText = QString()) const;
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    int SetProfileString(const QString& section, const QString& entry, const QString& value);
    int SetProfileInt(const QString& section, const QString& entry, int value);
    QString GetProfileNote(const QString& section, const QString& entry) const;
    int SetProfileNote(const QString& section, const QString& entry, const QString& note);
    QString GetProfileParameter(const QString& section, const QString& entry, int index) const;
    int SetProfileParameter(const QString& section, const QString& entry, int index, const QString& text);
    int GetProfileParameterCount(const QString& section, const QString& entry) const;

    CProfileSection* FindProfileSection(const QString& name) const;
    static CProfileEntry* FindProfileEntry(const CProfileSection* section, const QString& name);
    CProfileSection* AddProfileSection(const QString& name);
    static CProfileEntry* AddProfileEntry(CProfileSection* section, const QString& name);

    // Where Load keeps a copy of a damaged file before anything can replace it.
    QString DamagedCopyPath() const;

    QString m_strPath;
    std::vector<std::unique_ptr<CProfileSection>> m_sections;

private:
    const CProfileEntry* FindEntry(const QString& section, const QString& entry) const;
    CProfileEntry* FindOrAddEntry(const QString& section, const QString& entry);
    bool ReadDocument();
    void KeepDamagedCopy();
};
