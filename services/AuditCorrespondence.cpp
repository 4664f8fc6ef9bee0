/*
 * Ties the chosen list to its area-definition file and loads that file into m_definition. Load
 * takes the first source that works: an existing file, the fixed default, or a build from the
 * report. m_bBuilt records whether the file exists only for display, and DiscardBuiltFile and
 * Rebuild go by it when they delete or back up.
 */
#include "services/AuditCorrespondence.h"

#include "model/AuditList.h"
#include "services/AuditDefaultAreaFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QString CAuditCorrespondence::kBackupSuffix = QStringLiteral(".bak");

CAuditCorrespondence::CAuditCorrespondence(CTable* table, const QString& configDir)
    : m_pTable(table), m_strConfigDir(configDir), m_definition(AuditFlavour::Program, configDir)
{
}

void CAuditCorrespondence::DiscardBuiltFile()
{
    if (m_bBuilt && !m_strConfigPath.isEmpty() && QFileInfo::exists(m_strConfigPath))
        QFile::remove(m_strConfigPath);
    m_bBuilt = false;
}

void CAuditCorrespondence::Rebuild()
{
    if (m_strConfigPath.isEmpty())
        return;
    // A file built only for display is dropped without a backup, so it cannot overwrite the copy
    // of an earlier stored one.
    if (!m_bBuilt)
        KeepAsBackup();
    QFile::remove(m_strConfigPath);
    m_bBuilt = false;
    Load(m_strListName);
}

void CAuditCorrespondence::KeepAsBackup() const
{
    QFile stored(m_strConfigPath);
    if (!stored.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = stored.readAll();
    // QSaveFile replaces the old backup only on commit, so a failed write leaves that backup as it
    // was.
    QSaveFile backup(m_strConfigPath + kBackupSuffix);
    if (backup.open(QIODevice::WriteOnly) && backup.write(bytes) == bytes.size())
        backup.commit();
}

void CAuditCorrespondence::Load(const QString& listName)
{
    // Must run before m_strConfigPath changes, as it deletes the file at the previous list's path.
    DiscardBuiltFile();
    m_strListName = listName;
    const CAuditList list(AuditFlavour::Program, m_strConfigDir);
    const int index = list.FindList(listName);
    m_strListReportPath = list.FindFilePath(listName);
    m_strConfigPath = list.AreaFilePath(listName);
    m_definition = CAuditDefTable(AuditFlavour::Program, m_strConfigDir);
    m_definition.SetFormat(list.GetFormat(index));
    m_definition.SetConfigPath(m_strConfigPath);
    if (index < 0 || m_strConfigPath.isEmpty()) {
        // No file can hold this list's ranges: it is shown with empty ones and nothing is written.
        m_definition.ParseFormat(index < 0 ? 0 : 1);
        return;
    }
    if (!QFileInfo::exists(m_strConfigPath) && AuditDefaultAreaFiles::HasFixedDefault(listName))
        // A default that cannot be written leaves no file: the ranges are then built from the report below.
        (void)AuditDefaultAreaFiles::WriteFixedDefault(listName, m_strConfigPath);
    if (!QFileInfo::exists(m_strConfigPath)) {
        m_definition.BuildFromReport(m_pTable, m_strConfigPath, listName);
        m_bBuilt = true;
        return;
    }
    if (m_definition.CheckConfig(listName)) {
        m_definition.LoadConfig(listName);
        m_bBuilt = false;
        return;
    }
    KeepAsBackup();
    m_definition.BuildFromReport(m_pTable, m_strConfigPath, listName);
    // Not marked as built: this file takes the place of one that was already stored, so choosing
    // another list must not delete it.
    m_bBuilt = false;
}
