/*
 * Moves data between workbook sheets and the tables of a store. Reading loads the whole file into
 * a workbook model, then makes one table per sheet: row 1 gives the field names, the rows below
 * the records, and a column's type follows from its values. Writing goes the other way through
 * FillSheet and passes the finished model to the .xlsx or WK1 writer. Failures found here leave as
 * exceptions, and committing the store is left to the caller.
 */
#include "exchange/WorkbookTables.h"

#include "exchange/LotusReader.h"
#include "exchange/NumberText.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "exchange/Wk1Writer.h"
#include "exchange/WorkbookModel.h"
#include "exchange/XlsxReader.h"
#include "exchange/XlsxWriter.h"

#include <QLocale>

namespace {

// What a report can take of a sheet.
constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
constexpr qint32 kHiddenObject = 1;

// Booleans become doubles like numbers. Empty and error cells give an invalid QVariant, which
// ReadSheet takes as no value, so they do not decide a column's type.
QVariant ValueOf(const WorkbookCell& cell)
{
    switch (cell.kind) {
    case WorkbookCell::Number:
    case WorkbookCell::Boolean:
        return QVariant(cell.number);
    case WorkbookCell::Text:
        return QVariant(cell.text);
    default:
        return QVariant();
    }
}

// A boolean, an error or a blank heading falls back to the column's number: column 3 becomes "F3".
QString FieldName(const WorkbookCell& cell, int column)
{
    QString name = cell.kind == WorkbookCell::Text ? cell.text.trimmed()
                   : cell.kind == WorkbookCell::Number
                       ? NumberText(cell.number)
                       : QString();
    return name.isEmpty() ? QStringLiteral("F%1").arg(column) : name;
}

// Returns the index of the sheet's table in `store`.
int ReadSheet(CTableStore& store, const CWorksheetModel& sheet, bool lotus)
{
    // Only the end of the used range counts; reading starts at A1. A sheet with values only in
    // C5:D9 gives four fields, F1 to F4, and eight records, the first three without values. An
    // empty sheet gives the field F1 and no records.
    const WorkbookArea used = sheet.UsedRange();
    const int rows = std::min(used.lastRow, kMaxRows);
    const int columns = std::min(used.lastCol, kMaxColumns);
    StoreTable table;
    // A Lotus sheet is known by its name, a workbook's as "<sheet>$".
    table.name = lotus ? sheet.Name() : sheet.Name() + u'$';
    QList<bool> numeric;
    for (int col = 1; col <= columns; ++col) {
        // Each field starts as a double and turns to text only if a value below says so; a column
        // without values stays a double.
        table.fields.append({FieldName(sheet.Cell(1, col), col), CTableStore::kDouble, 8, CTableStore::kUpdatableField});
        numeric << true;
    }
    // Records wait here because the field types, which go into AddTable, are known only after the
    // last row.
    std::vector<QVariantList> records;
    for (int row = 2; row <= rows; ++row) {
        QVariantList record;
        for (int col = 1; col <= columns; ++col) {
            const QVariant value = ValueOf(sheet.Cell(row, col));
            // One text is enough: 12 in row 2 and "abc" in row 3 make the column text, and the 12
            // is turned into text before its record is appended.
            if (!value.isNull() && value.typeId() != QMetaType::Double)
                numeric[col - 1] = false;
            record << value;
        }
        records.push_back(std::move(record));
    }
    for (int col = 0; col < columns; ++col)
        if (!numeric[col])
            table.fields[col] = {table.fields[col].name, CTableStore::kText, 255, CTableStore::kUpdatableField};
    const int index = store.AddTable(table);
    for (QVariantList& record : records) {
        for (int col = 0; col < columns; ++col)
            if (!numeric[col] && record[col].typeId() == QMetaType::Double)
                record[col] = NumberText(record[col].toDouble());
        store.AppendRecord(index, record);
    }
    return index;
}

// A Lotus sheet's second, hidden definition: its range, without records.
void AddSheetRange(CTableStore& store, int sheetTable)
{
    // A copy, so the sheet's own definition keeps its name: sheet S has the table S and later the
    // hidden table S$.
    StoreTable range = store.Tables()[sheetTable];
    range.name += u'$';
    range.attributes = kHiddenObject;
    store.AddTable(range);
}

// A store table as a sheet: the field names in row 1, a record a row below.
void FillSheet(const CTableStore& store, int table, CWorksheetModel& sheet)
{
    const StoreTable& definition = store.Tables()[table];
    for (int field = 0; field < definition.fields.size(); ++field)
        sheet.SetText(1, field + 1, definition.fields[field].name);
    // Raised before each record is written, so the first record lands in row 2, below the names.
    int row = 1;
    store.ForEachRecord(table, [&](const QVariantList& record) {
        ++row;
        for (int field = 0; field < record.size(); ++field) {
            const QVariant& value = record[field];
            if (value.isNull() || !value.isValid())
                continue;
            const int type = value.typeId();
            if (type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QDateTime ||
                type == QMetaType::QDate)
                sheet.SetText(row, field + 1, value.toString());
            else
                sheet.SetNumber(row, field + 1, value.toDouble());
        }
        return true;
    });
}

// Undoes the suffix that ReadSheet adds: "Sales$" becomes "Sales". Only one $ is removed, and "$"
// alone gives "Sheet1".
QString SheetNameOf(const QString& tableName)
{
    QString name = tableName.endsWith(u'$') ? tableName.chopped(1) : tableName;
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

} // namespace

// A .xls path gives false, though WorkbookFiles reads that kind.
bool WorkbookTables::IsReadHere(const QString& path)
{
    return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) || CLotusReader::IsLotusPath(path);
}

