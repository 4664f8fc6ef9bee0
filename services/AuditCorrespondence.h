#pragma once
// The data correspondence of one report with the audit-office lists, behind the data-correspondence dialog:
// for the list chosen it makes sure the list's area-definition file exists and agrees with the list's format,
// and holds the definition for editing.
//
// A missing file is written from the list's fixed default (four lists) or else built from the report's title
// cells; a file built only for display is marked "built" and deleted when the next list is chosen (or the
// dialog is cancelled) unless it was confirmed. A file that no longer agrees with its format, or is no XML
// document, is kept as "<file>.bak" and built anew from the report.
#include "model/AuditDefTable.h"

#include <QString>

class CTable;

class CAuditCorrespondence
{
public:
    static const QString kBackupSuffix;

    // `table` is the report the dialog works on (not owned); `configDir` empty: the program's.
    explicit CAuditCorrespondence(CTable* table, const QString& configDir = QString());

    // Loads the correspondence of `listName` into Definition(). A file the previous list had built only for
    // display goes first.
    void Load(const QString& listName);

    CAuditDefTable& Definition() { return m_definition; }
    const CAuditDefTable& Definition() const { return m_definition; }
    QString ListName() const { return m_strListName; }
    // The report path the list names (empty when none is chosen).
    QString ListReportPath() const { return m_strListReportPath; }
    // The list's area-definition file; empty when the list has none (no such list, or an output file name
    // that is not a plain ".txt" name).
    QString ConfigPath() const { return m_strConfigPath; }
    // True while the current file was built for display and not yet confirmed.
    bool IsBuilt() const { return m_bBuilt; }
    void SetBuilt(bool built) { m_bBuilt = built; }
    // Deletes the file built for display, when there is one, and clears the flag.
    void DiscardBuiltFile();
    // Builds the current list's file anew from the report (its layout changed): the file it had is kept as
    // "<file>.bak" first.
    void Rebuild();

private:
    void KeepAsBackup() const;

    CTable* m_pTable;
    QString m_strConfigDir;
    CAuditDefTable m_definition;
    QString m_strListName;
    QString m_strListReportPath;
    QString m_strConfigPath;
    bool m_bBuilt = false;
};
