#pragma once
// The program's data exchange over the table store: text and dBASE tables, .xls values and Access files in;
// text and dBASE tables out; report pages into intermediate databases and back; the XML imports of a new
// report and the export of a report to another financial software's set. The members it does not override keep the honest "文件格式不支持!" of CBasicDataExchange. Workbooks
// (.xlsx, and .xls with their formats) and Lotus worksheets go through the workbook model.
#include "model/IDataExchange.h"

class CDataExchange : public CBasicDataExchange
{
public:
    [[nodiscard]] int ConvertTextToMdb(const QString& textPath, const QString& databasePath, const QString& tableName) override;
    [[nodiscard]] int ConvertDbfToMdb(const QString& dbfPath, const QString& databasePath, const QString& tableName) override;
    [[nodiscard]] int ConvertExcelToMdb(const QString& workbookPath, const QString& databasePath) override;
    [[nodiscard]] int ConvertLotusToMdb(const QString& lotusPath, const QString& databasePath) override;
    [[nodiscard]] int ConvertMdbToExcel(const QString& databasePath, const QString& workbookPath) override;
    [[nodiscard]] int ConvertMdbToLotus(const QString& databasePath, const QString& lotusPath) override;
    [[nodiscard]] bool SavePagesToExcel(CTable* table, const QString& workbookPath) override;
    [[nodiscard]] bool SavePageToExcel(CTable* table, const QString& workbookPath, int page) override;
    [[nodiscard]] int ImportWorkbookToReportFile(const QString& workbookPath, const QString& reportPath) override;
    [[nodiscard]] int ConvertMdbToText(const QString& databasePath, const QString& textPath) override;
    [[nodiscard]] int ConvertMdbToDbf(const QString& databasePath, const QString& dbfPath) override;
    [[nodiscard]] int ConvertMdbToReportFile(const QString& databasePath, const QString& reportPath) override;
    [[nodiscard]] int ConvertReportFileToMdb(const QString& reportPath, const QString& databasePath) override;
    [[nodiscard]] int ExportPagesToMdb(CTable* table, const QString& databasePath) override;
    [[nodiscard]] int ExportPageToMdb(CTable* table, const QString& databasePath, int page) override;
    [[nodiscard]] int ImportReportXml(CTable* table, const std::function<void()>& refresh) override;
    [[nodiscard]] int ImportSpreadsheetXml(CTable* table, const std::function<void()>& refresh) override;
    [[nodiscard]] int ExportReportToSet(CTable* table, const QString& indexPath, const QString& dataFileName) override;
    bool IsLedgerFormula(const QString& formula) override;
};
