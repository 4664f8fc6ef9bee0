/*
 * Holds a settings profile as a tree of sections and entries, parsed from XML in one go and
 * written back in one go. The getters and setters work on that tree alone, so a change reaches the
 * disk only through Save. A successful Save also empties the tree, and lookups then give defaults
 * until Load has run again. Getters leave the tree as it is, while a setter that stores something
 * first creates the section and entry it misses.
 */
#include "model/ConfigProfile.h"

#include "model/GlobalServices.h"
#include "model/ServiceHelpers.h"
#include "model/XmlDoc.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Reading looks up only this tag by name. The levels below it are told apart by depth, so the
// Section, Entry and Parameter tags matter only for writing.
const QString kProfileTag = QStringLiteral("ProFile");
const QString kSectionTag = QStringLiteral("Section");
const QString kEntryTag = QStringLiteral("Entry");
const QString kParameterTag = QStringLiteral("Parameter");
const QString kNameAttribute = QStringLiteral("Name");
const QString kValueAttribute = QStringLiteral("Value");
const QString kNoteAttribute = QStringLiteral("Note");

// Status texts of a profile that could not be read (%1 the profile, %2 the copy of a damaged one).
const QString kMissingNotice = QStringLiteral("配置文件%1不存在，已使用默认设置");
const QString kDamagedNotice = QStringLiteral("配置文件%1已损坏，已改用默认设置");
const QString kDamagedCopiedNotice = QStringLiteral("配置文件%1已损坏，已改用默认设置；原文件另存为%2");

// Keeps element nodes only, so a comment between them is not taken for a section or entry and does
// not raise the parameter count.
std::vector<CXmlDoc::Element> ChildElements(CXmlDoc::Element parent)
{
    std::vector<CXmlDoc::Element> children;
    for (const CXmlDoc::Element& child : parent.children()) {
        if (child.type() == pugi::node_element)
            children.push_back(child);
    }
    return children;
}

// The parameters of an entry element, ordered by their index attribute; an index without an element gives an
// empty text, and an index beyond the element count is dropped.
QStringList ReadParameters(const CXmlDoc& document, CXmlDoc::Element entryElement)
{
    const std::vector<CXmlDoc::Element> children = ChildElements(entryElement);
    QStringList parameters;
    // Children with the indexes 0, 2 and 5 give three texts: that of 0, an empty one for 1, and
    // that of 2. Index 5 is never asked for.
    for (int index = 0; index < static_cast<int>(children.size()); ++index) {
        QString text;
        for (const CXmlDoc::Element& child : children) {
            // The first child with a given index wins. An index that is no number throws, and
            // ReadDocument catches it.
            if (document.GetAttributeInt(child, kValueAttribute) == index) {
                text = document.GetAttributeText(child, kNoteAttribute);
                break;
            }
        }
        parameters.append(text);
    }
    return parameters;
}

} // namespace

// Only stores the path; the profile stays empty until Load or a setter fills it.
CConfigProfile::CConfigProfile(const QString& path)
    : m_strPath(path)
{
}

CConfigProfile::~CConfigProfile() = default;

QString CConfigProfile::DamagedCopyPath() const
{
    return m_strPath + QStringLiteral(".damaged");
}

int CConfigProfile::Load()
{
    if (!QFileInfo::exists(m_strPath)) {
        ShowStatusText(kMissingNotice.arg(m_strPath));
        return 0;
    }
    // ReadDocument leaves m_sections untouched when it fails, so sections from an earlier Load
    // must be cleared here or they would pass for the content of the damaged file.
    if (!ReadDocument()) {
        m_sections.clear();
        KeepDamagedCopy();
    }
    return 1;
}

