/*
 * Writes report pages as tables of an intermediate database through CTableStore. Both page exports
 * take the same path: CTableStateKeeper notes the table's state, PrepareForExport leaves format
 * state and provides a page, ExportPage defines and fills one database table, and the store's
 * Commit ends the work. A bad status becomes a CStoreError, which the export call catches, shows
 * and turns into 0. The keeper has to be made before PrepareForExport, or it would note a state
 * that call had already changed.
 */
#include "exchange/ReportDatabaseExport.h"

#include "exchange/ConversionMessages.h"
#include "exchange/DatabaseFiles.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "model/A1Reference.h"
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"
#include "model/TableWriteCheck.h"

#include <cmath>
#include <memory>

namespace {

namespace Kind = ReportLayout::KeywordKind;

constexpr int kKeywordTextLength = 32;
constexpr int kCharacterType = 2;
constexpr int kTableStyleType = 3;

// The keyword fields of a page table, in kind order.
struct KeywordField
{
    int kind;
    const char16_t* name; // null: the table's custom keyword name
    int type;
    int size;
};
// The order here is the order of the added fields; ExportPage collects the kinds in the same pass,
// so the values of row 1 line up with them.
const KeywordField kKeywordFields[] = {
    {Kind::kUnitName, u"单位名称", CTableStore::kText, 66},
    {Kind::kUnitNumber, u"单位编号", CTableStore::kText, 66},
    {Kind::kYear, u"年", CTableStore::kInteger, 4},
    {Kind::kQuarter, u"季", CTableStore::kInteger, 2},
    {Kind::kMonth, u"月", CTableStore::kInteger, 2},
    {Kind::kDay, u"日", CTableStore::kInteger, 2},
    {Kind::kCustom, nullptr, CTableStore::kInteger, 2},
};

// Gives a table back the state it had when an export began: format state, or the current page.
class CTableStateKeeper
{
public:
    explicit CTableStateKeeper(CTable& table)
        : m_table(table), m_bFormatState(table.IsInFormatState()), m_nPage(table.GetCurrentPage())
    {
    }
    // Runs on a normal return, an early return and an exception alike. A table found in format
    // state goes back to it and no page is chosen; a noted page of 0 is not restored.
    ~CTableStateKeeper()
    {
        if (m_bFormatState)
            CheckTableWrite(m_table.EnterFormatState());
        else if (m_nPage != 0)
            CheckTableWrite(m_table.SetCurrentPage(m_nPage));
    }
    CTableStateKeeper(const CTableStateKeeper&) = delete;
    CTableStateKeeper& operator=(const CTableStateKeeper&) = delete;

    // Tells the state noted at construction, so it stays true after the table has left format
    // state.
    bool LeftFormatState() const { return m_bFormatState; }

private:
    CTable& m_table;
    bool m_bFormatState;
    quint32 m_nPage;
};

// Turns a status other than kOk into a CStoreError that names the step, such as "reading a cell
// failed with 7" for status 7.
void Check(int status, const char* what)
{
    if (status != TableStatus::kOk)
        throw CStoreError(QStringLiteral("%1 failed with %2").arg(QLatin1String(what)).arg(status));
}

// Leaves format state (with the recalculation that may bring) and makes sure the table has a page.
void PrepareForExport(CTable& table, const CTableStateKeeper& keeper)
{
    if (keeper.LeftFormatState())
        Check(table.LeaveFormatState(1), "leaving format state");
    if (table.GetPageCount() == 0)
        Check(table.AppendRowsColsPages(1, TableStructure::kPages), "appending a page");
}

int CellTypeOf(CTable& table, int row, int column)
{
    // A cell for which the call sets nothing reports 0, which ExportPage takes as having no type.
    int type = 0;
    const CellRange cell{{0, qint16(row), qint16(column)}, {0, qint16(row), qint16(column)}};
    AreaPropertyOp(table, 0, AreaProperty::kDataType, type, cell);
    return type;
}

QVariant KeywordValue(CTable& table, int kind, quint32 page)
{
    const bool textCustom = kind == Kind::kCustom && !table.File().IsCustomKeywordNumeric();
    // The caller read the page's cells before, so its keywords are there to read.
    CellValue value;
    if (table.GetPageKeyword(textCustom ? Kind::kCustomText : kind, value, page) != TableStatus::kOk)
        return QVariant();
    if (kind == Kind::kUnitName || kind == Kind::kUnitNumber)
        return value.text.isEmpty() ? QVariant() : QVariant(value.text.left(kKeywordTextLength));
    // A custom keyword kept as a text has no number to give the Integer field.
    if (textCustom || value.type != CellValue::Number)
        return QVariant();
    // The field is an Integer, so the fraction is cut off: 2024.9 gives 2024.
    return QVariant(std::trunc(value.number));
}

} // namespace

