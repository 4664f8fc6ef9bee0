#pragma once
// Report pages into an intermediate database: one table a page named "Sheet" + page number with the page's
// keywords (ExportPagesToMdb), or one page as the table "SHEET" (ExportPageToMdb). A field per column of the
// report (named by its letters; Text when a cell of the column is a character or table-style cell, else
// Double) and a record per row, the variable area counted at its full capacity. The table is given back the
// state it had (format state, current page); a page appended to a table without pages stays.
//
// Each returns 1 when the database was written and 0 otherwise, after showing the conversion's message.
#include <QString>

class CTable;
class CTableStore;

class CReportDatabaseExport
{
public:
    static int ExportPagesToMdb(CTable* table, const QString& databasePath);
    static int ExportPageToMdb(CTable* table, const QString& databasePath, int page);
    // The report file opened for the call and freed after it.
    static int ConvertReportFileToMdb(const QString& reportPath, const QString& databasePath);

private:
    static void ExportPage(CTable& table, CTableStore& store, const QString& tableName, quint32 page, bool keywords);
};