// Collects everything in a local list and hands it over at the end, so a failure halfway leaves no
// partly read profile.
bool CConfigProfile::ReadDocument()
{
    CXmlDoc document;
    if (!document.Load(m_strPath))
        return false;
    // Well-formed XML without this element counts as damaged too; an element with no children is a
    // valid, empty profile.
    const CXmlDoc::Element profile = CXmlDoc::FindChildElement(document.GetRootElement(), kProfileTag);
    if (!profile)
        return false;
    std::vector<std::unique_ptr<CProfileSection>> sections;
    try {
        for (const CXmlDoc::Element& sectionElement : ChildElements(profile)) {
            auto section = std::make_unique<CProfileSection>();
            section->m_strName = document.GetAttributeText(sectionElement, kNameAttribute);
            for (const CXmlDoc::Element& entryElement : ChildElements(sectionElement)) {
                auto entry = std::make_unique<CProfileEntry>();
                entry->m_strName = document.GetAttributeText(entryElement, kNameAttribute);
                entry->m_strValue = document.GetAttributeText(entryElement, kValueAttribute);
                entry->m_strNote = document.GetAttributeText(entryElement, kNoteAttribute);
                entry->m_saParameters = ReadParameters(document, entryElement);
                section->m_entries.push_back(std::move(entry));
            }
            sections.push_back(std::move(section));
        }
    } catch (const CXmlError&) {
        return false; // a parameter index that is no number
    }
    // Destroys the previous sections, so section and entry pointers obtained before this point
    // become invalid.
    m_sections = std::move(sections);
    return true;
}

void CConfigProfile::KeepDamagedCopy()
{
    const QString copyPath = DamagedCopyPath();
    // QFile::copy does not overwrite, so an older copy has to go first; only the latest damaged
    // file is kept.
    QFile::remove(copyPath);
    const bool copied = QFile::copy(m_strPath, copyPath);
    // The two-argument arg fills both places in one pass, so a "%2" inside the path itself is not
    // replaced.
    ShowStatusText(copied ? kDamagedCopiedNotice.arg(m_strPath, copyPath) : kDamagedNotice.arg(m_strPath));
}

bool CConfigProfile::IsWriteProtected(const QFileInfo& file)
{
    // A file without any write permission is protected even from a user whose rights ignore permissions (the
    // user's own bit is no help there: it says what this user may do).
    constexpr QFileDevice::Permissions kWriteBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // With mode 0444 and a root user, isWritable is true but no write bit is set, so the file is
    // protected. A file that does not exist is not protected, which lets Save create it.
    return file.exists() && (!file.isWritable() || (file.permissions() & kWriteBits) == 0);
}

bool CConfigProfile::Save()
{
    // On Unix-like systems a rename needs write permission on the folder, not on the file
    // replaced, so the file's own protection must be tested beforehand.
    if (IsWriteProtected(QFileInfo(m_strPath)))
        return false;
    CXmlDoc document;
    document.CreateNewUtf8(m_strPath);
    const CXmlDoc::Element profile = document.AddChildElement(document.GetRootElement(), kProfileTag);
    for (const std::unique_ptr<CProfileSection>& section : m_sections) {
        const CXmlDoc::Element sectionElement = document.AddChildElement(profile, kSectionTag);
        document.SetAttributeText(sectionElement, kNameAttribute, section->m_strName);
        for (const std::unique_ptr<CProfileEntry>& entry : section->m_entries) {
            const CXmlDoc::Element entryElement = document.AddChildElement(sectionElement, kEntryTag);
            document.SetAttributeText(entryElement, kNameAttribute, entry->m_strName);
            document.SetAttributeText(entryElement, kValueAttribute, entry->m_strValue);
            if (!entry->m_strNote.isEmpty())
                document.SetAttributeText(entryElement, kNoteAttribute, entry->m_strNote);
            // Empty texts are written as well, because ReadParameters takes the element count as
            // the limit of the indexes. If "a", "", "c" were stored without the empty one, the
            // indexes 0 and 2 would be read back as "a", "" and "c" would be lost.
            for (qsizetype index = 0; index < entry->m_saParameters.size(); ++index) {
                const CXmlDoc::Element parameter = document.AddChildElement(entryElement, kParameterTag);
                document.SetAttributeInt(parameter, kValueAttribute, static_cast<qint32>(index));
                document.SetAttributeText(parameter, kNoteAttribute, entry->m_saParameters[index]);
            }
        }
    }
    // On failure the sections stay in memory, so the caller can try again.
    if (!document.Save())
        return false;
    // Ends the life of all section and entry pointers handed out so far. Load has to run before
    // further changes if the stored settings are to be kept.
    m_sections.clear();
    return true;
}

// Names must match exactly, case included, and the first of several equal names wins. The profile
// owns the result; adding more sections does not move it, since the list holds pointers.
CProfileSection* CConfigProfile::FindProfileSection(const QString& name) const
{
    for (const std::unique_ptr<CProfileSection>& section : m_sections) {
        if (section->m_strName == name)
            return section.get();
    }
    return nullptr;
}

