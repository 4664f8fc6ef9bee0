#pragma once
// The template catalogue "zaqmodel.cfg": standard report templates listed by industry, one profile section per
// industry, one "name=path" line per template. An industry without templates keeps its section with the single
// line "default=". The file lies in the folder of the interface language inside the work directory.
//
// Values without ":", "\" and "/" are bare file names, resolved into the catalogue's own folder; a "\" of any
// other value becomes "/". Names that a profile line cannot carry are refused before they are stored
// (IsStorableIndustryName, IsStorableTemplateName), and names are told apart without regard to ASCII case, as
// the profile matches its keys.
#include <QString>
#include <QStringList>

#include <vector>

// One industry of the catalogue with its templates, in catalogue order.
struct CIndustryRecord
{
    QString m_strName;
    QStringList m_saNames;
    QStringList m_saPaths;

    int TemplateCount() const { return int(m_saNames.size()); }
};

// The catalogue's path for a work directory and a language code: the code is used only when it is a plain
// culture name (letters, digits and "-"), upper-cased; an existing folder of that name in any case is taken.
QString CataloguePathFor(const QString& workDir, const QString& languageCode);
// The catalogue of this program: the work directory and the language of the code-page converter.
QString GetCataloguePath();

// Appends the industries (section names) of the catalogue in file order; a missing file gives none.
void GetCatalogueIndustries(const QString& cataloguePath, QStringList& industries);
// Appends, in entry order, every entry's name and resolved path of the industry's section; a missing section
// gives none. A single entry "default" (no templates) is handed on too: the callers judge it.
void GetIndustryTemplates(const QString& cataloguePath, const QString& industry, QStringList& names,
                          QStringList& paths);
// Whether the entries read for an industry mean "no templates": one entry named "default".
bool HoldsNoTemplates(const QStringList& names);
// A path value as the readers hand it on.
QString ResolveTemplatePath(const QString& cataloguePath, const QString& value);

// The records of the whole catalogue, "default" sections read as industries without templates.
std::vector<CIndustryRecord> ReadCatalogueRecords(const QString& cataloguePath);
// Rewrites the sections of the catalogue from the records, keeping the file's encoding (a missing file is
// made, with its folder). False when it could not be written; the old file then stays as it was.
bool SaveCatalogueSections(const QString& cataloguePath, const std::vector<CIndustryRecord>& records);
// Writes the catalogue anew in UTF-16LE from the records. False when it could not be written; the old file
// then stays as it was.
bool SaveCatalogueFile(const QString& cataloguePath, const std::vector<CIndustryRecord>& records);

// Names a catalogue line can carry: an industry without "]", a template without "=" and not starting with
// ";" or "[", neither with a line break.
bool IsStorableIndustryName(const QString& name);
bool IsStorableTemplateName(const QString& name);
// The refusal of a name that cannot be stored: "名称中含有不允许的字符！".
QString UnstorableNameMessage();
// Two names the catalogue would take for one: equal but for ASCII case.
bool SameCatalogueName(const QString& left, const QString& right);
