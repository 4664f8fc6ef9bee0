#pragma once
// The failure of a database call: the provider's error text, thrown by the SQL classes and caught by their
// callers, which decide what to show.
#include <QByteArray>
#include <QString>

#include <exception>

class CAdoException : public std::exception
{
public:
    explicit CAdoException(QString description, QString source = QString())
        : m_strDescription(std::move(description)), m_strSource(std::move(source)),
          m_utf8(m_strDescription.toUtf8())
    {
    }

    // The provider's description of the failure; false (and `message` left alone) when there is none.
    bool GetErrorMessage(QString& message) const
    {
        if (m_strDescription.isEmpty())
            return false;
        message = m_strDescription;
        return true;
    }
    const QString& Description() const { return m_strDescription; }
    // The connection the failure happened on, its passwords masked.
    const QString& Source() const { return m_strSource; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_strDescription;
    QString m_strSource;
    QByteArray m_utf8;
};