// A null section gives null, so the result of FindProfileSection can be passed in unchecked.
CProfileEntry* CConfigProfile::FindProfileEntry(const CProfileSection* section, const QString& name)
{
    if (section == nullptr)
        return nullptr;
    for (const std::unique_ptr<CProfileEntry>& entry : section->m_entries) {
        if (entry->m_strName == name)
            return entry.get();
    }
    return nullptr;
}

// Does not look for an existing section of that name; a second one would stay hidden behind the
// first in lookups, so search first as FindOrAddEntry does.
CProfileSection* CConfigProfile::AddProfileSection(const QString& name)
{
    auto section = std::make_unique<CProfileSection>();
    section->m_strName = name;
    m_sections.push_back(std::move(section));
    return m_sections.back().get();
}

// The section must not be null, and as with sections, an equal name is not checked for.
CProfileEntry* CConfigProfile::AddProfileEntry(CProfileSection* section, const QString& name)
{
    auto entry = std::make_unique<CProfileEntry>();
    entry->m_strName = name;
    section->m_entries.push_back(std::move(entry));
    return section->m_entries.back().get();
}

const CProfileEntry* CConfigProfile::FindEntry(const QString& section, const QString& entry) const
{
    return FindProfileEntry(FindProfileSection(section), entry);
}

CProfileEntry* CConfigProfile::FindOrAddEntry(const QString& section, const QString& entry)
{
    CProfileSection* foundSection = FindProfileSection(section);
    if (foundSection == nullptr)
        foundSection = AddProfileSection(section);
    CProfileEntry* foundEntry = FindProfileEntry(foundSection, entry);
    return foundEntry != nullptr ? foundEntry : AddProfileEntry(foundSection, entry);
}

// The default stands in for a missing entry only; an entry whose value is empty returns the empty
// text.
QString CConfigProfile::GetProfileString(const QString& section, const QString& entry, const QString& defaultText) const
{
    const CProfileEntry* found = FindEntry(section, entry);
    return found != nullptr ? found->m_strValue : defaultText;
}

// The default travels as text through the same conversion as a stored value. An existing entry
// that holds no number does not fall back to it.
int CConfigProfile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    return TextToInteger(GetProfileString(section, entry, QString::number(defaultValue)));
}

int CConfigProfile::SetProfileString(const QString& section, const QString& entry, const QString& value)
{
    FindOrAddEntry(section, entry)->m_strValue = value;
    return 1;
}

int CConfigProfile::SetProfileInt(const QString& section, const QString& entry, int value)
{
    return SetProfileString(section, entry, QString::number(value));
}

// A missing entry and an entry without a note give the same empty text.
QString CConfigProfile::GetProfileNote(const QString& section, const QString& entry) const
{
    const CProfileEntry* found = FindEntry(section, entry);
    return found != nullptr ? found->m_strNote : QString();
}

int CConfigProfile::SetProfileNote(const QString& section, const QString& entry, const QString& note)
{
    FindOrAddEntry(section, entry)->m_strNote = note;
    return 1;
}

QString CConfigProfile::GetProfileParameter(const QString& section, const QString& entry, int index) const
{
    const CProfileEntry* found = FindEntry(section, entry);
    if (found == nullptr || index < 0 || index >= found->m_saParameters.size())
        return QString();
    return found->m_saParameters[index];
}

int CConfigProfile::SetProfileParameter(const QString& section, const QString& entry, int index, const QString& text)
{
    // Tested before the lookup, so a negative index creates neither section nor entry.
    if (index < 0)
        return 1;
    CProfileEntry* found = FindOrAddEntry(section, entry);
    // Fills the gap with empty texts: with one parameter present, setting index 3 appends three,
    // leaving 1 and 2 empty.
    while (found->m_saParameters.size() < index + 1)
        found->m_saParameters.append(QString());
    found->m_saParameters[index] = text;
    return 1;
}

// Counts the empty texts that fill gaps too, so it is the highest index plus one, not the number
// of texts set.
int CConfigProfile::GetProfileParameterCount(const QString& section, const QString& entry) const
{
    const CProfileEntry* found = FindEntry(section, entry);
    return found != nullptr ? static_cast<int>(found->m_saParameters.size()) : 0;
}
