#pragma once
// Test support of the data exchange: the services fixture (own folders, recorded status texts and messages),
// reports made for a test, intermediate databases in the private temporary folder, and the outside programs
// that serve as independent readers and writers of the formats.
#include "model/PrivateTempFolder.h"
#include "model/Table.h"
#include "tests/model/ServicesTestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <memory>

class ExchangeTest : public ServicesTest
{
protected:
    // A new report of `rows` x `columns` cells at `name` in the test's folder, column `textColumn` (from 1; 0:
    // none) of character cells, with `pages` pages, in data state.
    std::unique_ptr<CTable> NewReport(const QString& name, int rows, int columns, int pages, int textColumn = 0);
    static void SetNumber(CTable& table, int row, int column, quint32 page, double number);
    static void SetText(CTable& table, int row, int column, quint32 page, const QString& text);
    static CellValue Cell(CTable& table, int row, int column, quint32 page);

    // A fresh path for an intermediate database.
    static QString HubPath() { return PrivateTempFolder::NewFilePath(QStringLiteral("test"), QStringLiteral(".Mdb")); }
    QStringList StatusTexts() const { return m_pHost->m_statusTexts; }
    QStringList Messages() const { return m_pHost->m_messages; }

    // Runs an outside program; its standard output, or none when it is missing or fails.
    static std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments,
                                                const QByteArray& input = QByteArray());
    // Makes an .xls workbook from comma-separated text with Gnumeric's ssconvert; false when it is missing.
    bool MakeXlsWithSsconvert(const QString& csvText, const QString& xlsPath);
};

// A dBASE III table made byte by byte (code page 936, language driver 0x4D): fields of (name, type 'C' or
// 'N', width, decimals) and records of texts, each already laid out as the field holds it.
struct DbfFieldSpec
{
    QByteArray name;
    char type;
    int width;
    int decimals;
};
QByteArray MakeDbfBytes(const QList<DbfFieldSpec>& fields, const QList<QList<QByteArray>>& records,
                        const QList<bool>& deleted = {});
