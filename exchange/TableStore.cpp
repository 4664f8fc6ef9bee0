/*
 * Keeps a list of table definitions in memory in step with an SQLite database that holds the same
 * definitions in two catalogue tables and the records in tables of their own. The factories
 * connect a store and then either create the catalogue or load it; after that a table is known by
 * its index in the list, from which its SQL name is derived. Additions open a transaction on
 * demand, and it stays open until Commit. Destroying the store rolls back what was not committed
 * and unregisters its connection.
 */
#include "exchange/TableStore.h"

#include "exchange/NumberText.h"
#include "exchange/StoreError.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <atomic>

// The length is given because the text contains a zero byte: 15 characters and the zero make 16
// bytes, and without the length the array would stop before the zero.
const QByteArray CTableStore::kSignature = QByteArray("SQLite format 3\0", 16);

namespace {

// Qt registers connections by name for the whole process, and adding a name again replaces the
// earlier connection. The atomic counter gives each store a name of its own, starting with
// "zaq-store-1", even when stores are made on several threads.
QString NewConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("zaq-store-%1").arg(++counter);
}

// A value as a field of `sqlType` keeps it. A number put into a text field is held in its shortest form, as
// the text of the number: SQLite would otherwise write a real 0 as "0.0".
QVariant StoredValue(const QString& sqlType, const QVariant& value)
{
    const int type = value.typeId();
    // Integers need no such step: SQLite itself turns 5 into "5" when it goes into a TEXT column.
    if (sqlType == u"TEXT" && (type == QMetaType::Double || type == QMetaType::Float))
        return NumberText(value.toDouble());
    return value;
}

} // namespace

CTableStore::CTableStore() : m_strConnection(NewConnectionName()) {}

// The order matters: Qt wants no query or database handle left on a connection when it is removed.
// So the prepared insertions go first, and the inner block ends the life of the local handle
// before removeDatabase. A store whose Connect never registered a connection has nothing to undo.
CTableStore::~CTableStore()
{
    m_inserts.clear();
    if (!QSqlDatabase::contains(m_strConnection))
        return;
    {
        // The false keeps Qt from trying to open the connection again if it is closed, as after a
        // failed Connect.
        QSqlDatabase database = QSqlDatabase::database(m_strConnection, false);
        if (m_bInTransaction)
            database.rollback();
        database.close();
    }
    QSqlDatabase::removeDatabase(m_strConnection);
}

void CTableStore::Connect(const QString& databaseName, const QString& options)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw CStoreError(QStringLiteral("the SQLite driver of Qt is not installed"));
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    database.setDatabaseName(databaseName);
    database.setConnectOptions(options);
    // The connection stays registered when opening fails; the factory's unique_ptr then destroys
    // the store, and the destructor removes it.
    if (!database.open())
        throw CStoreError(QStringLiteral("cannot open the table store %1: %2").arg(databaseName, database.lastError().text()));
}

// The handle is looked up by name on each call and not kept as a member, since a kept handle would
// still be in use when the destructor removes the connection.
QSqlDatabase CTableStore::Database() const
{
    return QSqlDatabase::database(m_strConnection, false);
}

// Values are bound by position to the "?" marks, so names with quotes or other special characters
// need no escaping. A failed prepare is remembered in ok, which skips the execution and leads to
// the throw.
void CTableStore::Exec(const QString& statement, const QVariantList& values) const
{
    QSqlQuery query(Database());
    bool ok = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok)
        throw CStoreError(QStringLiteral("table store: %1: %2").arg(statement, query.lastError().text()));
}

// SQLite gives each ":memory:" connection a separate database that vanishes when the connection
// closes, so the content lives as long as the store. Reads use the same connection and see added
// records even before Commit.
std::unique_ptr<CTableStore> CTableStore::CreateInMemory()
{
    std::unique_ptr<CTableStore> store(new CTableStore);
    store->Connect(QStringLiteral(":memory:"), QString());
    store->CreateCatalogue();
    return store;
}

std::unique_ptr<CTableStore> CTableStore::CreateFile(const QString& path)
{
    // An old file has to go first: SQLite would open it as it is, and creating the catalogue would
    // fail on tables that already exist.
    if (QFile::exists(path) && !QFile::remove(path))
        throw CStoreError(QStringLiteral("cannot replace %1").arg(path));
    std::unique_ptr<CTableStore> store(new CTableStore);
    store->Connect(path, QString());
    store->CreateCatalogue();
    return store;
}

// This recognises any SQLite file, not just a store; whether the catalogue is there shows only in
// ReadCatalogue. A file that is missing or shorter than the signature gives false.
bool CTableStore::IsStoreFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kSignature.size()) == kSignature;
}

