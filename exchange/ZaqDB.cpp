/*
 * Builds the dictionary queries and moves their columns into the members. A Select method stores
 * the SQL text with its parameters and touches neither the mode nor an open recordset; OpenQuery
 * then closes, sets the mode and opens. The base class gets the stored text through GetDefaultSQL
 * and calls DoFieldExchange, which picks the columns by mode. Query and mode are set apart, so the
 * caller must pair them.
 */
#include "exchange/ZaqDB.h"

namespace {

// How many members each mode binds.
int BoundCountOf(int mode)
{
    switch (mode) {
    case CZaqDB::kSystems:
    case CZaqDB::kTablesOfSystem:
        return 2;
    case CZaqDB::kFieldsOfTable:
        return 4;
    case CZaqDB::kTableName:
    case CZaqDB::kFieldName:
        return 1;
    case CZaqDB::kAllTables:
        return 3;
    default:
        return 0;
    }
}

} // namespace

// A new object starts with a matching query and mode, so it can be opened for the list of systems
// right away.
CZaqDB::CZaqDB(CAdoConnection* connection) : CAdoRecordset(connection)
{
    SelectSystems();
    SetMode(kSystems);
}

void CZaqDB::SetMode(int mode)
{
    m_nMode = mode;
    m_nFields = BoundCountOf(mode);
}

// Text and parameters are replaced together, so values of an earlier query cannot stay behind;
// queries without a "?" pass an empty list for this reason.
void CZaqDB::SetQuery(const QString& query, QVariantList parameters)
{
    m_strQuery = query;
    SetParameters(std::move(parameters));
}

void CZaqDB::SelectSystems()
{
    // rpt_grpdef has a row for each table, so without distinct a system would appear once for each
    // of its tables.
    SetQuery(QStringLiteral("select distinct systemname,systemid from rpt_grpdef order by systemid"), {});
}

void CZaqDB::SelectTablesOfSystem(const QString& system)
{
    // The placeholders are filled by position, so the same text is passed twice, once for the id
    // and once for the name.
    SetQuery(QStringLiteral("select tablename,tabledefine from rpt_grpdef where systemid = ? or systemname = ? "
                            "order by tablename"),
             {system, system});
}

void CZaqDB::SelectAllTables()
{
    SetQuery(QStringLiteral("select systemid,tablename,tabledefine from rpt_grpdef  order by systemid,tablename"), {});
}

void CZaqDB::SelectFieldsOfTable(const QString& tableName)
{
    // The left join keeps fields whose table has no row in rpt_grpdef; their definition is then
    // null. The alias tabledef has to match the name that DoFieldExchange binds for
    // kFieldsOfTable.
    SetQuery(QStringLiteral("select i.fieldname,i.fielddef,i.fieldid,i.tablename,g.tabledefine as tabledef "
                            "from rpt_itmdef i left join rpt_grpdef g on g.tablename = i.tablename "
                            "where i.tablename = ? order by i.fieldid"),
             {tableName});
}

// Goes with kTableName, the mode that binds tablename alone.
void CZaqDB::SelectTableByDefinition(const QString& tableDefinition)
{
    SetQuery(QStringLiteral("select tablename from rpt_grpdef where tabledefine = ?"), {tableDefinition});
}

// Goes with kFieldName. The table name is part of the condition because different tables can use
// the same field definition.
void CZaqDB::SelectFieldByDefinition(const QString& tableName, const QString& fieldDefinition)
{
    SetQuery(QStringLiteral("select fieldname from rpt_itmdef where tablename = ? and fielddef = ?"),
             {tableName, fieldDefinition});
}

void CZaqDB::OpenQuery(int mode)
{
    // Closing comes first, so the mode does not change under an open recordset.
    Close();
    SetMode(mode);
    (void)Open(kKeyset, QString(), kCommandText); // closed just above, so Open opens it or throws
}

// Columns are bound by name, so each name used for a mode must occur in its query's result.
// Members outside the mode are not touched and keep values from earlier queries.
void CZaqDB::DoFieldExchange(int operation)
{
    switch (m_nMode) {
    case kSystems:
        ExchangeText(operation, QStringLiteral("[systemid]"), m_strSystemId);
        ExchangeText(operation, QStringLiteral("[systemname]"), m_strSystemName);
        break;
    case kTablesOfSystem:
        ExchangeText(operation, QStringLiteral("[tablename]"), m_strTableName);
        ExchangeText(operation, QStringLiteral("[tabledefine]"), m_strTableDefinition);
        break;
    case kFieldsOfTable:
        ExchangeText(operation, QStringLiteral("[fieldname]"), m_strFieldName);
        ExchangeText(operation, QStringLiteral("[fielddef]"), m_strFieldDefinition);
        ExchangeShort(operation, QStringLiteral("[fieldid]"), m_nFieldId);
        ExchangeText(operation, QStringLiteral("[tablename]"), m_strTableName);
        ExchangeText(operation, QStringLiteral("[tabledef]"), m_strTableDefinition);
        break;
    case kTableName:
        ExchangeText(operation, QStringLiteral("[tablename]"), m_strTableName);
        break;
    case kFieldName:
        ExchangeText(operation, QStringLiteral("[fieldname]"), m_strFieldName);
        break;
    case kAllTables:
        ExchangeText(operation, QStringLiteral("[systemid]"), m_strSystemId);
        ExchangeText(operation, QStringLiteral("[tablename]"), m_strTableName);
        ExchangeText(operation, QStringLiteral("[tabledefine]"), m_strTableDefinition);
        break;
    default:
        break;
    }
}
