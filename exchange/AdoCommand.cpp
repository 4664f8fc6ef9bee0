/*
 * Runs a statement through the command's own recordset. Create must come before Execute; Close
 * also drops the parameters.
 */
#include "exchange/AdoCommand.h"

#include "exchange/AdoConnection.h"
#include "exchange/AdoException.h"

CAdoCommand::CAdoCommand(CAdoConnection& connection) : m_connection(connection), m_result(&connection) {}

void CAdoCommand::Create(const QString& commandText, int commandType)
{
    Q_UNUSED(commandType);
    m_strText = commandText;
    m_bCreated = true;
}

void CAdoCommand::Execute()
{
    if (!m_bCreated)
        throw CAdoException(QStringLiteral("the command was not created"), m_connection.MaskedText());
    // Closed first, so that a failed run does not leave the previous records as its result.
    m_result.Close();
    m_result.SetParameters(m_parameters);
    m_result.Run(m_strText);
}

void CAdoCommand::Close()
{
    m_result.Close();
    m_parameters.clear();
    m_bCreated = false;
}
