#pragma once
// One open database, named by a connection text (exchange/ConnectionText.h). The only road to SQL
// databases, with CAdoCommand and CAdoRecordset; every failure is thrown as CAdoException.
#include "exchange/ConnectionText.h"

#include <QSqlDatabase>
#include <QString>

class CAdoConnection
{
public:
    CAdoConnection();
    ~CAdoConnection();
    CAdoConnection(const CAdoConnection&) = delete;
    CAdoConnection& operator=(const CAdoConnection&) = delete;

    // Opens the database of the text; nothing when the connection is open already (also for another text).
    // A read-only connection refuses every change (the database is opened read-only, or each transaction is).
    void Open(const QString& connectionText, CConnectionText::Access access = CConnectionText::Access::ReadWrite);
    void Close();
    bool IsOpen() const { return m_bOpen; }

    QSqlDatabase Database() const;
    // The text the connection was opened with, passwords masked.
    const QString& MaskedText() const { return m_strMaskedText; }

private:
    QString m_strName; // the connection's name among the program's database connections
    QString m_strMaskedText;
    bool m_bOpen = false;
};
