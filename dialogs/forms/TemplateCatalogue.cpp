/*
 * Finds, reads and writes the template catalogue, a profile file with one section per industry and
 * one "name=path" line per template. The path is built from the work directory and the language
 * code, and the other functions take it as an argument. Reading turns sections into records with
 * resolved paths, and saving turns records back into sections. An industry without templates is
 * kept by a placeholder line, which both directions must treat alike. The name checks tell callers
 * which names would survive being written and read again.
 */
#include "dialogs/forms/TemplateCatalogue.h"

#include "exchange/ProfileFile.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const QString kCatalogueName = QStringLiteral("zaqmodel.cfg");
const QString kNoTemplatesKey = QStringLiteral("default");
constexpr int kUnstorableNameId = 64436;

// The language folder as it exists in the work directory, whatever its case; the code itself when none does.
QString LanguageFolder(const QString& workDir, const QString& code)
{
    // Folder names may be case-sensitive, so an existing "zh-cn" must be found for "ZH-CN". The
    // name is returned as it is on disk.
    const QStringList folders = QDir(workDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders)
        if (SameCatalogueName(folder, code))
            return folder;
    return code;
}

bool IsPlainLanguageCode(const QString& code)
{
    // "zh-CN" passes, while "", "..", "a/b" and "a--b" do not. The code becomes a folder name, and
    // dots or separators could lead out of the work directory.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]+(-[A-Za-z0-9]+)*$"));
    return code.size() <= 16 && plain.match(code).hasMatch();
}

CProfileFile CatalogueFile(const QString& path)
{
    return CProfileFile(path, CProfileFile::Narrow::CodePage936);
}

std::vector<CProfileSectionLines> SectionsOf(const std::vector<CIndustryRecord>& records)
{
    std::vector<CProfileSectionLines> sections;
    for (const CIndustryRecord& record : records) {
        CProfileSectionLines section{record.m_strName, {}};
        // The placeholder "default=" gives the empty section a line; HoldsNoTemplates recognises
        // it on reading.
        if (record.m_saNames.isEmpty())
            section.lines.append(kNoTemplatesKey + u'=');
        // Names and paths run in parallel. A path missing at the end of its list is written as
        // empty instead of reading past the end.
        for (int i = 0; i < record.TemplateCount(); ++i)
            section.lines.append(record.m_saNames[i] + u'=' + record.m_saPaths.value(i));
        sections.push_back(std::move(section));
    }
    return sections;
}

bool MakeFolderOf(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

bool HasLineBreak(const QString& name)
{
    return name.contains(u'\r') || name.contains(u'\n');
}

} // namespace

QString CataloguePathFor(const QString& workDir, const QString& languageCode)
{
    // A code that fails the check counts as no code, and the catalogue is then looked for in the
    // work directory itself.
    const QString code = IsPlainLanguageCode(languageCode) ? languageCode.toUpper() : QString();
    QDir folder(workDir);
    if (!code.isEmpty())
        return QDir(folder.filePath(LanguageFolder(workDir, code))).filePath(kCatalogueName);
    return folder.filePath(kCatalogueName);
}

QString GetCataloguePath()
{
    CGlobalServices& services = GlobalServices();
    // The code page converter must be set up before this call, as the language code comes from it.
    return CataloguePathFor(services.GetWorkDir(), services.GetCodePageConverter()->m_strLanguage);
}

void GetCatalogueIndustries(const QString& cataloguePath, QStringList& industries)
{
    // Appends to the caller's list without clearing it, as GetIndustryTemplates does with its two.
    industries.append(CatalogueFile(cataloguePath).SectionNames());
}

void GetIndustryTemplates(const QString& cataloguePath, const QString& industry, QStringList& names,
                          QStringList& paths)
{
    for (const QString& line : CatalogueFile(cataloguePath).SectionLines(industry)) {
        // Splits at the first "=", so a path may hold more of them. A line without one counts as a
        // path with an empty name, which keeps both lists the same length.
        const qsizetype equals = line.indexOf(u'=');
        names.append(equals < 0 ? QString() : line.left(equals).trimmed());
        paths.append(ResolveTemplatePath(cataloguePath, equals < 0 ? line : line.mid(equals + 1).trimmed()));
    }
}

bool HoldsNoTemplates(const QStringList& names)
{
    // Only the name is compared, because the placeholder's empty value has by then been resolved
    // against the catalogue's folder.
    return names.size() == 1 && names.front() == kNoTemplatesKey;
}

QString ResolveTemplatePath(const QString& cataloguePath, const QString& value)
{
    // "a.t" is taken from the catalogue's folder, while "sub\a.t" counts as a path of its own and
    // only has its separators turned into "sub/a.t".
    const bool bare = !value.contains(u':') && !value.contains(u'\\') && !value.contains(u'/');
    if (bare)
        return QFileInfo(cataloguePath).dir().filePath(value);
    return QString(value).replace(u'\\', u'/');
}

std::vector<CIndustryRecord> ReadCatalogueRecords(const QString& cataloguePath)
{
    QStringList industries;
    GetCatalogueIndustries(cataloguePath, industries);
    std::vector<CIndustryRecord> records;
    for (const QString& industry : industries) {
        CIndustryRecord record{industry, {}, {}};
        GetIndustryTemplates(cataloguePath, industry, record.m_saNames, record.m_saPaths);
        // The placeholder must not appear as a template, so the record keeps its industry name
        // with both lists empty.
        if (HoldsNoTemplates(record.m_saNames)) {
            record.m_saNames.clear();
            record.m_saPaths.clear();
        }
        records.push_back(std::move(record));
    }
    return records;
}

bool SaveCatalogueSections(const QString& cataloguePath, const std::vector<CIndustryRecord>& records)
{
    // The folder may not exist yet for a new language, so it is made before the file is written;
    // failure ends the save with false.
    if (!MakeFolderOf(cataloguePath))
        return false;
    CProfileFile file = CatalogueFile(cataloguePath);
    return file.ReplaceSections(SectionsOf(records));
}

bool SaveCatalogueFile(const QString& cataloguePath, const std::vector<CIndustryRecord>& records)
{
    // Unlike SaveCatalogueSections, this goes through the static WriteUnicodeFile and not through
    // a CProfileFile opened on the catalogue.
    return MakeFolderOf(cataloguePath) && CProfileFile::WriteUnicodeFile(cataloguePath, SectionsOf(records));
}

bool IsStorableIndustryName(const QString& name)
{
    // The name stands between brackets on a line of its own, where "]" or a line break would end
    // it early.
    return !name.contains(u']') && !HasLineBreak(name);
}

bool IsStorableTemplateName(const QString& name)
{
    // "a=b" would be read back as the name "a" with the rest in the path. A leading ";" or "["
    // would make the line look like a comment or a section header.
    return !name.contains(u'=') && !name.startsWith(u';') && !name.startsWith(u'[') && !HasLineBreak(name);
}

QString UnstorableNameMessage()
{
    return LoadResString(kUnstorableNameId);
}

bool SameCatalogueName(const QString& left, const QString& right)
{
    if (left.size() != right.size())
        return false;
    // Only A to Z are folded, by adding 32; other characters must match exactly, so "ABC" equals
    // "abc" but "Ä" differs from "ä". The result does not depend on the locale.
    for (qsizetype i = 0; i < left.size(); ++i) {
        const char16_t a = left[i].unicode();
        const char16_t b = right[i].unicode();
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (fold(a) != fold(b))
            return false;
    }
    return true;
}
