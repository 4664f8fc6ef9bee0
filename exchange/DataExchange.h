#pragma once
// The program's data exchange over the table store: text and dBASE tables, .xls values and Access files in;
// text and dBASE tables out; report pages into intermediate databases and back; the XML imports of a new
// report and the export of a report to another financial software's set. The members it does not override keep the honest "文件格式不支持!" of CBasicDataExchange. Workbooks
// (.xlsx, and .xls with their formats) and Lotus worksheets go through the workbook model.
#include "model/IDataExchange.h"

class CDataExchange : public CBasicDataExchange
{
public:
    int ConvertTextToMdb(const QString& textPath, const QString& databasePath, const QString& tableName) override;
    int ConvertDbfToMdb(const QString& dbfPath, const QString& databasePath, const QString& tableName) override;
    int ConvertExcelToMdb(const QString& workbookPath, const QString& databasePath) override;
    int ConvertLotusToMdb(const QString& lotusPath, const QString& databasePath) override;
    int ConvertMdbToExcel(const QString& databasePath, const QString& workbookPath) override;
    int ConvertMdbToLotus(const QString& databasePath, const QString& lotusPath) override;
    bool SavePagesToExcel(CTable* table, const QString& workbookPath) override;
    bool SavePageToExcel(CTable* table, const QString& workbookPath, int page) override;
    int ImportWorkbookToReportFile(const QString& workbookPath, const QString& reportPath) override;
    int ConvertMdbToText(const QString& databasePath, const QString& textPath) override;
    int ConvertMdbToDbf(const QString& databasePath, const QString& dbfPath) override;
    int ConvertMdbToReportFile(const QString& databasePath, const QString& reportPath) override;
    int ConvertReportFileToMdb(const QString& reportPath, const QString& databasePath) override;
    int ExportPagesToMdb(CTable* table, const QString& databasePath) override;
    int ExportPageToMdb(CTable* table, const QString& databasePath, int page) override;
    int ImportReportXml(CTable* table, const std::function<void()>& refresh) override;
    int ImportSpreadsheetXml(CTable* table, const std::function<void()>& refresh) override;
    int ExportReportToSet(CTable* table, const QString& indexPath, const QString& dataFileName) override;
    bool IsLedgerFormula(const QString& formula) override;
};