std::unique_ptr<CTableStore> CTableStore::OpenFile(const QString& path)
{
    if (!IsStoreFile(path))
        throw CStoreError(QStringLiteral("%1 is no table store").arg(path));
    std::unique_ptr<CTableStore> store(new CTableStore);
    // The flag makes AddTable and AppendRecord throw before they reach the database, so no
    // transaction begins and Commit has nothing to do.
    store->m_bReadOnly = true;
    store->Connect(path, QStringLiteral("QSQLITE_OPEN_READONLY"));
    store->ReadCatalogue();
    return store;
}

// In zaq_tables, ord is the table's index in m_tables; in zaq_fields, tab is that index and ord
// the field's position. Both count from 0, while the SQL names count from 1.
void CTableStore::CreateCatalogue()
{
    Exec(QStringLiteral("CREATE TABLE zaq_tables (ord INTEGER PRIMARY KEY, name TEXT NOT NULL, attributes INTEGER NOT NULL)"));
    Exec(QStringLiteral("CREATE TABLE zaq_fields (tab INTEGER NOT NULL, ord INTEGER NOT NULL, name TEXT NOT NULL, "
                        "type INTEGER NOT NULL, size INTEGER NOT NULL, attributes INTEGER NOT NULL, "
                        "PRIMARY KEY (tab, ord))"));
}

void CTableStore::ReadCatalogue()
{
    QSqlQuery tables(Database());
    if (!tables.exec(QStringLiteral("SELECT ord, name, attributes FROM zaq_tables ORDER BY ord")))
        throw CStoreError(QStringLiteral("the table store has no catalogue: %1").arg(tables.lastError().text()));
    while (tables.next()) {
        // Positions must run from 0 without gaps, because the SQL name comes from the list index.
        // With ord 0, 1, 3 the third row finds a list of size 2 and is refused; accepting it would
        // pair its definition with the records of t3 instead of t4.
        if (tables.value(0).toInt() != m_tables.size())
            throw CStoreError(QStringLiteral("the catalogue of the table store is damaged"));
        // Reading 64 bits and cutting to 32 keeps the bit pattern of the attributes, whether
        // 0x80000003 was stored as -2147483645 or as 2147483651.
        m_tables.append({tables.value(1).toString(), qint32(tables.value(2).toLongLong()), {}});
    }
    QSqlQuery fields(Database());
    if (!fields.exec(QStringLiteral("SELECT tab, ord, name, type, size, attributes FROM zaq_fields ORDER BY tab, ord")))
        throw CStoreError(QStringLiteral("the table store has no field catalogue: %1").arg(fields.lastError().text()));
    while (fields.next()) {
        const int table = fields.value(0).toInt();
        if (table < 0 || table >= m_tables.size() || fields.value(1).toInt() != m_tables[table].fields.size())
            throw CStoreError(QStringLiteral("the field catalogue of the table store is damaged"));
        m_tables[table].fields.append(
            {fields.value(2).toString(), fields.value(3).toInt(), fields.value(4).toInt(), fields.value(5).toInt()});
    }
}

QString CTableStore::SqlType(int fieldType)
{
    switch (fieldType) {
    case kBoolean:
    case kByte:
    case kInteger:
    case kLong:
        return QStringLiteral("INTEGER");
    case kCurrency:
    case kSingle:
    case kDouble:
        return QStringLiteral("REAL");
    case kBinary:
    case kLongBinary:
        return QStringLiteral("BLOB");
    // Dates, texts, memos and unlisted type numbers are all kept as TEXT.
    default:
        return QStringLiteral("TEXT");
    }
}

// A single transaction covers all additions up to Commit. Without it SQLite would commit each
// inserted record separately, which is far slower on a file and would leave a half-filled table
// after a failure.
void CTableStore::BeginIfNeeded()
{
    if (m_bInTransaction)
        return;
    if (!Database().transaction())
        throw CStoreError(QStringLiteral("table store: %1").arg(Database().lastError().text()));
    m_bInTransaction = true;
}

// The definition joins m_tables only after every statement has succeeded, so the list never names
// a table whose creation failed. For a first table with a text and a double field the statement is
// CREATE TABLE t1 (f1 TEXT, f2 REAL).
int CTableStore::AddTable(const StoreTable& table)
{
    if (m_bReadOnly)
        throw CStoreError(QStringLiteral("the table store is read-only"));
    BeginIfNeeded();
    const int index = int(m_tables.size());
    QStringList columns;
    for (int i = 0; i < table.fields.size(); ++i)
        columns << SqlColumnName(i) + u' ' + SqlType(table.fields[i].type);
    // SQLite needs at least one column, so a table without fields gets a placeholder, f0, which
    // cannot clash with real columns because they start at f1. AppendRecord and ForEachRecord pass
    // over such a table.
    Exec(QStringLiteral("CREATE TABLE %1 (%2)")
             .arg(SqlTableName(index), columns.isEmpty() ? QStringLiteral("f0 TEXT") : columns.join(QStringLiteral(", "))));
    Exec(QStringLiteral("INSERT INTO zaq_tables (ord, name, attributes) VALUES (?, ?, ?)"),
         {index, table.name, table.attributes});
    for (int i = 0; i < table.fields.size(); ++i) {
        const StoreField& field = table.fields[i];
        Exec(QStringLiteral("INSERT INTO zaq_fields (tab, ord, name, type, size, attributes) VALUES (?, ?, ?, ?, ?, ?)"),
             {index, i, field.name, field.type, field.size, field.attributes});
    }
    m_tables.append(table);
    return index;
}

