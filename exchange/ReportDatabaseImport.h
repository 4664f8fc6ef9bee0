#pragma once
// An intermediate or Access database into a new report file: one page per user table in table order, the
// size from the first user table (its records, at most 9999, as rows; its fields, at most 255, as columns),
// character columns for its fields that are not numbers. The report is written beside its path and renamed
// over it when complete.
#include <QString>

class CReportDatabaseImport
{
public:
    static constexpr int kMaxTextLength = 255;

    // 1 when the report file was written; 0 (the report path untouched) for an empty path, a database whose
    // first user table has no records or no fields, and after any failure.
    static int ConvertMdbToReportFile(const QString& databasePath, const QString& reportPath);
};
