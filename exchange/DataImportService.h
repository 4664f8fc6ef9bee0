#pragma once
// The program's data-import service: indb's values of text, dBASE, Excel 97-2003 and Access tables (through
// in-memory copies of the tables), indbsql's values, getrecord's result sets and dwmc's unit names from the
// ERP databases. The account-database connection text ("TkDbName"), the account set and year of the login and
// the account sets with their years come from the login service.
//
// Every value from a formula reaches SQL bound; table and field names must be ones the file or database has.
#include "model/IDataImportService.h"

#include "exchange/DataFileTables.h"

#include <memory>
#include <vector>

class CAdoConnection;
class CTableStore;
class CTkDataMdb;

class CDataImportService : public IDataImportService
{
public:
    static constexpr int kCheckSqlText = 62061; // "请检查SQL语句"
    static const QString kSystemDatabase;       // "TKSystem"
    static const QString kAccountDatabasePrefix; // "TKDATA_"

    CDataImportService();
    ~CDataImportService() override;

    CAdoConnection* GetErpConnection() override;
    [[nodiscard]] bool GetDbfFieldValue(QVariant& value, const DataFileRequest& request) override;
    [[nodiscard]] bool GetTextFieldValue(QVariant& value, const DataFileRequest& request) override;
    [[nodiscard]] bool GetLotusFieldValue(QVariant& value, const DataFileRequest& request) override;
    [[nodiscard]] bool GetExcelFieldValue(QVariant& value, const DataFileRequest& request) override;
    [[nodiscard]] bool GetMdbFieldValue(QVariant& value, const DataFileRequest& request) override;
    [[nodiscard]] bool QueryErpValue(QVariant& value, const DataFileRequest& request) override;
    void QueryErpRecordsAsXml(const QString& source, const QString& area, int count, const QString& direction,
                              int page) override;
    [[nodiscard]] std::optional<QString> QueryUnitName(const QString& accountId) override;

    [[nodiscard]] int OpenDataFile(const QString& path) override;
    int CountSourceTables(const QString& path) override;
    [[nodiscard]] std::optional<QString> GetSourceTableName(const QString& path, int index) override;
    int GetSourceFieldCount(const QString& path, const QString& table) override;
    [[nodiscard]] std::optional<DataFieldInfo> GetSourceFieldInfo(const QString& path, const QString& table,
                                                                  int index) override;

    // The database key of an account code: its first three characters, "_" and the four that begin six before
    // its end ("001202401" gives "001_2024"); none for a code shorter than six characters.
    static std::optional<QString> DatabaseKey(const QString& accountCode);
    // The account-set number and the year of an entry of the login's list ("001账套2024年度": "001", 2024).
    static std::optional<std::pair<QString, int>> AccountSetOf(const QString& entry);
    // The account-set numbers of the login's list.
    QStringList DataSourceTypes() override;

private:
    struct AccountYear
    {
        QString key; // account "_" year
        std::unique_ptr<CAdoConnection> connection;
    };

    [[nodiscard]] bool FileValue(QVariant& value, const DataFileRequest& request, CDataFileTables::Kind kind, bool hasTables,
                   const char* failureText);
    // The kind of the path's extension (Lotus: none, not read here) and the file's tables; throws CStoreError.
    const CTableStore& DataFile(const QString& path);
    int TableIndex(const CTableStore& store, const QString& path, const QString& table) const;
    static QVariant ReadValue(const CTableStore& store, int table, const DataFileRequest& request);
    CAdoConnection* AccountYearConnection(const QString& key);
    CAdoConnection* AccountConnection();
    QString TranslateCondition(const QString& condition, const QString& tableArgument, const QString& tableName);

    static QString AccountDatabaseText();

    std::unique_ptr<CAdoConnection> m_pErpConnection;
    std::unique_ptr<CTkDataMdb> m_pAccountConnections;
    std::vector<AccountYear> m_accountYears;
    CDataFileTables m_dataFiles;
};
