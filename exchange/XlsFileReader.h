#pragma once
// The values of Excel 97-2003 workbooks (.xls), read through FreeXL: one table a worksheet, named like the
// worksheet with a "$" after it; the first row names the fields ("F1", "F2" ... where a cell is empty), the
// other rows are the records. A column whose values are all numbers is a Double field, any other a Text
// field (numbers in it become their text). Formats are not read here.
#include <QString>

class CTableStore;

class CXlsFileReader
{
public:
    // True when the file is a compound file (the container of .xls workbooks).
    static bool HasSignature(const QString& path);
    // Every worksheet of the workbook into the store, in workbook order. Throws CStoreError.
    static void ReadInto(CTableStore& store, const QString& path);
};
