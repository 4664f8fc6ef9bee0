/*
 * Holds the whole list file in memory as a vector of entries, in file order, and answers every
 * look-up from that vector. Loading tries the file first and falls back to the defaults, which it
 * also writes, so even constructing an object can change the disk. Changes made through
 * SetFilePath stay in memory until Save. Whether a method takes the file lock itself depends on
 * m_bLockHeld, which only Update sets, through the private constructor, because it already holds
 * the lock around load, change and save.
 */
#include "model/AuditList.h"

#include "model/AuditFileLock.h"
#include "model/GlobalServices.h"
#include "model/XmlDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>

const QString CAuditList::kFileName = QStringLiteral("shenjishu.xml");
const QString CAuditList::kVersion = QStringLiteral("0.9");

namespace {

const QString kListTag = QStringLiteral("List");
const QString kFormatTag = QStringLiteral("Format");
const QString kVersionAttribute = QStringLiteral("version");
const QString kListNameAttribute = QStringLiteral("listname");
const QString kFileNameAttribute = QStringLiteral("filename");
const QString kFilePathAttribute = QStringLiteral("filepath");
const QString kUnitTypeAttribute = QStringLiteral("unittype");
const QString kBackupSuffix = QStringLiteral(".bak");
const QString kOutputSuffix = QStringLiteral(".txt");
const QString kAreaFileSuffix = QStringLiteral(".config");

QString ConfigDirOrProgram(const QString& configDir)
{
    return configDir.isEmpty() ? GlobalServices().GetConfigDir() : configDir;
}

// Keeps the file that the defaults are about to replace, through a temporary file and a rename.
void KeepAsBackup(const QString& path)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = original.readAll();
    QSaveFile backup(path + kBackupSuffix);
    // Only a complete copy is committed; otherwise QSaveFile drops its temporary file and an
    // earlier backup stays as it was.
    if (backup.open(QIODevice::WriteOnly) && backup.write(bytes) == bytes.size())
        backup.commit();
}

} // namespace

CAuditList::CAuditList(AuditFlavour flavour, const QString& configDir)
    : m_flavour(flavour), m_strConfigDir(ConfigDirOrProgram(configDir))
{
    Load();
}

// For Update alone. The flag must be set before Load runs, as Load and Save would otherwise wait
// for the lock that the caller itself is holding.
CAuditList::CAuditList(AuditFlavour flavour, const QString& configDir, LockHeld)
    : m_flavour(flavour), m_strConfigDir(ConfigDirOrProgram(configDir)), m_bLockHeld(true)
{
    Load();
}

bool CAuditList::Update(AuditFlavour flavour, const QString& configDir, const std::function<void(CAuditList&)>& change)
{
    // Resolved once, so that the lock and the list are certain to concern the same directory.
    const QString directory = ConfigDirOrProgram(configDir);
    const CAuditFileLock lock(QDir(directory).filePath(kFileName));
    // Built after the lock is taken, so the change starts from what the file holds now. The
    // callback runs under the lock and must not call Update for the same directory, which would
    // wait for this very lock.
    CAuditList list(flavour, directory, LockHeld{});
    change(list);
    return list.Save();
}

QString CAuditList::ListFilePath() const
{
    return QDir(m_strConfigDir).filePath(kFileName);
}

void CAuditList::Load()
{
    m_lists.clear();
    if (!ReadFile())
        UseDefaults(m_bLockHeld);
}

bool CAuditList::ReadFile()
{
    m_lists.clear();
    CXmlDoc document;
    if (!QFileInfo::exists(ListFilePath()) || !document.Load(ListFilePath()))
        return false;
    const CXmlDoc::Element root = document.GetRootElement();
    // Checked before any list is read: a file of another version yields no entries at all and
    // leads to the defaults.
    if (document.GetAttributeText(root, kVersionAttribute) != kVersion)
        return false;
    for (const CXmlDoc::Element& child : root.children()) {
        // Comments and text between the lists are passed over. The tag name is not compared, so
        // every child element becomes an entry.
        if (child.type() != pugi::node_element)
            continue;
        AuditListEntry entry;
        entry.listName = document.GetAttributeText(child, kListNameAttribute);
        entry.fileName = document.GetAttributeText(child, kFileNameAttribute);
        entry.filePath = document.GetAttributeText(child, kFilePathAttribute);
        entry.unitType = document.GetAttributeText(child, kUnitTypeAttribute);
        entry.format = CXmlDoc::GetNodeText(CXmlDoc::FindChildElement(child, kFormatTag));
        m_lists.push_back(entry);
    }
    return !m_lists.empty();
}

void CAuditList::UseDefaults(bool lockHeld)
{
    // The other program may be writing the file right now: look again under the lock before replacing it.
    std::unique_ptr<CAuditFileLock> lock;
    if (!lockHeld) {
        lock = std::make_unique<CAuditFileLock>(ListFilePath());
        // When this second read succeeds, m_lists already holds the file's lists and nothing is
        // written.
        if (ReadFile())
            return;
    }
    // The copy has to come before WriteFile, which replaces the original. With no file there, an
    // earlier backup is left alone.
    if (QFileInfo::exists(ListFilePath()))
        KeepAsBackup(ListFilePath());
    // Set before writing, so the object works with the defaults even when the file can't be
    // written.
    m_lists = AuditDefaults::DefaultLists(m_flavour);
    WriteFile();
}

bool CAuditList::Save()
{
    if (m_bLockHeld)
        return WriteFile();
    const CAuditFileLock lock(ListFilePath());
    return WriteFile();
}

