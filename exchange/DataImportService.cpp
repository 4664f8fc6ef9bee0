/*
 * Fetches single values and table layouts from data files, and values, record areas and a unit
 * name from account databases. The file methods and the wizard methods share the stores kept in
 * m_dataFiles, so walking through one file does not reload it at each step. The account methods
 * start from the login service's connection text and change its catalogue; dictionary names are
 * looked up through AccountConnection before a query is built. Store and connection errors caught
 * here are logged and become false, zero, -1 or empty results.
 */
#include "exchange/DataImportService.h"

#include "exchange/AdoConnection.h"
#include "exchange/AdoException.h"
#include "exchange/AdoRecordset.h"
#include "exchange/ConnectionText.h"
#include "exchange/ErpDictionaryNames.h"
#include "exchange/ErpRecordsQuery.h"
#include "exchange/ErpValueQuery.h"
#include "exchange/ExchangePaths.h"
#include "exchange/SqlConditionParser.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "exchange/TkDataMdb.h"
#include "model/GlobalServices.h"
#include "model/LogWriter.h"
#include "model/StringTable.h"

#include <QRegularExpression>
#include <QSqlQuery>

const QString CDataImportService::kSystemDatabase = QStringLiteral("TKSystem");
const QString CDataImportService::kAccountDatabasePrefix = QStringLiteral("TKDATA_");

