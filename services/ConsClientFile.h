#pragma once
// The program's side of the consolidation client for one report file: the folders and files that belong to
// the report (the sample workbook the client delivers, the kept copy of it, the upload and download folders),
// the rebuilding of the report's format from the sample, the gate before each save of such a report (periods
// filled in, unique and unchanged; values within the sample's rules) and the exchange of page values with the
// client: one upload file per period, values read from the downloaded data files.
//
// Values travel by alias: the sample names each value ("SName") and says in which cell of which report it
// lies ("CellCoor", "balance!B12"). Reports are named by their file name without its suffix, which is also
// the name of their worksheet in the sample.
//
// A report lives below a folder "hbbb", in a unit folder "<unit name>(<unit code>)", then a task folder:
// .../hbbb/North Plant(0301)/2024/balance.rep.
#include "exchange/XmlSpreadsheetReader.h"
#include "model/XmlDoc.h"

#include <QString>

#include <optional>

class CTable;
class IConsClientDocument;
class IConsClientShell;

class CConsClientFile : public CXmlDoc
{
public:
    // The marker a document that went through this exchange carries in its file kind.
    static constexpr qint32 kConsolidationMarker = 20041014;

    explicit CConsClientFile(IConsClientShell* shell = nullptr);
    ~CConsClientFile() override;

    // --- opening and rebuilding
    // Prepares the folders, reads the sample, sets both flags and opens the report or starts a new one;
    // false only when opening the existing report failed.
    [[nodiscard]] bool OpenReport(const QString& reportPath);
    bool MustCreateReport() const { return m_bMustCreate; }
    bool IsFormatChanged() const { return m_bFormatChanged; }
    void SetMustCreateReport(bool on) { m_bMustCreate = on; }
    void SetFormatChanged(bool on) { m_bFormatChanged = on; }
    // Rebuilds the report's format from the sample, imports the downloaded pages, saves the report under
    // `reportPath` and keeps a copy of the sample. A sample that is missing or does not parse leaves the
    // format, the pages and the kept copy alone. Raises CXmlError on a downloaded value that is no number.
    [[nodiscard]] bool LoadSampleData(const QString& reportPath, IConsClientDocument* document, bool mustCreate, bool formatChanged);
    // Works on `document`, the report at `reportPath`, reading its sample when that was not read for it yet
    // (a report that carries the marker and was opened as any other report).
    void AttachDocument(IConsClientDocument* document, const QString& reportPath);

    // --- the gate of each save
    // True when the pages' periods are filled in, unique, unchanged and their values pass the sample's rules;
    // false after the message of the first failure.
    [[nodiscard]] bool ValidateReport();
    [[nodiscard]] bool CheckPeriodsUnchanged();
    bool BuildPageDateList();
    bool IsSavingReport() const { return m_bSaving; }

    // --- upload and download (values by alias, internal-trade items)
    // Writes every page into its period's upload file. Raises CXmlError on an alias that is no XML name (the
    // upload file of that page stays as it was). False when an upload file could not be written, after
    // "写入失败,请检查磁盘空间" (that file stays as it was, the other pages are still written).
    [[nodiscard]] bool WritePages(const QString& reportPath);
    [[nodiscard]] bool WritePage(const QString& reportPath, int page);
    void ImportDownloadedPages(const QString& reportPath);

    // --- paths
    static QString GetSampleRoot();
    static QString GetSampleWorkbookPath(const QString& reportPath);
    static QString GetKeptCopyPath(const QString& reportPath);
    static QString GetUploadFolder(const QString& reportPath);
    static QString GetDownloadFolder(const QString& reportPath);
    // The report path without the file's suffix (a dot in a folder name is no suffix).
    static QString StripExtension(const QString& reportPath);
    static void PrepareFolders(const QString& reportPath);
    // The report's file name without its suffix.
    static QString ReportNameOf(const QString& reportPath);
    QString GetReportName() const { return m_strReportName; }
    // "<name>(<code>)": the text before the last "(" and the text between it and the last ")"; both empty
    // for a folder name without them.
    static void SplitUnitFolder(const QString& folderName, QString& name, QString& code);
    // The period text of an upload file: "year-MM-01" with the first month of the page's period.
    static QString PeriodText(int year, int month, int quarter);
    static int QuarterOfMonth(int month);

    struct CellCoor
    {
        int row = 0;
        int col = 0;
    };
    // "<report>!<column letters><row>" of this report, else none.
    static std::optional<CellCoor> ParseCellCoor(const QString& text, const QString& reportName);
    std::optional<CellCoor> FindAliasCell(const QString& alias) const;

    const CXmlSpreadsheetReader& SampleWorkbook() const { return m_sample; }

private:
    using Element = CXmlDoc::Element;

    void ReadSample(const QString& reportPath);
    Element FindWorksheet() const;
    CTable* Table() const;
    int Keyword(int kind, int page) const;
    [[nodiscard]] bool CheckPageKeywords(int page);
    [[nodiscard]] bool CheckDuplicatePeriods();

    // The upload file.
    void WriteUploadHeader(CXmlDoc& upload, const QString& reportPath, const QString& period);
    void WriteFormatModel(CXmlDoc& upload, int page);
    void ExportTradeItems(CXmlDoc& upload, const QString& reportPath, int page);
    QString CellValueText(int row, int col, int page) const;
    // The download files.
    int FindTargetPage(int year, int month);
    void ImportSampleData(Element downloadedRoot, int page);
    void ImportTradeItems(Element downloadedRoot, int page);
    void WriteCellFromText(int row, int col, const QString& text, int page);

    IConsClientShell* m_pShell = nullptr;
    bool m_bFormatChanged = false;
    bool m_bMustCreate = false;
    CXmlSpreadsheetReader m_sample;
    bool m_bSampleRead = false; // the sample file existed and parsed
    IConsClientDocument* m_pDocument = nullptr;
    bool m_bSaving = false;
    QString m_strReportName;
};