void CReportDatabaseExport::ExportPage(CTable& table, CTableStore& store, const QString& tableName, quint32 page,
                                       bool keywords)
{
    int rows = 0;
    int columns = 0;
    table.GetDisplaySize(rows, columns);
    StoreTable definition;
    definition.name = tableName;
    QList<bool> textColumns;
    for (int column = 1; column <= columns; ++column) {
        bool text = false;
        // One text cell makes the whole column Text, as a Double field could not hold it. With the
        // types 1, 1, 2, 1 down the rows the scan ends at row 3.
        for (int row = 1; row <= rows && !text; ++row) {
            const int type = CellTypeOf(table, row, column);
            text = type == kCharacterType || type == kTableStyleType;
        }
        textColumns << text;
        definition.fields.append({ColumnLetters(column), text ? CTableStore::kText : CTableStore::kDouble, 255,
                                  CTableStore::kUpdatableField});
    }
    QList<int> keywordKinds;
    if (keywords)
        for (const KeywordField& field : kKeywordFields) {
            // A keyword without a cell in the report gets neither a field nor an entry in
            // keywordKinds, which keeps the two in step.
            if (!table.KeywordCell(field.kind))
                continue;
            const QString name = field.name ? QString::fromUtf16(field.name) : table.File().GetCustomKeywordName();
            definition.fields.append({name, field.type, field.size, CTableStore::kUpdatableField});
            keywordKinds << field.kind;
        }
    const int index = store.AddTable(definition);

    Check(table.SetCurrentPage(page), "choosing the page");
    QVariantList record;
    for (int row = 1; row <= rows; ++row) {
        record.clear();
        for (int column = 1; column <= columns; ++column) {
            CellValue value;
            Check(table.GetCellValue(value, row, column, page), "reading a cell");
            if (value.type == CellValue::Text || value.type == CellValue::TableStyle) {
                const QString text = table.StripVersionMarker(value.text);
                record << (text.isEmpty() ? QVariant() : QVariant(text));
            } else if (value.number == 0 && CellTypeOf(table, row, column) == 0) {
                // A zero in a cell without a type is written as null, so that a blank cell does
                // not turn into a number. A zero in a cell that has a type is written as 0. The
                // type is looked up just for zeros, which spares a call for the other numbers.
                record << QVariant();
            } else {
                record << QVariant(value.number);
            }
        }
        // Keywords belong to the page, so they are written once. With 5 columns and the year and
        // month keywords the first record has 7 values and the later ones 5.
        if (row == 1)
            for (int kind : keywordKinds)
                record << KeywordValue(table, kind, page);
        store.AppendRecord(index, record);
    }
}

int CReportDatabaseExport::ExportPagesToMdb(CTable* table, const QString& databasePath)
{
    if (table == nullptr || databasePath.isEmpty())
        return 0;
    try {
        // Declared before the store, so the store is destroyed first and the table's state is put
        // back after it. On an exception both happen before the message is shown.
        CTableStateKeeper keeper(*table);
        PrepareForExport(*table, keeper);
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(databasePath);
        for (quint32 page = 1; page <= table->GetPageCount(); ++page)
            ExportPage(*table, *store, QStringLiteral("Sheet%1").arg(page), page, true);
        // Reached when all pages are written; an exception in ExportPage passes it by.
        store->Commit();
        return 1;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error);
        return 0;
    }
}

int CReportDatabaseExport::ExportPageToMdb(CTable* table, const QString& databasePath, int page)
{
    if (table == nullptr || databasePath.isEmpty())
        return 0;
    try {
        CTableStateKeeper keeper(*table);
        PrepareForExport(*table, keeper);
        // Tested after PrepareForExport, which can append the first page and so make page 1 valid,
        // and before the store is created, so a page out of range creates no database.
        if (page < 1 || quint32(page) > table->GetPageCount())
            return 0;
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(databasePath);
        ExportPage(*table, *store, QStringLiteral("SHEET"), quint32(page), false);
        store->Commit();
        return 1;
    } catch (const CStoreError& error) {
        ConversionMessages::ShowFailure(error);
        return 0;
    }
}

int CReportDatabaseExport::ConvertReportFileToMdb(const QString& reportPath, const QString& databasePath)
{
    if (reportPath.isEmpty() || databasePath.isEmpty())
        return 0;
    std::unique_ptr<CTable> table = CTable::Open(reportPath).table;
    if (!table)
        return 0;
    return ExportPagesToMdb(table.get(), databasePath);
}
