/*
 * Turns the worksheets of an .xls workbook into tables of the store, going through FreeXL's C
 * interface. ReadInto checks the signature, opens the workbook, asks for the number of sheets and
 * hands them one by one to ReadSheet. ReadSheet keeps a whole sheet in memory first, because a
 * column's type is known only after its last row, and then adds the table and its records. The
 * calls share one FreeXL handle, which also remembers the active worksheet, so a sheet must be
 * selected before its size and cells are asked for.
 */
#include "exchange/XlsFileReader.h"

#include "exchange/NumberText.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"

#include <QFile>

#include <freexl.h>

#include <memory>

namespace {

const QByteArray kCompoundFileSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
// Worksheets larger than the report's limits give no more than a report can take.
constexpr unsigned int kMaxRows = 65536;
constexpr unsigned short kMaxColumns = 256;

// Owns the FreeXL handle for the length of the import. The constructor does not throw, so IsOpen
// has to be asked before the handle is used.
class CWorkbook
{
public:
    explicit CWorkbook(const QString& path)
    {
        m_status = freexl_open(QFile::encodeName(path).constData(), &m_handle);
    }
    ~CWorkbook()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    // A copy would close the same handle a second time.
    CWorkbook(const CWorkbook&) = delete;
    CWorkbook& operator=(const CWorkbook&) = delete;

    bool IsOpen() const { return m_status == FREEXL_OK && m_handle; }
    const void* Handle() const { return m_handle; }
    int Status() const { return m_status; }

private:
    const void* m_handle = nullptr;
    int m_status = FREEXL_OK;
};

// Numbers come out as Double, whole ones too, so ReadSheet can tell a number by one type test.
// FreeXL gives dates and times as text, which makes their column a Text field. An empty or
// unreadable cell is a null variant.
QVariant CellValue(const void* handle, unsigned int row, unsigned short column)
{
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(handle, row, column, &cell) != FREEXL_OK)
        return QVariant();
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QVariant(double(cell.value.int_value));
    case FREEXL_CELL_DOUBLE:
        return QVariant(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QVariant(QString::fromUtf8(cell.value.text_value));
    default:
        return QVariant();
    }
}

QString FieldName(const QVariant& value, int column)
{
    // The column counts from 0: an empty cell in column 2 gives "F3".
    QString name = value.typeId() == QMetaType::Double ? NumberText(value.toDouble()) : value.toString().trimmed();
    return name.isEmpty() ? QStringLiteral("F%1").arg(column + 1) : name;
}

void ReadSheet(CTableStore& store, const void* handle, unsigned short sheet)
{
    const char* utf8Name = nullptr;
    if (freexl_get_worksheet_name(handle, sheet, &utf8Name) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, sheet) != FREEXL_OK)
        throw CStoreError(QStringLiteral("worksheet %1 cannot be read").arg(sheet + 1));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        throw CStoreError(QStringLiteral("the size of worksheet %1 cannot be read").arg(sheet + 1));
    // The row of field names counts towards the limit, so a sheet gives at most 65535 records.
    rows = std::min(rows, kMaxRows);
    columns = std::min(columns, kMaxColumns);

    StoreTable table;
    table.name = QString::fromUtf8(utf8Name ? utf8Name : "") + u'$';
    QList<bool> numeric;
    for (unsigned short column = 0; column < columns; ++column) {
        table.fields.append({FieldName(rows > 0 ? CellValue(handle, 0, column) : QVariant(), column),
                             CTableStore::kDouble, 8, CTableStore::kUpdatableField});
        numeric << true;
    }
    std::vector<QVariantList> records;
    for (unsigned int row = 1; row < rows; ++row) {
        QVariantList record;
        for (unsigned short column = 0; column < columns; ++column) {
            const QVariant value = CellValue(handle, row, column);
            // Empty cells do not decide the type: 1, empty, 2 stays Double, while a single text
            // anywhere makes the column Text. A column without any value stays Double.
            if (!value.isNull() && value.typeId() != QMetaType::Double)
                numeric[column] = false;
            record << value;
        }
        records.push_back(std::move(record));
    }
    // The types must be settled before AddTable, which takes the finished field list.
    for (unsigned short column = 0; column < columns; ++column)
        if (!numeric[column])
            table.fields[column] = {table.fields[column].name, CTableStore::kText, 255, CTableStore::kUpdatableField};
    const int index = store.AddTable(table);
    // The store writes a number of a text column as its text.
    for (const QVariantList& record : records)
        store.AppendRecord(index, record);
}

} // namespace

bool CXlsFileReader::HasSignature(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kCompoundFileSignature.size()) == kCompoundFileSignature;
}

void CXlsFileReader::ReadInto(CTableStore& store, const QString& path)
{
    if (!HasSignature(path))
        throw CStoreError(QStringLiteral("%1 is no Excel 97-2003 workbook").arg(path));
    CWorkbook workbook(path);
    if (!workbook.IsOpen())
        throw CStoreError(QStringLiteral("the workbook %1 cannot be read (FreeXL %2)").arg(path).arg(workbook.Status()));
    unsigned int sheets = 0;
    if (freexl_get_info(workbook.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        throw CStoreError(QStringLiteral("the worksheets of %1 cannot be counted").arg(path));
    // When a later sheet throws, the tables of the sheets before it are already in the store.
    for (unsigned int sheet = 0; sheet < sheets; ++sheet)
        ReadSheet(store, workbook.Handle(), static_cast<unsigned short>(sheet));
}
