/*
 * Decides whether a report may open and whether only for reading, and tells the user why through
 * the message boxes. The refusals come first and end the check; the read-only attribute and an
 * unwritable folder are merely noted in the decision, and the report still opens. Disk access goes
 * through the probe interface, whose failure kind picks the text of the retry question. The
 * old-format check is separate and static, and takes the read-only flag in and out.
 */
#include "app/startup/ReportOpenGuard.h"

#include "model/IAppDialogs.h"
#include "model/StringTable.h"
#include "platform/CompoundStorage.h"
#include "model/UiHost.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

namespace {

constexpr int kTooManyId = 62625;
constexpr int kTemporary1Id = 63093;
constexpr int kTemporary2Id = 63094;
constexpr int kMissingId = 63095;
constexpr int kReadOnlyId = 63096;
constexpr int kNetwork1Id = 63097;
constexpr int kNetwork2Id = 63098;
constexpr int kNotReadyId = 63099;
constexpr int kDenied1Id = 63100;
constexpr int kDenied2Id = 63101;
constexpr int kDenied3Id = 63102;
constexpr int kDiskErrorId = 63103;

QString ProbeFailureText(const QString& path, IFileProbe::WriteFailure failure)
{
    // Tested before the failure kind, so a path starting with two slashes or backslashes gets the
    // network text whatever went wrong.
    if (path.startsWith(QStringLiteral("//")) || path.startsWith(QStringLiteral("\\\\")))
        return LoadResString(kNetwork1Id) + LoadResString(kNetwork2Id);
    switch (failure) {
    case IFileProbe::WriteFailure::AccessDenied:
        return LoadResString(kDenied1Id) + LoadResString(kDenied2Id) + LoadResString(kDenied3Id);
    case IFileProbe::WriteFailure::NotReady:
        return LoadResString(kNotReadyId);
    case IFileProbe::WriteFailure::None:
    case IFileProbe::WriteFailure::Other:
        break;
    }
    return LoadResString(kDiskErrorId);
}

} // namespace

bool CDiskFileProbe::Exists(const QString& path) const
{
    return QFileInfo(path).isFile();
}

bool CDiskFileProbe::IsReadOnly(const QString& path) const
{
    // This reads the owner's write bit and not the rights of the user running the program, so a
    // file of another owner with that bit set is not read-only here.
    return !(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
}

IFileProbe::WriteFailure CDiskFileProbe::ProbeWrite(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.zaq-write-probe-XXXXXX"));
    // Cleared so that a failure which sets no error number ends in Other and not in a kind left
    // over from an earlier call.
    errno = 0;
    if (probe.open())
        return WriteFailure::None;
    switch (errno) {
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::AccessDenied;
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return WriteFailure::NotReady;
    default:
        return WriteFailure::Other;
    }
}

ReportOpenDecision CReportOpenGuard::Check(const QString& path, int openDocuments)
{
    ReportOpenDecision decision;
    // With 19 documents open one more passes; with 20 it is refused before the path is looked at.
    if (openDocuments >= kMaxDocuments) {
        m_ui.ShowMessage(LoadResString(kTooManyId));
        return decision;
    }
    if (path.startsWith(u'$')) {
        m_ui.ShowMessage(LoadResString(kTemporary1Id) + LoadResString(kTemporary2Id));
        return decision;
    }
    if (!m_probe.Exists(path)) {
        m_ui.ShowMessage(path + LoadResString(kMissingId));
        return decision;
    }
    if (m_probe.IsReadOnly(path)) {
        m_ui.ShowMessage(LoadResString(kReadOnlyId));
        decision.readOnly = true;
    }
    // Cancelling the retry question does not stop the opening; it only sets this flag.
    decision.folderNotWritable = !FolderWritable(path);
    decision.open = true;
    return decision;
}

bool CReportOpenGuard::FolderWritable(const QString& path)
{
    // A relative path is resolved against the current folder, while the message is chosen from the
    // path as given.
    const QString folder = QFileInfo(path).absolutePath();
    for (;;) {
        const IFileProbe::WriteFailure failure = m_probe.ProbeWrite(folder);
        if (failure == IFileProbe::WriteFailure::None)
            return true;
        if (!m_ui.AskRetry(ProbeFailureText(path, failure)))
            return false;
    }
}

bool CReportOpenGuard::PassOldVersion(const QString& path, bool gdpLaunchMode, IAppDialogs& dialogs, bool& readOnly)
{
    constexpr int kReadOnlyChoice = 1;
    // A report already opening read-only passes without its format being looked at, and the flag
    // stays as it was.
    if (readOnly || CCompoundStorage::IsCompoundFile(path))
        return true;
    if (gdpLaunchMode) {
        readOnly = true;
        return true;
    }
    const std::optional<OldVersionFields> chosen = dialogs.AskOldVersion(OldVersionFields{});
    if (!chosen)
        return false;
    // Each choice but 1 leaves the report writable.
    readOnly = chosen->choice == kReadOnlyChoice;
    return true;
}
