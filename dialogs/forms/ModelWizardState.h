#pragma once
// What the two pages of the custom-template wizard share: the catalogue's records, the industry handed to
// the second page with its working template lists, and the modified flag behind "应用".
#include "dialogs/forms/TemplateCatalogue.h"
#include "dialogs/forms/TemplateEntryForms.h"

#include <functional>
#include <optional>

class CModelWizardState
{
public:
    using IndustryEditor = std::function<std::optional<IndustryNameFields>(const IndustryNameFields&)>;
    using TemplateEditor = std::function<std::optional<TemplateEntryFields>(const TemplateEntryFields&)>;
    // Whether a file may become a template (the current report's check of template files); none: no check.
    using TemplateCheck = std::function<bool(const QString& path)>;

    QString cataloguePath;
    QString workDir;
    std::vector<CIndustryRecord> records;
    QString industry;          // handed to the second page
    QStringList workingNames;  // the second page's templates
    QStringList workingPaths;
    bool modified = false;
    std::function<void(bool)> modifiedChanged;

    IndustryEditor editIndustry;
    TemplateEditor editTemplate;
    TemplateCheck checkTemplate;

    void MarkModified(bool modified = true);
    // The record of the handed-over industry, or null.
    CIndustryRecord* CurrentRecord();
    // Copies the working lists into the current record.
    void StoreWorkingLists();
    // "应用" on the first page and on the second; "完成". False when the catalogue could not be written.
    bool SaveSections();
    bool SaveFile();
};
