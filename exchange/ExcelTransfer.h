#pragma once
// Moves report pages to and from workbooks. The workbook lives in memory as a CWorkbookModel (in the terms of
// the spreadsheet's automation, so the line, colour, font and alignment tables apply unchanged); it is read
// from an .xlsx or .xls file when opened and written as .xlsx when a saved workbook is closed.
//
// Export: CreateWorkbook, AddWorksheet and ExportPage for each page, SaveWorkbook, CloseWorkbook. Import:
// OpenWorkbook, ChooseWorksheet, ImportWorksheets in format state (the format pass), ImportWorksheets again
// in data state (the value pass), CloseWorkbook.
#include "exchange/WorkbookModel.h"

#include <QString>

#include <functional>
#include <memory>

class CTable;

class CExcelTransfer
{
public:
    // The answers of the sheet-number dialog: mode 1 opens every sheet (the number names the sheet that gives
    // the format), mode 2 only the numbered one.
    struct SheetChoice
    {
        int mode = 1;
        int number = 1;
    };
    // Asks which sheet to read, given the sheet count; false when cancelled. The window layer installs the
    // dialog; without one every sheet is opened with the format of sheet 1.
    using SheetChooser = std::function<bool(int sheetCount, SheetChoice& choice)>;
    static void SetSheetChooser(SheetChooser chooser);

    CExcelTransfer();
    virtual ~CExcelTransfer();

    // Nothing to start: the workbook is ours. Always 1.
    int StartExcel() { return 1; }
    void QuitExcel() {}

    // A new, empty workbook that CloseWorkbook writes to `path` once it was saved.
    void CreateWorkbook(const QString& path);
    // Reads the workbook at `path` (.xlsx or .xls); false, after the message, when it cannot be read.
    [[nodiscard]] bool OpenWorkbook(const QString& path);
    // Marks the workbook to be written at its close.
    void SaveWorkbook();
    // Writes a saved workbook (false, after "文件转换错误!", when that fails) and lets it go.
    [[nodiscard]] bool CloseWorkbook();
    // False without a workbook.
    [[nodiscard]] bool AddWorksheet(const QString& name, int first);
    [[nodiscard]] bool ChooseWorksheet();
    // False without a worksheet.
    [[nodiscard]] bool ExportPage(CTable& table, quint32 page);
    [[nodiscard]] int ImportWorksheets(CTable& table);

    CWorkbookModel* Workbook() { return m_book.get(); }
    const SheetChoice& Choice() const { return m_choice; }

    // Line types of the report and the spreadsheet's borders.
    static WorkbookBorder BorderOfLineType(int lineType);
    static int LineTypeOf(int lineStyle, int weight);
    static int FontIndexOfName(const QString& name);
    static int FontSizeIndexOf(double size);
    static int FontStyleOf(bool bold, bool italic, int underline);
    static int ColourIndexOf(quint32 color);
    static int HorizontalOfAlignment(int code);
    static int VerticalOfAlignment(int code);
    static int AlignmentOfHorizontal(int value);
    static int AlignmentOfVertical(int value);
    // The number format of a numeric cell from its decimals and flags.
    static QString NumberFormatOf(int decimals, bool percent, bool thousands, bool currency, int currencyChoice);

private:
    int ImportSheetFormat(int sheetNumber);
    int ImportSheetValues(quint32 page);
    void WriteKeywordCell(CTable& table, int kind, const QString& label, bool numeric, bool labelFirst,
                          quint32 page);
    void ExportCell(CTable& table, quint32 page, int row, int col, int sheetRow, int sheetCol,
                    const struct PageLayout& layout);

    CTable* m_pTable = nullptr;
    int m_bFormatImported = 0;
    SheetChoice m_choice;
    std::unique_ptr<CWorkbookModel> m_book;
    CWorksheetModel* m_pSheet = nullptr;
    QString m_strPath;
    bool m_bSaved = false;
};
