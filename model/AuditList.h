#pragma once
// The list file "shenjishu.xml" of the audit-office interface, in the configuration directory: the kinds of
// report (lists) that audit software can export, each with its output text file, the report file that feeds
// it, its unit type ("1" enterprise, "2" public institution) and its column format.
//
// ZaqW and the audit library share the file. It is read whole on construction and written whole, through a
// temporary file and a rename; a change that reads, modifies and writes it (Update) holds the file's lock
// ("shenjishu.xml.lock") for the whole change, so that a change of the other program is never lost. A file
// that is missing, unreadable, of another version or without a list gives the built-in default list, which
// replaces it at once; an existing file is kept as "shenjishu.xml.bak" first.
//
// Look-ups by list name compare the whole name exactly; indexes are 0-based; unit type 0 means "any".
#include "model/AuditDefaults.h"
#include "model/AuditFlavour.h"

#include <QString>

#include <functional>
#include <vector>

class CAuditList
{
public:
    static const QString kFileName;
    static const QString kVersion;

    // Loads the list of `configDir` (empty: the program's configuration directory).
    explicit CAuditList(AuditFlavour flavour = AuditFlavour::Program, const QString& configDir = QString());

    // Reads the list file under its lock, changes it and saves it, all under the one lock. False when the
    // save failed (the file then stays as it was).
    static bool Update(AuditFlavour flavour, const QString& configDir, const std::function<void(CAuditList&)>& change);

    void Load();
    // Replaces the list file with the lists held; false when it could not be written (the old file stays).
    bool Save();

    int GetCount(int unitType = 0) const;
    QString GetListName(int n, int unitType = 0) const;
    QString GetFilePath(int n, int unitType = 0) const;
    QString GetFileName(int index) const;
    QString GetFormat(int index) const;
    QString GetUnitType(int index) const;
    QString FindFileName(const QString& listName) const;
    QString FindFormat(const QString& listName) const;
    // ZaqW: every other list that held `path` lets it go, so that one report feeds one list. The library
    // sets the named list only. Nothing for a name no list carries; saved by Save.
    void SetFilePath(const QString& listName, const QString& path);

    bool HasList(const QString& listName) const { return FindList(listName) >= 0; }
    // The index of the first list of that name; -1 when none.
    int FindList(const QString& listName) const;
    QString FindFilePath(const QString& listName) const;

    // The path of the list's area-definition file: the configuration directory and the list's output file
    // name in lower case with ".txt" made ".config". Empty when no list has the name or its output file name
    // is no single file name ending in ".txt".
    QString AreaFilePath(const QString& listName) const;
    // True for one path component (no "/" or "\", not "." or "..") of at least one character before a final
    // ".txt" (any case), without control characters.
    static bool IsValidOutputFileName(const QString& fileName);
    // "Q_ZCFZB.TXT" -> "q_zcfzb.config"; empty for a name IsValidOutputFileName refuses.
    static QString AreaFileNameOf(const QString& fileName);

    QString ListFilePath() const;
    QString ConfigDir() const { return m_strConfigDir; }
    AuditFlavour Flavour() const { return m_flavour; }
    const std::vector<AuditListEntry>& Lists() const { return m_lists; }

private:
    struct LockHeld {};
    CAuditList(AuditFlavour flavour, const QString& configDir, LockHeld);

    // The lists of the file; false when it has none to give (missing, unreadable, other version, empty).
    bool ReadFile();
    void UseDefaults(bool lockHeld);
    bool WriteFile();
    // The n-th list of the unit type (any for 0); -1 when there is none.
    int IndexOf(int n, int unitType) const;

    AuditFlavour m_flavour;
    QString m_strConfigDir;
    bool m_bLockHeld = false;
    std::vector<AuditListEntry> m_lists;
};
