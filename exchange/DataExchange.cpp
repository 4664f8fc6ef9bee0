/*
 * Hands each exchange command to the class or namespace that does the work and passes its result
 * back. No state is kept between calls, so the commands need no order. Two things are decided
 * here: which reader takes an Excel workbook, and what a null table gives in the commands that
 * need a reference. The page exports and page saves pass their table pointer on unchecked, so a
 * null table reaches the called function there.
 */
#include "exchange/DataExchange.h"

#include "exchange/ExchangeMenuCommands.h"
#include "exchange/ExcelPageSaves.h"
#include "exchange/WorkbookConversions.h"
#include "exchange/WorkbookTables.h"
#include "exchange/ReportDatabaseExport.h"
#include "exchange/ReportDatabaseImport.h"
#include "exchange/TableConversions.h"
#include "exchange/XmlImportCommands.h"

int CDataExchange::ConvertTextToMdb(const QString& textPath, const QString& databasePath, const QString& tableName)
{
    return CTableConversions::ConvertTextToMdb(textPath, databasePath, tableName);
}

int CDataExchange::ConvertDbfToMdb(const QString& dbfPath, const QString& databasePath, const QString& tableName)
{
    return CTableConversions::ConvertDbfToMdb(dbfPath, databasePath, tableName);
}

int CDataExchange::ConvertExcelToMdb(const QString& workbookPath, const QString& databasePath)
{
    // The path decides the route: a workbook that the workbook model reads goes through it, and
    // the others go to the table conversion. CDataFileTables::Load asks the same question, so a
    // change to IsReadHere alters both conversion and value lookup.
    if (WorkbookTables::IsReadHere(workbookPath))
        return WorkbookConversions::ConvertToMdb(workbookPath, databasePath);
    return CTableConversions::ConvertExcelToMdb(workbookPath, databasePath);
}

int CDataExchange::ConvertLotusToMdb(const QString& lotusPath, const QString& databasePath)
{
    // Shares the workbook route with Excel files; there is no second reader to choose for Lotus.
    return WorkbookConversions::ConvertToMdb(lotusPath, databasePath);
}

int CDataExchange::ConvertMdbToExcel(const QString& databasePath, const QString& workbookPath)
{
    return WorkbookConversions::ConvertMdbToExcel(databasePath, workbookPath);
}

int CDataExchange::ConvertMdbToLotus(const QString& databasePath, const QString& lotusPath)
{
    return WorkbookConversions::ConvertMdbToLotus(databasePath, lotusPath);
}

bool CDataExchange::SavePagesToExcel(CTable* table, const QString& workbookPath)
{
    return ExcelPageSaves::SavePagesToExcel(table, workbookPath);
}

int CDataExchange::ImportWorkbookToReportFile(const QString& workbookPath, const QString& reportPath)
{
    // The interface wants a number here, so success becomes 1 and failure 0.
    return ExcelPageSaves::ImportWorkbookToReportFile(workbookPath, reportPath) ? 1 : 0;
}

bool CDataExchange::SavePageToExcel(CTable* table, const QString& workbookPath, int page)
{
    return ExcelPageSaves::SavePageToExcel(table, workbookPath, page);
}

int CDataExchange::ConvertMdbToText(const QString& databasePath, const QString& textPath)
{
    return CTableConversions::ConvertMdbToText(databasePath, textPath);
}

int CDataExchange::ConvertMdbToDbf(const QString& databasePath, const QString& dbfPath)
{
    return CTableConversions::ConvertMdbToDbf(databasePath, dbfPath);
}

int CDataExchange::ConvertMdbToReportFile(const QString& databasePath, const QString& reportPath)
{
    return CReportDatabaseImport::ConvertMdbToReportFile(databasePath, reportPath);
}

int CDataExchange::ConvertReportFileToMdb(const QString& reportPath, const QString& databasePath)
{
    return CReportDatabaseExport::ConvertReportFileToMdb(reportPath, databasePath);
}

int CDataExchange::ExportPagesToMdb(CTable* table, const QString& databasePath)
{
    return CReportDatabaseExport::ExportPagesToMdb(table, databasePath);
}

int CDataExchange::ExportPageToMdb(CTable* table, const QString& databasePath, int page)
{
    return CReportDatabaseExport::ExportPageToMdb(table, databasePath, page);
}

int CDataExchange::ImportReportXml(CTable* table, const std::function<void()>& refresh)
{
    // A null table gives 0 before anything is dereferenced, and refresh is then not called.
    return table ? XmlImportCommands::ImportReportXml(*table, refresh) : 0;
}

int CDataExchange::ImportSpreadsheetXml(CTable* table, const std::function<void()>& refresh)
{
    return table ? XmlImportCommands::ImportSpreadsheetXml(*table, refresh) : 0;
}

bool CDataExchange::IsLedgerFormula(const QString& formula)
{
    return XmlImportCommands::IsLedgerFormula(formula);
}

int CDataExchange::ExportReportToSet(CTable* table, const QString& indexPath, const QString& dataFileName)
{
    // As with the XML imports, 0 stands for a null table because the export takes a reference.
    return table ? ExchangeMenuCommands::ExportToSet(*table, indexPath, dataFileName) : 0;
}