// Builds a new document from m_lists alone, so anything else the old file contained is not carried
// over. The caller is responsible for the lock.
bool CAuditList::WriteFile()
{
    CXmlDoc document;
    document.CreateNewUtf8(ListFilePath());
    const CXmlDoc::Element root = document.GetRootElement();
    for (const AuditListEntry& entry : m_lists) {
        const CXmlDoc::Element list = document.AddChildElement(root, kListTag);
        document.SetAttributeText(list, kListNameAttribute, entry.listName);
        document.SetAttributeText(list, kFileNameAttribute, entry.fileName);
        document.SetAttributeText(list, kFilePathAttribute, entry.filePath);
        document.SetAttributeText(list, kUnitTypeAttribute, entry.unitType);
        document.AddChildElement(list, kFormatTag, entry.format);
    }
    document.SetAttributeText(root, kVersionAttribute, kVersion);
    return document.Save() == 1;
}

// Counts only the lists of the unit type. In the default order, n = 5 with unit type 2 gives index
// 16: the institution lists stand at 10 to 14 and, after an enterprise list at 15, from 16 on.
int CAuditList::IndexOf(int n, int unitType) const
{
    if (n < 0)
        return -1;
    const QString wanted = QString::number(unitType);
    int seen = 0;
    for (size_t i = 0; i < m_lists.size(); ++i) {
        if (unitType != 0 && m_lists[i].unitType != wanted)
            continue;
        // Compares before counting, so n = 0 stops at the first match.
        if (seen++ == n)
            return int(i);
    }
    return -1;
}

// For the same unit type, the valid n of GetListName and GetFilePath run from 0 to this count less
// one.
int CAuditList::GetCount(int unitType) const
{
    if (unitType == 0)
        return int(m_lists.size());
    const QString wanted = QString::number(unitType);
    return int(std::count_if(m_lists.begin(), m_lists.end(),
                             [&wanted](const AuditListEntry& entry) { return entry.unitType == wanted; }));
}

QString CAuditList::GetListName(int n, int unitType) const
{
    const int index = IndexOf(n, unitType);
    return index < 0 ? QString() : m_lists[size_t(index)].listName;
}

QString CAuditList::GetFilePath(int n, int unitType) const
{
    const int index = IndexOf(n, unitType);
    return index < 0 ? QString() : m_lists[size_t(index)].filePath;
}

// Takes an index into all lists, as FindList returns it, not the n-th of a unit type; GetFormat
// and GetUnitType do the same. The range check also turns FindList's -1 into an empty string.
QString CAuditList::GetFileName(int index) const
{
    return index < 0 || index >= int(m_lists.size()) ? QString() : m_lists[size_t(index)].fileName;
}

QString CAuditList::GetFormat(int index) const
{
    return index < 0 || index >= int(m_lists.size()) ? QString() : m_lists[size_t(index)].format;
}

QString CAuditList::GetUnitType(int index) const
{
    return index < 0 || index >= int(m_lists.size()) ? QString() : m_lists[size_t(index)].unitType;
}

// With duplicate names the first list wins, here and in everything that looks up by name.
int CAuditList::FindList(const QString& listName) const
{
    for (size_t i = 0; i < m_lists.size(); ++i) {
        if (m_lists[i].listName == listName)
            return int(i);
    }
    return -1;
}

QString CAuditList::FindFileName(const QString& listName) const
{
    return GetFileName(FindList(listName));
}

QString CAuditList::FindFormat(const QString& listName) const
{
    return GetFormat(FindList(listName));
}

QString CAuditList::FindFilePath(const QString& listName) const
{
    const int index = FindList(listName);
    return index < 0 ? QString() : m_lists[size_t(index)].filePath;
}

void CAuditList::SetFilePath(const QString& listName, const QString& path)
{
    const int index = FindList(listName);
    // Leaves before the loop below, so an unknown name does not take the path away from the list
    // that has it.
    if (index < 0)
        return;
    if (m_flavour == AuditFlavour::Program) {
        // Must run before the path is set: the named list may hold the same path already, and
        // clearing afterwards would empty it too.
        for (AuditListEntry& entry : m_lists) {
            if (entry.filePath == path)
                entry.filePath.clear();
        }
    }
    m_lists[size_t(index)].filePath = path;
}

bool CAuditList::IsValidOutputFileName(const QString& fileName)
{
    // The size test refuses a bare ".txt", 4 characters long, while "a.txt" with 5 passes. Names
    // such as "." and ".." fail on the suffix.
    if (fileName.size() <= kOutputSuffix.size() || !fileName.endsWith(kOutputSuffix, Qt::CaseInsensitive))
        return false;
    for (const QChar character : fileName) {
        if (character == u'/' || character == u'\\' || character.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString CAuditList::AreaFileNameOf(const QString& fileName)
{
    if (!IsValidOutputFileName(fileName))
        return QString();
    // "Q_ZCFZB.TXT" has 11 characters, so the first 7 remain. Lists with the same output file name
    // share one area file: default lists 2 and 8 both give "q_xjllb.config".
    return fileName.left(fileName.size() - kOutputSuffix.size()).toLower() + kAreaFileSuffix;
}

QString CAuditList::AreaFilePath(const QString& listName) const
{
    // An unknown list gives an empty file name, which AreaFileNameOf refuses, so both cases end in
    // the one test below.
    const QString areaFile = AreaFileNameOf(FindFileName(listName));
    return areaFile.isEmpty() ? QString() : QDir(m_strConfigDir).filePath(areaFile);
}
