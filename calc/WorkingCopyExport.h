#pragma once
// A working copy is the report a run made of a file of another format (a text, a database, a spreadsheet of
// another program) to work on; when the run lets the report go, the data exchange writes its contents back in
// the format of that source file, through a database for the formats that are written from one.
#include <QString>

class IDataExchange;

class CWorkingCopyExport
{
public:
    explicit CWorkingCopyExport(IDataExchange& exchange) : m_exchange(exchange) {}

    // Whether the report at `path` is the working copy of `sourcePath` (the path it was made from).
    static bool IsWorkingCopy(const QString& path, const QString& sourcePath);
    // Writes the working copy into the format of its source file: 1 written, 0 nothing to write (a report) or
    // failed.
    int Export(const QString& workingPath, const QString& sourcePath) const;
    // Exports the working copy and removes it once its contents are safely in the source file; a failed export
    // leaves it where it is.
    void WriteBack(const QString& workingPath, const QString& sourcePath) const;

private:
    IDataExchange& m_exchange;
};
