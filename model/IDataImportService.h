#pragma once
// The data-import service behind the data-file functions, as the core sees it. The exchange library installs
// the real one (a factory given to CGlobalServices); until then CBasicDataImportService finds nothing, so
// every read fails (0) and the caller reports it.
#include <QString>
#include <QVariant>

class CAdoConnection;

class IDataImportService
{
public:
    virtual ~IDataImportService() = default;

    // The connection to the ERP database, made on first use; none when there is none.
    virtual CAdoConnection* GetErpConnection() = 0;

    // One field of one record of an outside data file. Non-zero on success with the value (empty, null, text
    // or number); 0 on failure. dBASE and text files have no table name.
    virtual int GetDbfFieldValue(QVariant& value, const QString& path, const QString& field,
                                 const QString& condition, int record) = 0;
    virtual int GetTextFieldValue(QVariant& value, const QString& path, const QString& field,
                                  const QString& condition, int record) = 0;
    virtual int GetLotusFieldValue(QVariant& value, const QString& path, const QString& table,
                                   const QString& field, const QString& condition, int record) = 0;
    virtual int GetExcelFieldValue(QVariant& value, const QString& path, const QString& table,
                                   const QString& field, const QString& condition, int record) = 0;
    virtual int GetMdbFieldValue(QVariant& value, const QString& path, const QString& table,
                                 const QString& field, const QString& condition, int record) = 0;
    virtual int QueryErpValue(QVariant& value, const QString& source, const QString& table,
                              const QString& field, const QString& condition, int record) = 0;
    // Fetches the records of a getrecord call and keeps them for placing into the table.
    virtual int QueryErpRecordsAsXml(const QString& source, const QString& area, int count,
                                     const QString& direction, int page) = 0;
};

class CBasicDataImportService : public IDataImportService
{
public:
    CAdoConnection* GetErpConnection() override { return nullptr; }
    int GetDbfFieldValue(QVariant&, const QString&, const QString&, const QString&, int) override { return 0; }
    int GetTextFieldValue(QVariant&, const QString&, const QString&, const QString&, int) override { return 0; }
    int GetLotusFieldValue(QVariant&, const QString&, const QString&, const QString&, const QString&, int) override { return 0; }
    int GetExcelFieldValue(QVariant&, const QString&, const QString&, const QString&, const QString&, int) override { return 0; }
    int GetMdbFieldValue(QVariant&, const QString&, const QString&, const QString&, const QString&, int) override { return 0; }
    int QueryErpValue(QVariant&, const QString&, const QString&, const QString&, const QString&, int) override { return 0; }
    int QueryErpRecordsAsXml(const QString&, const QString&, int, const QString&, int) override { return 0; }
};
