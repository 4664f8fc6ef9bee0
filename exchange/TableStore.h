#pragma once
// The table store: the database through which reports and outside tables are exchanged, in place of the
// Access databases of the original. It is an SQLite database that keeps, beside the records, the definitions
// an Access database has: the tables in their order with their attribute bits (system, hidden), and the
// fields of each in their order with their type, size and attributes. Field types are the DAO types of Access
// (FieldType). A store is either a file (the intermediate databases in the private temporary folder) or in
// memory (an outside table read for a formula, an Access file read through libmdb).
//
// Names of tables and fields are kept as given (any characters); the SQL tables and columns behind them have
// names of the store's own ("t1", "f1"), so no outside name ever becomes SQL text.
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>

struct StoreField
{
    QString name;
    int type = 10; // CTableStore::kText
    int size = 255;
    int attributes = 0;
};

struct StoreTable
{
    QString name;
    qint32 attributes = 0;
    QList<StoreField> fields;
};

class CTableStore
{
public:
    enum FieldType
    {
        kBoolean = 1,
        kByte = 2,
        kInteger = 3,
        kLong = 4,
        kCurrency = 5,
        kSingle = 6,
        kDouble = 7,
        kDate = 8,
        kBinary = 9,
        kText = 10,
        kLongBinary = 11,
        kMemo = 12,
    };
    static constexpr qint32 kSystemOrHidden = qint32(0x80000003u);
    static constexpr int kUpdatableField = 32;
    static bool IsNumericType(int type) { return type >= kBoolean && type <= kDouble; }

    // The bytes an SQLite file begins with.
    static const QByteArray kSignature;

    ~CTableStore();
    CTableStore(const CTableStore&) = delete;
    CTableStore& operator=(const CTableStore&) = delete;

    // Throw CStoreError.
    static std::unique_ptr<CTableStore> CreateInMemory();
    // A new, empty store file at `path`; a file already there is replaced.
    static std::unique_ptr<CTableStore> CreateFile(const QString& path);
    // A store file written before, opened read-only.
    static std::unique_ptr<CTableStore> OpenFile(const QString& path);
    // True when `path` begins with the store's signature.
    static bool IsStoreFile(const QString& path);

    // Appends a table definition; its records follow with AppendRecord. Returns the table's index.
    int AddTable(const StoreTable& table);
    // One record of the table, a value per field in field order (missing values are Null, extra ones
    // dropped). Numbers, texts and Null are kept as given.
    void AppendRecord(int table, const QVariantList& values);
    // Writes what was added to the file; a store file is complete only after it.
    void Commit();

    const QList<StoreTable>& Tables() const { return m_tables; }
    // The indexes of the tables that are neither system nor hidden objects, in table order.
    QList<int> UserTables() const;
    // The index of the table of that name (compared without regard to case), or -1.
    int FindTable(const QString& name) const;
    int RecordCount(int table) const;
    // Calls `visit` with each record in order until it returns false.
    void ForEachRecord(int table, const std::function<bool(const QVariantList&)>& visit) const;

    // The SQL names behind a table and a field, for queries on the store's database.
    static QString SqlTableName(int table) { return QStringLiteral("t%1").arg(table + 1); }
    static QString SqlColumnName(int field) { return QStringLiteral("f%1").arg(field + 1); }
    QSqlDatabase Database() const;

private:
    CTableStore();
    void Connect(const QString& databaseName, const QString& options);
    void Exec(const QString& statement, const QVariantList& values = {}) const;
    void CreateCatalogue();
    void ReadCatalogue();
    void BeginIfNeeded();
    static QString SqlType(int fieldType);

    QString m_strConnection;
    QList<StoreTable> m_tables;
    std::map<int, QSqlQuery> m_inserts; // the prepared insertion of each table, while records are added
    bool m_bInTransaction = false;
    bool m_bReadOnly = false;
};
