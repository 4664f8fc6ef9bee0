/*
 * Copies the tables of an Access database into a CTableStore through libmdb. ReadInto checks the
 * signature, opens the file and sets the date format, then hands the catalogue's tables to
 * ReadTable one by one. ReadTable adds the definition to the store first and appends the rows
 * after it; each column arrives as text in a bound buffer, and ValueOf turns it into a QVariant by
 * its Access type. A file or table that cannot be read throws CStoreError, and tables added before
 * that stay in the store.
 */
#include "exchange/AccessFileReader.h"

#include "exchange/StoreError.h"
#include "exchange/TableStore.h"

#include <QFile>

#include <mdbtools.h>

#include <memory>
#include <vector>

namespace {

// Offset and texts of the signature of a Jet or ACE file.
constexpr int kSignatureOffset = 4;
const QByteArray kJetSignature("Standard Jet DB");
const QByteArray kAceSignature("Standard ACE DB");

struct MdbCloser
{
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct TableDefFreer
{
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

QVariant ValueOf(const QByteArray& text, int type)
{
    // Text that does not parse as a number becomes a null value and no error. Dates have no case
    // of their own: they pass through the default branch as text in the format ReadInto sets.
    switch (type) {
    case MDB_BOOL:
        return QVariant(text == "1" || text.compare("true", Qt::CaseInsensitive) == 0);
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: {
        if (text.isEmpty())
            return QVariant();
        // "1,5" becomes "1.5" and reads as 1.5. Text that already has a point keeps its commas, so
        // "1,234.5" does not parse and gives null.
        QByteArray number = text.trimmed();
        // The library formats through the C locale of the process; a decimal comma is read as a point.
        if (!number.contains('.'))
            number.replace(',', '.');
        bool ok = false;
        const double value = number.toDouble(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case MDB_BINARY:
    case MDB_OLE:
        return QVariant();
    default:
        return text.isEmpty() ? QVariant() : QVariant(QString::fromUtf8(text));
    }
}

int StoreTypeOf(int mdbType)
{
    switch (mdbType) {
    case MDB_NUMERIC:
        return CTableStore::kDouble;
    case MDB_REPID:
        return CTableStore::kText;
    case MDB_COMPLEX:
        return CTableStore::kMemo;
    default:
        // The library's codes of the other types are those of DAO.
        return mdbType >= MDB_BOOL && mdbType <= MDB_MEMO ? mdbType : CTableStore::kText;
    }
}

void ReadTable(CTableStore& store, MdbCatalogEntry* entry)
{
    std::unique_ptr<MdbTableDef, TableDefFreer> table(mdb_read_table(entry));
    if (!table)
        throw CStoreError(QStringLiteral("the Access table %1 cannot be read").arg(QString::fromUtf8(entry->object_name)));
    if (!mdb_read_columns(table.get()))
        throw CStoreError(QStringLiteral("the fields of the Access table %1 cannot be read").arg(QString::fromUtf8(entry->object_name)));
    StoreTable definition;
    definition.name = QString::fromUtf8(entry->object_name);
    definition.attributes = qint32(entry->flags);
    std::vector<int> types;
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        // The column belongs to the table definition, so its name and type are copied out here.
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        types.push_back(column->col_type);
        definition.fields.append({QString::fromUtf8(column->name), StoreTypeOf(column->col_type), column->col_size,
                                  CTableStore::kUpdatableField});
    }
    const int index = store.AddTable(definition);
    const size_t bindSize = MDB_BIND_SIZE;
    // The library writes each fetched value into these buffers, so they must keep their place and
    // size from the binding until the last fetch.
    std::vector<std::vector<char>> buffers(table->num_cols, std::vector<char>(bindSize + 1, '\0'));
    std::vector<int> lengths(table->num_cols, 0);
    mdb_rewind_table(table.get());
    // libmdb counts columns from 1, the vectors from 0.
    for (unsigned int i = 0; i < table->num_cols; ++i)
        mdb_bind_column(table.get(), int(i) + 1, buffers[i].data(), &lengths[i]);
    QVariantList record;
    while (mdb_fetch_row(table.get())) {
        record.clear();
        for (unsigned int i = 0; i < table->num_cols; ++i) {
            const int length = std::clamp(lengths[i], 0, int(bindSize));
            record << ValueOf(QByteArray(buffers[i].data(), length), types[i]);
        }
        store.AppendRecord(index, record);
    }
}

} // namespace

bool CAccessFileReader::HasSignature(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Both signatures are 15 bytes long, so one read of 4 + 15 = 19 bytes serves for either. A
    // shorter file gives a shorter text, which equals neither.
    const QByteArray head = file.read(kSignatureOffset + kJetSignature.size());
    const QByteArray signature = head.mid(kSignatureOffset);
    return signature == kJetSignature || signature == kAceSignature;
}

void CAccessFileReader::ReadInto(CTableStore& store, const QString& path)
{
    if (!HasSignature(path))
        throw CStoreError(QStringLiteral("%1 is no Access database").arg(path));
    std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb)
        throw CStoreError(QStringLiteral("the Access database %1 cannot be opened").arg(path));
    // Must be set before rows are fetched, since libmdb formats dates while fetching; a date then
    // reads like "2024-03-05 14:30:00".
    mdb_set_date_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw CStoreError(QStringLiteral("the catalogue of %1 cannot be read").arg(path));
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE)
            ReadTable(store, entry);
    }
}
