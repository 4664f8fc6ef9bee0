#pragma once
// A failure of the table store or of one of its file readers and writers, with a text for the error log. The
// conversions catch it at their boundary, show their own message and return 0.
#include <QByteArray>
#include <QString>

#include <exception>

class CStoreError : public std::exception
{
public:
    explicit CStoreError(QString text) : m_strText(std::move(text)), m_utf8(m_strText.toUtf8()) {}
    const QString& Text() const { return m_strText; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_strText;
    QByteArray m_utf8;
};

// A file kind that cannot be read or written here (an Access target, a workbook of another format); its
// message is "文件格式不支持!".
class CUnsupportedFormat : public CStoreError
{
public:
    using CStoreError::CStoreError;
};
