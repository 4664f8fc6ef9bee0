#pragma once
// The consolidated-statements client's companion of a report document. A report that carries the
// consolidation marker asks it before each save (the gate), tells it the saved periods after, and has it write
// the upload files; the main frame has it load the sample data into the document. The application installs
// the maker (CDocumentEnvironment::makeConsClientCompanion); without one a document has no companion and
// saves as any report does.
#include <QString>

class IConsClientCompanion
{
public:
    virtual ~IConsClientCompanion() = default;

    // The gate of a save: false after the message that refused it.
    [[nodiscard]] virtual bool ValidateReport() = 0;
    // Keeps the periods of the pages as saved, to compare with at the next save.
    virtual void BuildPageDateList() = 0;
    // True while the companion saves the report itself (no upload files then).
    virtual bool IsSavingReport() const = 0;
    // The upload file of every page, after a save under `reportPath`; false after the message of a failure (the
    // upload file of that page stays as it was).
    [[nodiscard]] virtual bool WritePages(const QString& reportPath) = 0;
    // Rebuilds the report from the sample workbook and the downloaded data; false after the message of a
    // failure.
    [[nodiscard]] virtual bool LoadSampleData(const QString& reportPath, bool mustCreate, bool formatChanged) = 0;
};
