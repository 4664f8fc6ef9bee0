#pragma once
// One field value of an ERP database table, as indbsql asks for it: the table (or view) and the field must be
// ones the database has, and the condition is bound, never pasted into the SQL text.
#include "model/IDataImportService.h"

#include <QSqlDatabase>

class CErpValueQuery
{
public:
    explicit CErpValueQuery(QSqlDatabase database);

    // The field of the request's record (from 1) among the rows that meet its condition, the last row for a
    // record past it; false when the table or field does not exist, the condition does not parse, the query
    // fails or no row meets the condition.
    [[nodiscard]] bool Run(const DataFileRequest& request, QVariant& value) const;

private:
    QString TableNamed(const QString& name) const;
    QString Quote(const QString& identifier) const;

    QSqlDatabase m_database;
};