void CTableStore::AppendRecord(int table, const QVariantList& values)
{
    if (m_bReadOnly || table < 0 || table >= m_tables.size())
        throw CStoreError(QStringLiteral("no table %1 to add records to").arg(table));
    BeginIfNeeded();
    const qsizetype count = m_tables[table].fields.size();
    if (count == 0)
        return;
    // The insertion is prepared at the table's first record and reused for the following ones
    // until Commit drops it.
    auto found = m_inserts.find(table);
    if (found == m_inserts.end()) {
        QStringList columns;
        QStringList marks;
        for (int i = 0; i < count; ++i) {
            columns << SqlColumnName(i);
            marks << QStringLiteral("?");
        }
        QSqlQuery query(Database());
        if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(SqlTableName(table), columns.join(u','), marks.join(u','))))
            throw CStoreError(QStringLiteral("table store: %1").arg(query.lastError().text()));
        found = m_inserts.emplace(table, std::move(query)).first;
    }
    QSqlQuery& insert = found->second;
    const QList<StoreField>& fields = m_tables[table].fields;
    // Every position is bound anew for each record, so nothing of the previous one remains. With
    // three fields and two values the third gets Null; a fourth value would not be looked at.
    for (int i = 0; i < count; ++i)
        insert.bindValue(i, i < values.size() ? StoredValue(SqlType(fields[i].type), values[i]) : QVariant());
    if (!insert.exec())
        throw CStoreError(QStringLiteral("table store: %1").arg(insert.lastError().text()));
}

void CTableStore::Commit()
{
    m_inserts.clear();
    if (!m_bInTransaction)
        return;
    // If this fails, m_bInTransaction stays true and the destructor still rolls back.
    if (!Database().commit())
        throw CStoreError(QStringLiteral("table store: %1").arg(Database().lastError().text()));
    m_bInTransaction = false;
}

// One of the bits in kSystemOrHidden is enough to leave a table out. The results are indexes into
// Tables(), not a new numbering: if table 0 is hidden and 1 and 2 are not, the list is 1, 2.
QList<int> CTableStore::UserTables() const
{
    QList<int> tables;
    for (int i = 0; i < m_tables.size(); ++i)
        if ((m_tables[i].attributes & kSystemOrHidden) == 0)
            tables << i;
    return tables;
}

int CTableStore::FindTable(const QString& name) const
{
    // AddTable accepts a name that is already present, so the first table with a matching name is
    // the one found. System and hidden tables are searched too.
    for (int i = 0; i < m_tables.size(); ++i)
        if (m_tables[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int CTableStore::RecordCount(int table) const
{
    // An unknown index counts as an empty table here, whereas ForEachRecord throws for it.
    if (table < 0 || table >= m_tables.size())
        return 0;
    QSqlQuery query(Database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(SqlTableName(table))) || !query.next())
        throw CStoreError(QStringLiteral("table store: %1").arg(query.lastError().text()));
    return query.value(0).toInt();
}

void CTableStore::ForEachRecord(int table, const std::function<bool(const QVariantList&)>& visit) const
{
    if (table < 0 || table >= m_tables.size())
        throw CStoreError(QStringLiteral("no table %1").arg(table));
    const qsizetype count = m_tables[table].fields.size();
    if (count == 0)
        return;
    QStringList columns;
    for (int i = 0; i < count; ++i)
        columns << SqlColumnName(i);
    QSqlQuery query(Database());
    // Forward-only reading spares Qt from caching the rows already passed, which matters for large
    // tables.
    query.setForwardOnly(true);
    // The tables declare no key of their own, so SQLite numbers the rows as they are inserted, and
    // ordering by rowid returns them in the order of AppendRecord.
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(u','), SqlTableName(table))))
        throw CStoreError(QStringLiteral("table store: %1").arg(query.lastError().text()));
    // The same list is refilled for each row, so a visitor that wants to keep a record must copy
    // it.
    QVariantList record;
    while (query.next()) {
        record.clear();
        for (int i = 0; i < count; ++i)
            record.append(query.value(i));
        if (!visit(record))
            return;
    }
}
