#pragma once
// Completes the name of another report, as a formula or command writes it, to the path of its file.
#include <QString>

class ICompileEnvironment;

class CReportPathResolver
{
public:
    static constexpr int kMaxPathLength = 260;

    explicit CReportPathResolver(const ICompileEnvironment& environment);

    // A bare name lies in the folder of the report the user works on; a name with a folder is completed against
    // the current directory. "\" and "/" both separate folders; a drive letter needs a folder mapped to it. The
    // extension must be `extension` (any case) or is appended when the name has none. Throws ERR_BAD_REPORT_NAME
    // for a name that cannot be completed.
    QString Complete(const QString& name, const QString& extension) const;

private:
    QString MapDriveLetter(const QString& path) const;

    const ICompileEnvironment& m_environment;
};