namespace {

const QString kAccountIdProperty = QStringLiteral("CAcc_Id");
const QString kYearProperty = QStringLiteral("CIYear");
const QString kAccountDatabaseProperty = QStringLiteral("TkDbName");

// A field value that is there but null, told apart from no value at all.
QVariant NullValue()
{
    // A QVariant holding nullptr is valid yet null, while a default QVariant is invalid; callers
    // can test isValid to tell the two apart.
    return QVariant::fromValue(nullptr);
}

QString WithoutBrackets(const QString& name)
{
    // Outer spaces go first, then one pair of brackets: " [Sheet1$] " gives "Sheet1$". Spaces
    // inside the brackets stay.
    const QString trimmed = name.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

void LogFailure(const QString& text)
{
    if (CLogWriter* log = GlobalServices().GetLogWriter())
        log->WriteErrorLog(text);
}

ILoginService* Login()
{
    return GlobalServices().GetLoginService();
}

} // namespace

// The account connections get a function instead of a string, so the login service is not asked
// for the text during construction.
CDataImportService::CDataImportService()
    : m_pAccountConnections(std::make_unique<CTkDataMdb>([] { return AccountDatabaseText(); }))
{
}

CDataImportService::~CDataImportService() = default;

QString CDataImportService::AccountDatabaseText()
{
    ILoginService* login = Login();
    return login ? login->GetLoginProperty(kAccountDatabaseProperty) : QString();
}

// The connection is made on first use and stays owned by this service. It is returned unopened at
// first; QueryUnitName opens it when needed.
CAdoConnection* CDataImportService::GetErpConnection()
{
    if (!m_pErpConnection)
        m_pErpConnection = std::make_unique<CAdoConnection>();
    return m_pErpConnection.get();
}

// ---- data files ----

bool CDataImportService::GetDbfFieldValue(QVariant& value, const DataFileRequest& request)
{
    return FileValue(value, request, CDataFileTables::Kind::Dbase, false, "InDbase 失败!");
}

bool CDataImportService::GetTextFieldValue(QVariant& value, const DataFileRequest& request)
{
    return FileValue(value, request, CDataFileTables::Kind::Text, false, "InTxt 失败!");
}

bool CDataImportService::GetExcelFieldValue(QVariant& value, const DataFileRequest& request)
{
    return FileValue(value, request, CDataFileTables::Kind::Excel, true, "InXLs 失败!");
}

bool CDataImportService::GetMdbFieldValue(QVariant& value, const DataFileRequest& request)
{
    return FileValue(value, request, CDataFileTables::Kind::Access, true, "InMdb 失败!");
}

bool CDataImportService::GetLotusFieldValue(QVariant& value, const DataFileRequest& request)
{
    return FileValue(value, request, CDataFileTables::Kind::Lotus, true, "InWK4 失败!");
}

bool CDataImportService::FileValue(QVariant& value, const DataFileRequest& request, CDataFileTables::Kind kind,
                                   bool hasTables, const char* failureText)
{
    // An incomplete request returns false with value untouched and nothing logged or shown, unlike
    // the failures further down. The table name counts only for kinds that hold several tables.
    if (request.sourcePath.isEmpty() || request.fieldName.isEmpty() || (hasTables && request.tableName.isEmpty()))
        return false;
    try {
        const CTableStore& store = m_dataFiles.Tables(request.sourcePath, kind);
        int table = 0;
        if (hasTables) {
            const QString name = WithoutBrackets(request.tableName);
            table = store.FindTable(name);
            // Excel sheets may be stored under a name ending in "$", so a request for "Sheet1"
            // that finds nothing is tried again as "Sheet1$".
            if (table < 0 && kind == CDataFileTables::Kind::Excel)
                table = store.FindTable(name + u'$');
            if (table < 0)
                throw CStoreError(QStringLiteral("%1 has no table %2").arg(request.sourcePath, name));
            // A system or hidden table is refused quietly: value becomes invalid and no log entry
            // or status text is made.
            if ((store.Tables()[table].attributes & CTableStore::kSystemOrHidden) != 0) {
                value = QVariant();
                return false;
            }
        } else if (store.Tables().isEmpty()) {
            // Text and dBASE requests carry no table name and use table 0, which must therefore
            // exist.
            throw CStoreError(QStringLiteral("%1 holds no table").arg(request.sourcePath));
        }
        value = ReadValue(store, table, request);
        return true;
    } catch (const CStoreError& error) {
        LogFailure(error.Text());
        ShowStatusText(QString::fromUtf8(failureText));
        value = QVariant();
        return false;
    }
}

// Builds one SELECT for one field of one record. The file's own names never enter the statement as
// column or table names; they are replaced by the store's names for their positions. Throws
// CStoreError when the field, the condition or the record is not found, and FileValue turns that
// into its failure text.
QVariant CDataImportService::ReadValue(const CTableStore& store, int table, const DataFileRequest& request)
{
    const StoreTable& layout = store.Tables()[table];
    QStringList columns;
    for (const StoreField& field : layout.fields)
        columns << field.name;
    const QString fieldName = WithoutBrackets(request.fieldName);
    qsizetype field = -1;
    // The comparison ignores case, and the loop stops at the first match, so of two columns
    // differing only in case the earlier one wins.
    for (qsizetype i = 0; i < columns.size() && field < 0; ++i)
        if (columns[i].compare(fieldName, Qt::CaseInsensitive) == 0)
            field = i;
    if (field < 0)
        throw CStoreError(QStringLiteral("%1 has no field %2").arg(request.sourcePath, fieldName));

    // The parser needs the full column list to recognise names in the condition; the callback then
    // turns a name into the store's column name through its position in that list.
    CSqlConditionParser parser(columns, [&columns](const QString& column) {
        return CTableStore::SqlColumnName(int(columns.indexOf(column)));
    });
    const std::optional<CSqlConditionParser::Result> condition = parser.Parse(request.condition);
    if (!condition)
        throw CStoreError(QStringLiteral("the condition %1 is not understood").arg(request.condition));

    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(CTableStore::SqlColumnName(int(field)), CTableStore::SqlTableName(table));
    if (!condition->sql.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition->sql;
    // OFFSET means little without a fixed order, so the rows are sorted by rowid. The condition
    // filters first: record 3 is the third row that meets it, not the third row of the table.
    sql += QStringLiteral(" ORDER BY rowid LIMIT 1 OFFSET ?");
    QSqlQuery query(store.Database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw CStoreError(QStringLiteral("the query of %1 cannot be made").arg(request.sourcePath));
    // Placeholders are filled by position. Those of the WHERE clause stand before the OFFSET one,
    // so the condition's values must be bound first.
    for (const QVariant& bound : condition->values)
        query.addBindValue(bound);
    // Record numbers start at 1 and offsets at 0: record 3 skips 2 rows. Widening before the
    // subtraction keeps it from overflowing.
    query.addBindValue(qint64(request.recordNumber) - 1);
    // The lower bound must be tested here, because SQLite treats a negative OFFSET as 0 and record
    // 0 would return the first row.
    if (request.recordNumber < 1 || !query.exec() || !query.next())
        throw CStoreError(QStringLiteral("%1 has no record %2 of that condition").arg(request.sourcePath).arg(request.recordNumber));
    const QVariant value = query.value(0);
    // A record that exists with a null field still counts as success, so it gets the valid null
    // instead of an invalid QVariant.
    return value.isNull() ? NullValue() : value;
}

// ---- the data-file wizard ----

namespace {

// OpenDataFile returns these numbers to its caller, with -1 for failure, so they are part of its
// contract and must keep their values.
enum WizardKind
{
    kTextKind = 0,
    kDbaseKind = 1,
    kLotusKind = 2,
    kExcelKind = 3,
    kAccessKind = 4,
};

int KindOfPath(const QString& path)
{
    // Our workbooks are .xlsx: they count as the .xls the kinds name.
    if (path.endsWith(QStringLiteral(".XLSX"), Qt::CaseInsensitive))
        return kExcelKind;
    // Only the ending of the path is looked at, not the content. Any ending not listed counts as
    // Access, so "books.accdb" and a name without an ending are both opened as Access files.
    const QString ending = path.right(4).toUpper();
    if (ending == QLatin1String(".TXT"))
        return kTextKind;
    if (ending == QLatin1String(".DBF"))
        return kDbaseKind;
    if (ending == QLatin1String(".WK4"))
        return kLotusKind;
    if (ending == QLatin1String(".XLS"))
        return kExcelKind;
    return kAccessKind;
}

bool IsOneTableFile(const QString& path)
{
    const int kind = KindOfPath(path);
    return kind == kTextKind || kind == kDbaseKind;
}

// The table definitions the wizard lists: a Lotus sheet has two, its records and its range, counted once.
int SourceTableCount(const CTableStore& store, const QString& path)
{
    // Six definitions in a Lotus file make three sheets; for the other kinds the number is taken
    // as it is.
    const int definitions = int(store.Tables().size());
    return KindOfPath(path) == kLotusKind ? definitions / 2 : definitions;
}

const QString kCountFailure = QStringLiteral("TableNumberOfMdb 失败!");
const QString kNameFailure = QStringLiteral("TableNameOfMdb 失败!");

void ShowWizardFailure(const CStoreError& error, const QString& text)
{
    LogFailure(error.Text());
    ShowStatusText(text);
}

} // namespace

// Picks the reader from the path's ending, then goes through the same cache as FileValue. The
// reference follows the cache's lifetime, so use it before asking for another file. Throws
// CStoreError.
const CTableStore& CDataImportService::DataFile(const QString& path)
{
    switch (KindOfPath(path)) {
    case kTextKind: return m_dataFiles.Tables(path, CDataFileTables::Kind::Text);
    case kDbaseKind: return m_dataFiles.Tables(path, CDataFileTables::Kind::Dbase);
    case kLotusKind: return m_dataFiles.Tables(path, CDataFileTables::Kind::Lotus);
    case kExcelKind: return m_dataFiles.Tables(path, CDataFileTables::Kind::Excel);
    default: return m_dataFiles.Tables(path, CDataFileTables::Kind::Access);
    }
}

int CDataImportService::TableIndex(const CTableStore& store, const QString& path, const QString& table) const
{
    // For a one-table file the name is ignored. GetSourceTableName makes that name from the path
    // without looking in the store, so the two need not agree.
    if (IsOneTableFile(path) && !store.Tables().isEmpty())
        return 0;
    const int index = store.FindTable(WithoutBrackets(table));
    if (index < 0)
        throw CStoreError(QStringLiteral("%1 has no table %2").arg(path, table));
    return index;
}

int CDataImportService::OpenDataFile(const QString& path)
{
    try {
        // The load is done for its check: a file that cannot be read throws here. The store stays
        // in the cache for the wizard's next steps.
        DataFile(path);
        return KindOfPath(path);
    } catch (const CStoreError& error) {
        LogFailure(error.Text());
        return -1;
    }
}

int CDataImportService::CountSourceTables(const QString& path)
{
    if (path.isEmpty())
        return 0;
    // Answered from the ending alone, without opening the file; a missing text file therefore also
    // counts as 1 and fails later, when its fields are read.
    if (IsOneTableFile(path))
        return 1;
    try {
        return SourceTableCount(DataFile(path), path);
    } catch (const CStoreError& error) {
        ShowWizardFailure(error, kCountFailure);
        return 0;
    }
}

std::optional<QString> CDataImportService::GetSourceTableName(const QString& path, int index)
{
    if (path.isEmpty())
        return std::nullopt;
    if (IsOneTableFile(path))
        return JetTableNameFromPath(path);
    try {
        const CTableStore& store = DataFile(path);
        // An index out of range gives nullopt with no message, so a caller can tell it from a read
        // failure only by the status text.
        if (index < 0 || index >= SourceTableCount(store, path))
            return std::nullopt;
        return store.Tables()[index].name;
    } catch (const CStoreError& error) {
        ShowWizardFailure(error, kNameFailure);
        return std::nullopt;
    }
}

int CDataImportService::GetSourceFieldCount(const QString& path, const QString& table)
{
    if (path.isEmpty() || table.isEmpty())
        return 0;
    try {
        const CTableStore& store = DataFile(path);
        return int(store.Tables()[TableIndex(store, path, table)].fields.size());
    } catch (const CStoreError& error) {
        ShowWizardFailure(error, kCountFailure);
        return 0;
    }
}

std::optional<DataFieldInfo> CDataImportService::GetSourceFieldInfo(const QString& path, const QString& table, int index)
{
    if (path.isEmpty() || table.isEmpty())
        return std::nullopt;
    try {
        const CTableStore& store = DataFile(path);
        const int tableIndex = TableIndex(store, path, table);
        const StoreTable& layout = store.Tables()[tableIndex];
        if (index < 0 || index >= layout.fields.size())
            return std::nullopt;
        const StoreField& field = layout.fields[index];
        // The record count belongs to the whole table and is repeated in the info of each of its
        // fields.
        return DataFieldInfo{field.name, field.type, field.size, field.attributes, store.RecordCount(tableIndex)};
    } catch (const CStoreError& error) {
        ShowWizardFailure(error, kNameFailure);
        return std::nullopt;
    }
}

// ---- the ERP databases ----

std::optional<QString> CDataImportService::DatabaseKey(const QString& accountCode)
{
    // The key is the first three characters, "_" and the four characters that start six from the
    // end; the last two are dropped. "001ab2015cd" gives "001_2015". Six is the shortest length
    // for which that start is not negative.
    if (accountCode.size() < 6)
        return std::nullopt;
    return accountCode.left(3) + u'_' + accountCode.mid(accountCode.size() - 6, 4);
}

std::optional<std::pair<QString, int>> CDataImportService::AccountSetOf(const QString& entry)
{
    // "001 账套 2015" gives the pair "001" and 2015. Spaces around the word are optional, text after
    // the four digits is ignored, and an entry without this form gives nullopt.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\S+?)\\s*账套\\s*(\\d{4})"));
    const QRegularExpressionMatch match = form.match(entry);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair<QString, int>(match.captured(1), match.captured(2).toInt());
}

QStringList CDataImportService::DataSourceTypes()
{
    QStringList types;
    // An account listed for several years appears once, in the order of its first entry. Entries
    // that do not parse are skipped.
    if (ILoginService* login = Login())
        for (const QString& entry : login->GetAccountSets())
            if (const auto accountSet = AccountSetOf(entry); accountSet && !types.contains(accountSet->first))
                types << accountSet->first;
    return types;
}

// Finds or opens the read-only connection for a key such as "001_2015", in the form DatabaseKey
// makes. Returns null when the key is not among the login's account sets or the database cannot be
// opened. The connection stays owned by m_accountYears.
CAdoConnection* CDataImportService::AccountYearConnection(const QString& key)
{
    auto entry = std::find_if(m_accountYears.begin(), m_accountYears.end(),
                              [&key](const AccountYear& year) { return year.key == key; });
    if (entry == m_accountYears.end()) {
        ILoginService* login = Login();
        const QStringList entries = login ? login->GetAccountSets() : QStringList();
        const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&key](const QString& text) {
            const auto accountSet = AccountSetOf(text);
            return accountSet && QStringLiteral("%1_%2").arg(accountSet->first).arg(accountSet->second) == key;
        });
        // The key comes from the request, so it must match a listed account set before it becomes
        // part of a database name. A refused key is not remembered and is checked again next time.
        if (!listed)
            return nullptr;
        // The entry is added before there is a connection. If opening fails it stays with a null
        // one, and the next call tries to open again without going through the list.
        m_accountYears.push_back({key, nullptr});
        entry = std::prev(m_accountYears.end());
    }
    if (!entry->connection) {
        auto connection = std::make_unique<CAdoConnection>();
        // Only the catalogue changes: key "001_2015" leads to "TKDATA_001_2015" on the server, or
        // in the folder, that the login's text names.
        const CConnectionText text =
            CConnectionText::Parse(AccountDatabaseText()).WithCatalogue(kAccountDatabasePrefix + key);
        try {
            connection->Open(text.Text(), CConnectionText::Access::ReadOnly);
        } catch (const CAdoException& error) {
            LogFailure(error.Description() + QStringLiteral(" (") + error.Source() + u')');
            return nullptr;
        }
        // Stored after Open has succeeded, so an entry never holds a connection that failed to
        // open.
        entry->connection = std::move(connection);
    }
    return entry->connection.get();
}

CAdoConnection* CDataImportService::AccountConnection()
{
    ILoginService* login = Login();
    if (login == nullptr)
        return nullptr;
    // This is the connection of the account and year logged in to, which can differ from the
    // account year a request names. The dictionary names are read through it.
    return m_pAccountConnections->GetConnection(login->GetLoginProperty(kAccountIdProperty),
                                                login->GetLoginProperty(kYearProperty).toInt());
}

// Each bracketed part in turn: one that holds the table argument goes (with a "." after it), any other is a
// field definition of the table.
QString CDataImportService::TranslateCondition(const QString& condition, const QString& tableArgument,
                                               const QString& tableName)
{
    // With table argument "[Vouchers]", the condition "[Vouchers].[Amount]>5" loses its first part
    // and the dot, then "[Amount]" becomes the field name the dictionary gives, say "md", leaving
    // "md>5". Text outside brackets is copied unchanged.
    const CErpDictionaryNames names(AccountConnection());
    QString result;
    qsizetype copied = 0;
    for (qsizetype open = condition.indexOf(u'['); open >= 0; open = condition.indexOf(u'[', copied)) {
        const qsizetype close = condition.indexOf(u']', open + 1);
        // A bracket that is never closed ends the loop; copied still stands before it, so the rest
        // is appended as written.
        if (close < 0)
            break;
        result += condition.mid(copied, open - copied);
        const QString part = condition.mid(open, close - open + 1);
        // Moved on before the part is examined, so that both outcomes below resume the search
        // after its closing bracket.
        copied = close + 1;
        if (part.contains(tableArgument)) {
            if (condition.mid(copied, 1) == QLatin1String("."))
                ++copied;
            continue;
        }
        const QString definition = part.mid(1, part.size() - 2);
        // A definition the dictionary does not know is kept without its brackets, as a plain field
        // name.
        result += names.FieldOf(tableName, definition).value_or(definition);
    }
    return result + condition.mid(copied);
}

bool CDataImportService::QueryErpValue(QVariant& value, const DataFileRequest& request)
{
    // Set first, so each early return leaves a valid null in value and not what the caller had
    // there.
    value = NullValue();
    const std::optional<QString> key = DatabaseKey(request.sourcePath);
    CAdoConnection* connection = key ? AccountYearConnection(*key) : nullptr;
    if (connection == nullptr)
        return false;

    // Two connections are at work: names come from the logged-in account's dictionary, the value
    // from the account year named by the request.
    const CErpDictionaryNames names(AccountConnection());
    const QString tableArgument = request.tableName.trimmed();
    QString table = tableArgument;
    if (const std::optional<QString> definition = CErpDictionaryNames::Bracketed(tableArgument))
        table = names.TableOf(*definition).value_or(tableArgument);
    QString field = request.fieldName.trimmed();
    // The table must be resolved before this, since a field definition is looked up within its
    // table. Names without brackets are used as given, and so is a bracketed one the dictionary
    // does not know.
    if (const std::optional<QString> definition = CErpDictionaryNames::Bracketed(field))
        field = names.FieldOf(table, *definition).value_or(field);

    DataFileRequest query = request;
    query.tableName = table;
    query.fieldName = field;
    // Needs both forms of the table: the argument as typed, to find it in the condition, and the
    // resolved name, to look up fields.
    query.condition = TranslateCondition(request.condition, tableArgument, table);
    QVariant result;
    if (!CErpValueQuery(connection->Database()).Run(query, result))
        return false;
    value = result.isNull() ? NullValue() : result;
    return true;
}

void CDataImportService::QueryErpRecordsAsXml(const QString& source, const QString& area, int count,
                                              const QString& direction, int page)
{
    const std::optional<CErpRecordsQuery::Area> cells = CErpRecordsQuery::ParseArea(area);
    std::optional<GetRecordResult> result;
    // An area that does not parse skips the query and ends in the same message box as a query
    // without a result.
    if (cells) {
        const CErpDictionaryNames names(AccountConnection());
        result = CErpRecordsQuery::Run(names, AccountDatabaseText(), source, *cells, count, direction, page);
    }
    if (!result) {
        ShowMessageBox(LoadResString(kCheckSqlText));
        return;
    }
    // The result is handed over through the shared list of query areas, not returned; after a
    // failure that list is left as it was.
    QueryAreas().push_back(std::move(*result));
}

std::optional<QString> CDataImportService::QueryUnitName(const QString& accountId)
{
    CAdoConnection* connection = GetErpConnection();
    try {
        // The connection stays open between calls, so the system database is opened once,
        // read-only, under the login's text with its catalogue replaced.
        if (!connection->IsOpen())
            connection->Open(CConnectionText::Parse(AccountDatabaseText()).WithCatalogue(kSystemDatabase).Text(),
                             CConnectionText::Access::ReadOnly);
        CAdoRecordset accounts(connection);
        // The account id is bound to the "?" of the statement, so quotes in it cannot change the
        // SQL. It must be set before Open runs the query.
        accounts.SetParameters({accountId});
        // A recordset just made: Open opens it or throws.
        (void)accounts.Open(CAdoRecordset::kStatic,
                            QStringLiteral("SELECT cUnitName FROM ua_account WHERE cAcc_Id = ?"),
                            CAdoRecordset::kCommandText);
        // An account that is not found gives an empty name, while nullopt means the database could
        // not be read. Should several rows match, the last one's name is returned.
        QString name;
        for (; !accounts.IsEOF(); accounts.MoveNext())
            name = accounts.GetFieldValue(0).toString();
        return name;
    } catch (const CAdoException& error) {
        LogFailure(error.Description() + QStringLiteral(" (") + error.Source() + u')');
        return std::nullopt;
    }
}
