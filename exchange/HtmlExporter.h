#pragma once
// Writes table pages of a report as HTML pages, one file a page, each page one centred table with its combined
// cells, borders, alignments, fonts and formatted numbers. Pages are UTF-8 (declared as such), every text is
// escaped, and each file is written through a temporary file and a rename.
#include <QString>

#include <functional>
#include <memory>

class CTable;

class CHtmlExporter
{
public:
    // The overwrite question for an existing page file: true for "是"; `applyToAll` is the box "以后同样情况
    // 默认采用这次的选择". The window layer installs the notice dialog; without one the message host is asked
    // (unattended: no).
    using OverwriteAsker = std::function<bool(const QString& text, bool& applyToAll)>;
    static void SetOverwriteAsker(OverwriteAsker asker);

    CHtmlExporter();
    virtual ~CHtmlExporter();

    // The report (".rep" added when missing) and the page to write, 0 for all. 1, or 0 after the message.
    [[nodiscard]] int SetSourceReport(const QString& reportPath, int page);
    // The file of a single-page export (".htm" added when missing). 1, or 0.
    [[nodiscard]] int SetTargetPath(const QString& path);
    // Writes the page, or every page into the folder "html" beside the report. 1, or 0 without a source or
    // after "创建文件 %s 失败!" for a page file that cannot be written.
    [[nodiscard]] int ExportReportToHtml();

    // The text of a numeric cell as the page shows it.
    static QString NumberText(double value, int decimals, bool thousands, bool currency, bool percent,
                              int currencyChoice, int percentVersion);

private:
    [[nodiscard]] bool WritePageFile(const QString& path, int page);
    QString PageText(const QString& fileName, int page);
    QString TableText(int page);

    int m_nOverwrite = 1;
    int m_bApplyToAll = 0;
    int m_nPage = 0;
    int m_nPageCount = 1;
    QString m_strTargetPath;
    int m_bSourceReady = 0;
    std::unique_ptr<CTable> m_pOwnedTable;
    CTable* m_pTable = nullptr;
    QString m_strReportPath;
};
