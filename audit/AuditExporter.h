#pragma once
// The export of one audit-office list, made afresh for each call: reads the list, its area definition and its
// report (a snapshot), and writes
//   - the text export: the list's text file in the import folder (UTF-16LE with its mark, one line per row
//     of data, fields separated by tabs) and the list's column description appended to "GSSM.TXT";
//   - the XML export: the report's report sets and item data appended to "报表.xml".
// Every file is replaced through a temporary file and a rename, and "GSSM.TXT" and "报表.xml" are changed
// under their lock, so a failure leaves the old file. A failure gives false and the message.
#include "audit/AuditReport.h"
#include "model/AuditDefTable.h"

#include <QString>

#include <memory>

class CXmlDoc;

struct AuditExportPaths
{
    QString configDir;  // empty: the program's configuration directory
    QString importPath; // the folder the exports go to; empty or relative: not set
};

class CAuditExporter
{
public:
    static const QString kDescriptionFile; // "GSSM.TXT"
    static const QString kXmlFile;         // "报表.xml"

    explicit CAuditExporter(AuditExportPaths paths);

    [[nodiscard]] bool ExportText(const QString& listName, const QString& periodStart, const QString& periodEnd, QString& message);
    [[nodiscard]] bool ExportXml(const QString& listName, const QString& periodStart, const QString& periodEnd, QString& message);

    // True when the page date is set and lies within the period (texts compared as they stand); otherwise
    // the message names the report, the keyword date and the period.
    static bool CheckPeriod(const CAuditReport& report, quint32 page, const QString& start, const QString& end,
                            const QString& reportPath, QString& message);
    // The text of a range on a page: a cell's text, or the range itself; then the keyword words ("单位名称",
    // "单位编号", "年", "月", "日", "季", "自定义关键字") replaced by the page's keywords in one pass, so that
    // an inserted value is never replaced in again. `character` tells whether it came from a character cell.
    static QString FixedText(const CAuditReport& report, const QString& range, quint32 page, bool* character = nullptr);
    static QString ReplaceKeywordWords(const CAuditReport& report, const QString& text, quint32 page);

private:
    struct Prepared;
    [[nodiscard]] bool Prepare(const QString& listName, Prepared& prepared, QString& message) const;
    [[nodiscard]] bool AppendDescription(const QString& listName, const QString& fileName, const QString& format, QString& message) const;
    [[nodiscard]] bool AddBudgetRows(CXmlDoc& document, const Prepared& prepared, quint32 page, const QString& tag, int& added) const;
    [[nodiscard]] bool AddReportSet(CXmlDoc& document, const Prepared& prepared, quint32 page, const QString& reportNumber) const;
    [[nodiscard]] bool AddItemData(CXmlDoc& document, const Prepared& prepared, quint32 page, const QString& reportNumber, int& added) const;

    AuditExportPaths m_paths;
};
