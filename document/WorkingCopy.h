#pragma once
// The private copy of a report that a document works on: in the process's private folder (mode 0700), a
// placeholder "$tk" + four hexadecimal digits + ".tmp" made with O_EXCL, the report copy beside it with ".rep"
// in place of ".tmp" (and a ".vep" of the same name when the source had one). All of them go away with the
// object.
#include <QString>

class CWorkingCopy
{
public:
    CWorkingCopy();
    ~CWorkingCopy();
    CWorkingCopy(const CWorkingCopy&) = delete;
    CWorkingCopy& operator=(const CWorkingCopy&) = delete;

    // False when no placeholder could be made (then every path is empty).
    bool IsValid() const { return !m_strPlaceholder.isEmpty(); }
    const QString& PlaceholderPath() const { return m_strPlaceholder; }
    // The report copy ("$tk….rep") and its companion ("$tk….vep").
    QString ReportPath() const;
    QString VepPath() const;

    // Copies `source` (a report and, when there is one, its ".vep" of the same name) over the copy; the copy is
    // made writable for its owner. False when a copy failed.
    [[nodiscard]] bool CopyFrom(const QString& source);

private:
    QString m_strPlaceholder;
};
