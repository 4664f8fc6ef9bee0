#pragma once
// Workbooks (.xlsx) and Lotus worksheets as tables of the table store, and store tables written as workbooks
// and worksheets. A workbook's sheet becomes the table "<sheet>$", a Lotus sheet the table "<sheet>"; the first
// row names the fields ("F1", "F2" ... where a cell is empty) and the other rows are the records; a column of
// numbers only is a Double field, any other a Text field. A Lotus sheet has a second, hidden table definition
// "<sheet>$" without records, as the database engine listed two for each (the import service halves the
// count of a Lotus file's tables).
#include <QString>

class CTableStore;

namespace WorkbookTables {
// True for the names read here: ".xlsx" and the Lotus worksheets.
bool IsReadHere(const QString& path);
// Every sheet of the workbook or worksheet into the store, in order. Throws CStoreError (CUnsupportedFormat
// for a file that is no workbook).
void ReadInto(CTableStore& store, const QString& path);
// The user tables of the store as the sheets of an .xlsx workbook, field names in row 1. Throws CStoreError.
void WriteWorkbook(const CTableStore& store, const QString& workbookPath);
// The first user table of the store as a WK1 worksheet under the given name. Throws CStoreError.
void WriteLotus(const CTableStore& store, const QString& lotusPath);
} // namespace WorkbookTables
