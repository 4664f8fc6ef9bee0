#pragma once
// Outside tables into intermediate databases and back: text tables, dBASE tables and .xls workbooks in, text
// and dBASE tables out. Each returns 1 on success and 0 on failure (after its message; the target is then
// untouched), ConvertMdbToText -1 when the text file cannot be created.
#include <QString>

class CTableConversions
{
public:
    static int ConvertTextToMdb(const QString& textPath, const QString& databasePath, const QString& tableName);
    static int ConvertDbfToMdb(const QString& dbfPath, const QString& databasePath, const QString& tableName);
    // The worksheets of an Excel 97-2003 workbook, one table each ("Sheet1$").
    static int ConvertExcelToMdb(const QString& workbookPath, const QString& databasePath);
    static int ConvertMdbToText(const QString& databasePath, const QString& textPath);
    static int ConvertMdbToDbf(const QString& databasePath, const QString& dbfPath);
};
