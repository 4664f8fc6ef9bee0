#pragma once
// The data-import service behind the data-file functions, as the core sees it: one field value of an outside
// data file or of the ERP database, and the records of getrecord. The exchange library installs the real one
// (a factory given to CGlobalServices); until then CBasicDataImportService finds nothing, so every read fails
// and the caller reports it.
#include "model/GetRecordResult.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class CAdoConnection;

// The arguments of one indb or indbsql call.
struct DataFileRequest
{
    QString sourcePath;      // file path, or the data-source text of an ERP query, extension upper-cased
    QString tableName;       // none for dBASE and text files
    QString fieldName;
    qint32 recordNumber = 1; // from 1
    QString condition;       // at most 255 characters; may be empty
};

// One field of a data file's table, as the data-file wizard shows it.
struct DataFieldInfo
{
    QString name;
    int type = 0;        // the Access field type (1 Boolean ... 7 Double, 8 Date, 10 Text, 12 Memo)
    int size = 0;
    int attributes = 0;
    int recordCount = 0; // of the table
};

class IDataImportService
{
public:
    virtual ~IDataImportService() = default;

    // The connection to the ERP database, made on first use; none when there is none.
    virtual CAdoConnection* GetErpConnection() = 0;

    // Each gives true and the field value (empty, null, a text or a number) on success, false on failure.
    [[nodiscard]] virtual bool GetDbfFieldValue(QVariant& value, const DataFileRequest& request) = 0;
    [[nodiscard]] virtual bool GetTextFieldValue(QVariant& value, const DataFileRequest& request) = 0;
    [[nodiscard]] virtual bool GetLotusFieldValue(QVariant& value, const DataFileRequest& request) = 0;
    [[nodiscard]] virtual bool GetExcelFieldValue(QVariant& value, const DataFileRequest& request) = 0;
    [[nodiscard]] virtual bool GetMdbFieldValue(QVariant& value, const DataFileRequest& request) = 0;
    [[nodiscard]] virtual bool QueryErpValue(QVariant& value, const DataFileRequest& request) = 0;

    // Fetches the records of a getrecord call and keeps them for the table (direction "1" rows, "0" columns).
    virtual void QueryErpRecordsAsXml(const QString& source, const QString& area, int count,
                                      const QString& direction, int page) = 0;
    // The data-file wizard. The kind of a data file (0 text, 1 dBASE, 2 Lotus, 3 Excel, 4 Access), or -1 when it
    // cannot be read; its number of tables (one for text and dBASE files), the name of one, the number of
    // fields of a table and the description of one. Failures give 0 or nothing, after the status text.
    [[nodiscard]] virtual int OpenDataFile(const QString&) { return -1; }
    virtual int CountSourceTables(const QString&) { return 0; }
    [[nodiscard]] virtual std::optional<QString> GetSourceTableName(const QString&, int) { return std::nullopt; }
    virtual int GetSourceFieldCount(const QString&, const QString&) { return 0; }
    [[nodiscard]] virtual std::optional<DataFieldInfo> GetSourceFieldInfo(const QString&, const QString&, int)
    {
        return std::nullopt;
    }

    // The result sets kept so far, which the table places and then removes.
    std::vector<GetRecordResult>& QueryAreas() { return m_queryAreas; }

    // dwmc: the unit name of the account set `accountId` in the ERP system database (empty when no account has
    // that id); none when the database cannot be read.
    [[nodiscard]] virtual std::optional<QString> QueryUnitName(const QString& accountId) = 0;
    // The data-source types that indbsql accepts: the account-set numbers the login offers.
    virtual QStringList DataSourceTypes() = 0;

private:
    std::vector<GetRecordResult> m_queryAreas;
};

class CBasicDataImportService : public IDataImportService
{
public:
    CAdoConnection* GetErpConnection() override { return nullptr; }
    [[nodiscard]] bool GetDbfFieldValue(QVariant&, const DataFileRequest&) override { return false; }
    [[nodiscard]] bool GetTextFieldValue(QVariant&, const DataFileRequest&) override { return false; }
    [[nodiscard]] bool GetLotusFieldValue(QVariant&, const DataFileRequest&) override { return false; }
    [[nodiscard]] bool GetExcelFieldValue(QVariant&, const DataFileRequest&) override { return false; }
    [[nodiscard]] bool GetMdbFieldValue(QVariant&, const DataFileRequest&) override { return false; }
    [[nodiscard]] bool QueryErpValue(QVariant&, const DataFileRequest&) override { return false; }
    void QueryErpRecordsAsXml(const QString&, const QString&, int, const QString&, int) override {}
    [[nodiscard]] std::optional<QString> QueryUnitName(const QString&) override { return std::nullopt; }
    QStringList DataSourceTypes() override { return {}; }
};
