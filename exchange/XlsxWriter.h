#pragma once
// Writes a workbook model as an .xlsx file with libxlsxwriter. The file is written beside the target under a
// temporary name and renamed over it once complete, so the target is either the old file or the whole new one.
#include <QString>

class CWorkbookModel;

class CXlsxWriter
{
public:
    // True when the whole workbook was written to `path`; false leaves whatever was at `path` untouched.
    [[nodiscard]] static bool Write(const CWorkbookModel& book, const QString& path);
};
