#pragma once
// The data exchange with other file types, as the core sees it: Access, text, Excel, Lotus and dBASE tables
// move through an intermediate database (the exchange library's table store) into report files and back.
// The exchange library installs the real one at start-up (SetDataExchangeFactory); until then
// CBasicDataExchange answers every member with "文件格式不支持!" and writes nothing.
//
// Every member returns 1 (true) when it wrote its target and 0 (false) when it did not; a member that fails
// has shown its own message. Paths are full paths. An intermediate database is written only in the private
// temporary folder of the process (NewDatabasePath gives a fresh name there); an Access database named by the
// user is read, never written.
//
// New file kinds add a member here with its failing default in CBasicDataExchange.
#include <QString>

#include <functional>

class CTable;

class IDataExchange
{
public:
    virtual ~IDataExchange() = default;

    // A fresh, unused path for an intermediate database in the private temporary folder; empty when the folder
    // cannot be made. The caller deletes the file when it is done with it.
    virtual QString NewDatabasePath() = 0;

    // Outside files into a new intermediate database.
    [[nodiscard]] virtual int ConvertTextToMdb(const QString& textPath, const QString& databasePath, const QString& tableName) = 0;
    [[nodiscard]] virtual int ConvertDbfToMdb(const QString& dbfPath, const QString& databasePath, const QString& tableName) = 0;
    [[nodiscard]] virtual int ConvertExcelToMdb(const QString& workbookPath, const QString& databasePath) = 0;
    [[nodiscard]] virtual int ConvertLotusToMdb(const QString& lotusPath, const QString& databasePath) = 0;

    // A database (intermediate, or an Access file) into an outside file. ConvertMdbToText gives -1 when the
    // text file cannot be created.
    [[nodiscard]] virtual int ConvertMdbToText(const QString& databasePath, const QString& textPath) = 0;
    [[nodiscard]] virtual int ConvertMdbToDbf(const QString& databasePath, const QString& dbfPath) = 0;
    [[nodiscard]] virtual int ConvertMdbToExcel(const QString& databasePath, const QString& workbookPath) = 0;
    [[nodiscard]] virtual int ConvertMdbToLotus(const QString& databasePath, const QString& lotusPath) = 0;

    // Reports and databases: one database table a page.
    [[nodiscard]] virtual int ConvertMdbToReportFile(const QString& databasePath, const QString& reportPath) = 0;
    [[nodiscard]] virtual int ConvertReportFileToMdb(const QString& reportPath, const QString& databasePath) = 0;
    [[nodiscard]] virtual int ExportPagesToMdb(CTable* table, const QString& databasePath) = 0;
    [[nodiscard]] virtual int ExportPageToMdb(CTable* table, const QString& databasePath, int page) = 0;

    // Pages written as a workbook with their formats.
    [[nodiscard]] virtual bool SavePagesToExcel(CTable* table, const QString& workbookPath) = 0;
    [[nodiscard]] virtual bool SavePageToExcel(CTable* table, const QString& workbookPath, int page) = 0;
    // A workbook read with its formats into a new report file, as a document opens it (every sheet a page
    // unless a sheet chooser is installed).
    [[nodiscard]] virtual int ImportWorkbookToReportFile(const QString& workbookPath, const QString& reportPath) = 0;

    // The XML imports into a new report's table from the pending import path of the report-file services: the
    // XML exchange format (its format pass, `refresh`, its data pass) and the first worksheet of an XML
    // Spreadsheet (then `refresh`). `refresh` redraws the document and puts it in data state. 0 when the format
    // pass stopped or the spreadsheet did not load (the table is not refreshed then).
    [[nodiscard]] virtual int ImportReportXml(CTable* table, const std::function<void()>& refresh) = 0;
    [[nodiscard]] virtual int ImportSpreadsheetXml(CTable* table, const std::function<void()>& refresh) = 0;
    // Adds the report to another financial software's set: its entry in the index file, its cells in the data
    // file `dataFileName` in the index file's folder.
    [[nodiscard]] virtual int ExportReportToSet(CTable* table, const QString& indexPath, const QString& dataFileName) = 0;
    // True when the (upper-case) formula consists of calls of ledger account functions only.
    virtual bool IsLedgerFormula(const QString& formula) = 0;
};

// The exchange before the exchange library is installed: no file kind is supported.
class CBasicDataExchange : public IDataExchange
{
public:
    QString NewDatabasePath() override;

    [[nodiscard]] int ConvertTextToMdb(const QString&, const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertDbfToMdb(const QString&, const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertExcelToMdb(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertLotusToMdb(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertMdbToText(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertMdbToDbf(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertMdbToExcel(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertMdbToLotus(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertMdbToReportFile(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ConvertReportFileToMdb(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ExportPagesToMdb(CTable*, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ExportPageToMdb(CTable*, const QString&, int) override { return Unsupported(); }
    [[nodiscard]] bool SavePagesToExcel(CTable*, const QString&) override { return Unsupported() != 0; }
    [[nodiscard]] bool SavePageToExcel(CTable*, const QString&, int) override { return Unsupported() != 0; }
    [[nodiscard]] int ImportWorkbookToReportFile(const QString&, const QString&) override { return Unsupported(); }
    [[nodiscard]] int ImportReportXml(CTable*, const std::function<void()>&) override { return Unsupported(); }
    [[nodiscard]] int ImportSpreadsheetXml(CTable*, const std::function<void()>&) override { return Unsupported(); }
    [[nodiscard]] int ExportReportToSet(CTable*, const QString&, const QString&) override { return Unsupported(); }
    bool IsLedgerFormula(const QString&) override { return false; }

protected:
    // Shows "文件格式不支持!" and gives 0.
    static int Unsupported();
};