void WorkbookTables::ReadInto(CTableStore& store, const QString& path)
{
    CWorkbookModel book;
    const bool lotus = CLotusReader::IsLotusPath(path);
    if (lotus) {
        const CLotusReader::Result result = CLotusReader::Read(path, book);
        if (result == CLotusReader::Result::NotAWorksheet)
            throw CUnsupportedFormat(QStringLiteral("%1 is no Lotus worksheet").arg(path));
        if (result != CLotusReader::Result::Ok)
            throw CStoreError(QStringLiteral("the worksheet %1 is damaged").arg(path));
    } else {
        const CXlsxReader::Result result = CXlsxReader::Read(path, book);
        if (result == CXlsxReader::Result::NotAWorkbook)
            throw CUnsupportedFormat(QStringLiteral("%1 is no workbook").arg(path));
        if (result != CXlsxReader::Result::Ok)
            throw CStoreError(QStringLiteral("the workbook %1 is damaged or too large").arg(path));
    }
    // The store is first touched here, after the file was read in full, so a file that fails to
    // read adds no tables.
    QList<int> sheetTables;
    for (int sheet = 1; sheet <= book.SheetCount(); ++sheet)
        sheetTables << ReadSheet(store, book.Sheet(sheet), lotus);
    // The ranges come after all the sheets, so that the first half of the definitions names the sheets.
    if (lotus)
        for (int sheetTable : sheetTables)
            AddSheetRange(store, sheetTable);
}

void WorkbookTables::WriteWorkbook(const CTableStore& store, const QString& workbookPath)
{
    if (!workbookPath.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        throw CUnsupportedFormat(QStringLiteral("workbooks are written as .xlsx, not %1").arg(workbookPath));
    const QList<int> tables = store.UserTables();
    // Checked before the writer runs, so a database without user tables leaves the target alone.
    if (tables.isEmpty())
        throw CStoreError(QStringLiteral("the database has no table for %1").arg(workbookPath));
    CWorkbookModel book;
    for (int table : tables)
        FillSheet(store, table, book.AppendSheet(SheetNameOf(store.Tables()[table].name)));
    if (!CXlsxWriter::Write(book, workbookPath))
        throw CStoreError(QStringLiteral("the workbook %1 cannot be written").arg(workbookPath));
}

void WorkbookTables::WriteLotus(const CTableStore& store, const QString& lotusPath)
{
    const QList<int> tables = store.UserTables();
    if (tables.isEmpty())
        throw CStoreError(QStringLiteral("the database has no table for %1").arg(lotusPath));
    CWorkbookModel book;
    CWorksheetModel& sheet = book.AppendSheet(SheetNameOf(store.Tables()[tables.first()].name));
    // The field names take row 1 of the 8192, so record 8192 falls in row 8193; if it holds a
    // value, the save is refused below.
    FillSheet(store, tables.first(), sheet);
    // A WK1 holds fewer rows and shorter texts than a report: a save that would lose any is refused.
    if (const CWk1Writer::Result lost = CWk1Writer::Measure(sheet); lost.cellsLeftOut > 0 || lost.textsCut > 0)
        throw CUnsupportedFormat(QStringLiteral("%1: a WK1 worksheet would leave out %2 cells and cut %3 texts")
                                     .arg(lotusPath)
                                     .arg(lost.cellsLeftOut)
                                     .arg(lost.textsCut));
    if (!CWk1Writer::Write(sheet, lotusPath).written)
        throw CStoreError(QStringLiteral("the worksheet %1 cannot be written").arg(lotusPath));
}
