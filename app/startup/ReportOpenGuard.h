#pragma once
// The checks a report passes before it opens by name: the limit of open documents, the program's temporary
// files ("$..."), a missing file, the read-only attribute and a folder that cannot be written. The write probe
// makes a new file of its own in the folder (exclusive, unique, removed at once), so no file of the user's is
// ever created, truncated or deleted by it; its failure asks Retry or Cancel as often as the user retries.
#include <QString>

class IAppDialogs;
class IUiHost;

class IFileProbe
{
public:
    enum class WriteFailure { None, AccessDenied, NotReady, Other };

    virtual ~IFileProbe() = default;
    virtual bool Exists(const QString& path) const = 0;
    // The owner may not write the file (the read-only attribute of this system).
    virtual bool IsReadOnly(const QString& path) const = 0;
    virtual WriteFailure ProbeWrite(const QString& folder) = 0;
};

class CDiskFileProbe : public IFileProbe
{
public:
    bool Exists(const QString& path) const override;
    bool IsReadOnly(const QString& path) const override;
    WriteFailure ProbeWrite(const QString& folder) override;
};

struct ReportOpenDecision
{
    bool open = false;
    bool readOnly = false;          // the read-only attribute
    bool folderNotWritable = false; // Cancel to a failed write probe
};

class CReportOpenGuard
{
public:
    static constexpr int kMaxDocuments = 20;

    CReportOpenGuard(IFileProbe& probe, IUiHost& ui) : m_probe(probe), m_ui(ui) {}

    // `path` as the caller gave it; `openDocuments` the number open now.
    ReportOpenDecision Check(const QString& path, int openDocuments);

    // A report at `path` of the older, flat format, when it is not opening read-only already: in the GDP
    // launch mode it opens read-only without asking; otherwise the old-version question decides: convert (the
    // report opens and is saved in the current format), open read-only, or Cancel. False when refused;
    // `readOnly` is set when it is to open read-only.
    static bool PassOldVersion(const QString& path, bool gdpLaunchMode, IAppDialogs& dialogs, bool& readOnly);

private:
    bool FolderWritable(const QString& path);

    IFileProbe& m_probe;
    IUiHost& m_ui;
};
