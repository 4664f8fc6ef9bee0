#pragma once
// The workbook file kinds by extension: .xlsx is read and written, .xls is read (its values and as much of
// its formats as the format pass uses), Lotus worksheets are read (values and alignments; CWk1Writer writes
// them). Every failure shows its message and leaves the files as they were.
#include <QString>

class CWorkbookModel;

namespace WorkbookFiles {
// True for the extensions of workbooks (".xlsx", ".xls", any case).
bool IsWorkbookPath(const QString& path);
// Reads the workbook; false after "文件格式不支持!" (no workbook that can be read) or "格式转换错误" (a
// damaged file, or a part too large).
[[nodiscard]] bool Read(const QString& path, CWorkbookModel& book);
// Writes an .xlsx workbook; a path of another kind shows "文件格式不支持!" and writes nothing; a failing write
// shows "文件转换错误!". False in both cases.
[[nodiscard]] bool Write(const CWorkbookModel& book, const QString& path);
} // namespace WorkbookFiles
