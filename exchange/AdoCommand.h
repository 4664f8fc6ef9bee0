#pragma once
// One statement run on a connection, its values bound to its "?" placeholders; the records it gives stay in
// the command's result recordset until the next Execute.
#include "exchange/AdoRecordset.h"

#include <QString>
#include <QVariantList>

class CAdoConnection;

class CAdoCommand
{
public:
    explicit CAdoCommand(CAdoConnection& connection);

    void Create(const QString& commandText, int commandType = CAdoRecordset::kCommandText);
    void SetParameters(QVariantList values) { m_parameters = std::move(values); }
    // Runs the statement; throws CAdoException.
    void Execute();
    CAdoRecordset& Result() { return m_result; }
    void Close();

private:
    CAdoConnection& m_connection;
    QString m_strText;
    QVariantList m_parameters;
    bool m_bCreated = false;
    CAdoRecordset m_result;
};
