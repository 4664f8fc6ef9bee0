/*
 * Opens and closes one database under a unique name in Qt's connection registry. The object keeps
 * that name and no handle, so Database() looks the connection up each time.
 */
#include "exchange/AdoConnection.h"

#include "exchange/AdoException.h"

#include <QSqlError>

#include <atomic>

namespace {

QString NewConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("zaq-ado-%1").arg(++counter);
}

} // namespace

CAdoConnection::CAdoConnection() : m_strName(NewConnectionName()) {}

CAdoConnection::~CAdoConnection()
{
    Close();
}

void CAdoConnection::Open(const QString& connectionText, CConnectionText::Access access)
{
    if (m_bOpen)
        return;
    const CConnectionText text = CConnectionText::Parse(connectionText);
    // Kept before the checks, so that their exceptions can name the connection too.
    m_strMaskedText = text.MaskedText();
    if (!text.IsValid())
        throw CAdoException(QStringLiteral("the connection text names no known driver"), m_strMaskedText);
    if (!QSqlDatabase::isDriverAvailable(text.Driver()))
        throw CAdoException(QStringLiteral("the database driver %1 is not installed").arg(text.Driver()), m_strMaskedText);
    QString error;
    {
        // The handle lives in its own block because removeDatabase needs every QSqlDatabase copy
        // gone.
        QSqlDatabase database = QSqlDatabase::addDatabase(text.Driver(), m_strName);
        if (text.Configure(database, access, &error) && database.open()) {
            m_bOpen = true;
            return;
        }
        if (error.isEmpty())
            error = database.lastError().text();
        database.close();
    }
    QSqlDatabase::removeDatabase(m_strName);
    throw CAdoException(error, m_strMaskedText);
}

void CAdoConnection::Close()
{
    // Lets Close run twice, or after a failed Open, without effect.
    if (!QSqlDatabase::contains(m_strName))
        return;
    {
        // With false the lookup does not open the connection.
        QSqlDatabase database = QSqlDatabase::database(m_strName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_strName);
    m_bOpen = false;
}

QSqlDatabase CAdoConnection::Database() const
{
    return m_bOpen ? QSqlDatabase::database(m_strName, false) : QSqlDatabase();
}
