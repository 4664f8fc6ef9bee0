/*
 * Builds a new report file from the user tables of a database, one page for each. The first table
 * fixes the size and the column types for all pages; BuildReport then fills the staged file, and
 * CReplacementPath puts it in the report's place. Two exceptions end the work early: CStoreError
 * is shown to the user, while CTableFailure, thrown for a status of the report table, just gives
 * 0.
 */
#include "exchange/ReportDatabaseImport.h"

#include "exchange/ConversionMessages.h"
#include "exchange/DatabaseFiles.h"
#include "exchange/ReplacementPath.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"

#include <memory>

namespace {

constexpr int kNumericType = 1;
constexpr int kCharacterType = 2;

// A status code of the table ends the conversion (without a message of its own).
struct CTableFailure
{
    int status;
};

void Check(int status)
{
    if (status != TableStatus::kOk)
        throw CTableFailure{status};
}

// Fits a database value to the type of its cell. A value that does not convert to a number becomes
// 0 in a numeric cell. A double bound for a text cell is written with 15 significant digits, so
// 0.30000000000000004 becomes "0.3"; texts are cut at kMaxTextLength.
CellValue CellValueOf(const QVariant& value, bool numeric)
{
    if (numeric) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return CellValue::OfNumber(ok ? number : 0.0);
    }
    QString text = value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 15) : value.toString();
    return CellValue::OfText(text.left(CReportDatabaseImport::kMaxTextLength));
}

// Builds the report on the (temporary) path from the store's user tables.
void BuildReport(const CTableStore& store, const QList<int>& tables, int rows, int columns, const QString& path)
{
    TableOpening opening = CTable::Open(path);
    if (!opening.table)
        throw CTableFailure{opening.status};
    std::unique_ptr<CTable> table = std::move(opening.table);
    try {
        if (!table->IsInFormatState())
            Check(table->EnterFormatState());
        quint16 rowCount = quint16(rows);
        quint16 columnCount = quint16(columns);
        Check(table->AccessTableSize(1, rowCount, columnCount));
        const StoreTable& layout = store.Tables()[tables.first()];
        // Column types are set in format state and from the first table alone. A text such as
        // "abc" from a later table in a numeric column is therefore stored as 0.
        for (int column = 0; column < columns; ++column) {
            if (CTableStore::IsNumericType(layout.fields[column].type))
                continue;
            int type = kCharacterType;
            const CellRange area{{0, 1, qint16(column + 1)}, {0, qint16(rows), qint16(column + 1)}};
            Check(AreaPropertyOp(*table, 1, AreaProperty::kDataType, type, area));
        }
        Check(table->LeaveFormatState(0));
        // With 3 tables and 1 page present, 2 pages are appended; with enough pages nothing is.
        if (const int missing = int(tables.size()) - int(table->GetPageCount()); missing > 0)
            Check(table->AppendRowsColsPages(missing, TableStructure::kPages));

        for (qsizetype p = 0; p < tables.size(); ++p) {
            const quint32 page = quint32(p + 1);
            Check(table->SetCurrentPage(page));
            // A later table may be narrower or wider than the first. With 5 columns, a table of 3
            // fields leaves the last two blank, and one of 8 loses its last three.
            const int fieldCount = std::min<int>(columns, int(store.Tables()[tables[p]].fields.size()));
            int row = 0;
            store.ForEachRecord(tables[p], [&](const QVariantList& record) {
                // With 10 rows the 11th record returns false. Later tables can hold more records
                // than the first, which set the row count.
                if (++row > rows)
                    return false;
                for (int field = 0; field < fieldCount && field < record.size(); ++field) {
                    const QVariant& value = record[field];
                    // Skipped cells stay blank; an empty text passed on to CellValueOf would
                    // become 0 in a numeric cell.
                    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
                        continue;
                    int type = 0;
                    const CellRange cell{{0, qint16(row), qint16(field + 1)}, {0, qint16(row), qint16(field + 1)}};
                    AreaPropertyOp(*table, 0, AreaProperty::kDataType, type, cell);
                    const bool numeric = type == kNumericType || type == 0;
                    Check(table->SetCellValue(CellValueOf(value, numeric), row, field + 1, page, false));
                }
                return true;
            });
        }
        Check(table->Flush());
    } catch (...) {
        table->CloseStreams();
        throw;
    }
}

} // namespace

int CReportDatabaseImport::ConvertMdbToReportFile(const QString& databasePath, const QString& reportPath)
{
    if (databasePath.isEmpty() || reportPath.isEmpty())
        return 0;
    try {
        std::unique_ptr<CTableStore> store = DatabaseFiles::OpenForReading(databasePath);
        const QList<int> tables = store->UserTables();
        if (tables.isEmpty())
            return 0;
        // Every count is taken whole: a first table of 65536 records or more gives the full 9999 rows.
        const int records = store->RecordCount(tables.first());
        const int fields = int(store->Tables()[tables.first()].fields.size());
        if (records == 0 || fields == 0)
            return 0;
        // 12000 records give 9999 rows. The limits also keep rows and columns within the qint16 of
        // the cell ranges in BuildReport.
        const int rows = std::min(records, int(ReportLayout::kMaxRows));
        const int columns = std::min(fields, int(ReportLayout::kMaxColumns));

        CReplacementPath target(reportPath, QStringLiteral(".rep"));
        if (target.TemporaryPath().isEmpty())
            throw CStoreError(QStringLiteral("no temporary file can be made for %1").arg(reportPath));
        BuildReport(*store, tables, rows, columns, target.TemporaryPath());
        // BuildReport has flushed and destroyed its table by now, so the staged file is complete
        // when it is copied.
        if (!target.Commit())
            throw CStoreError(QStringLiteral("the report %1 cannot be replaced").arg(reportPath));
        return 1;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error);
        return 0;
    } catch (const CTableFailure&) {
        return 0;
    }
}
