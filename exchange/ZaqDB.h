#pragma once
// A recordset over the ERP suite's report data dictionary: `rpt_grpdef` lists the systems and their tables,
// each with a descriptive name (its definition), `rpt_itmdef` the fields of each table with theirs. The
// formula wizards browse it; the data-import service turns bracketed definitions into real names with it.
// The mode says which columns DoFieldExchange binds; every value of a query is bound, never written into it.
#include "exchange/AdoRecordset.h"

class CZaqDB : public CAdoRecordset
{
public:
    enum Mode
    {
        kSystems = 1,          // system id, system name
        kTablesOfSystem = 2,   // table name, table definition
        kFieldsOfTable = 3,    // field name, field definition, field id, table name, table definition
        kTableName = 4,        // table name
        kFieldName = 5,        // field name
        kAllTables = 6,        // system id, table name, table definition
    };

    // Runs on `connection` (the account connection of the application's cache).
    explicit CZaqDB(CAdoConnection* connection);

    void SetMode(int mode);
    int Mode() const { return m_nMode; }
    const QString& QueryText() const { return m_strQuery; }

    // Each replaces the query; the caller sets the mode that fits it and opens the recordset with an empty
    // source.
    void SelectSystems();
    void SelectTablesOfSystem(const QString& system); // a system id or a system name
    void SelectAllTables();
    void SelectFieldsOfTable(const QString& tableName);
    void SelectTableByDefinition(const QString& tableDefinition);
    void SelectFieldByDefinition(const QString& tableName, const QString& fieldDefinition);

    // Opens the query in `mode`; the first record's members are loaded. Throws CAdoException.
    void OpenQuery(int mode);

    QString m_strSystemId;
    QString m_strSystemName;
    QString m_strFieldName;
    QString m_strFieldDefinition;
    qint16 m_nFieldId = 0;
    QString m_strTableDefinition;
    QString m_strTableName;

protected:
    QString GetDefaultSQL() const override { return m_strQuery; }
    void DoFieldExchange(int operation) override;

private:
    void SetQuery(const QString& query, QVariantList parameters);

    QString m_strQuery;
    int m_nMode = kSystems;
};
