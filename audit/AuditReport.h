#pragma once
// A report file as the audit library reads it: a read-only snapshot. The file (found with the report
// extension in any case) is copied into a private folder of the process (mode 0700) and opened there, so
// that the library takes no lock, is refused by no other program holding the report, and makes or deletes
// nothing beside it. An old flat report (with its ".vep") is converted inside that folder, a compound
// report of an older version is brought to the current one there. The folder goes with the object.
//
// Reading follows the library's rules: a numeric zero reads as no value, a long text is resolved.
#include "model/CellValue.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class CTable;

class CAuditReport
{
public:
    ~CAuditReport();
    CAuditReport(const CAuditReport&) = delete;
    CAuditReport& operator=(const CAuditReport&) = delete;

    // The existing report file `path` stands for: its extension (sought in the file name only) replaced by
    // the report extension, found without regard to case. Empty when there is no such file.
    static QString FindReportFile(const QString& path);
    // The snapshot of the report at `path`; null when there is none or it cannot be read.
    static std::unique_ptr<CAuditReport> Open(const QString& path);

    quint32 PageCount() const;
    // The table's displayed size (the variable area repeated).
    int RowCount() const;
    int ColumnCount() const;

    // The value of a cell of a page: empty outside the table or its pages and for a numeric zero; a long
    // text comes whole.
    CellValue ReadCell(int row, int col, quint32 page) const;
    // True when the format makes the cell a character cell.
    bool IsCharacterCell(int row, int col) const;
    // The cell as the export writes it: empty, a number with six decimals, or the text; spaces removed.
    QString CellText(int row, int col, quint32 page) const;
    // The formula text of the cell; empty when it has none.
    QString FormulaText(int row, int col) const;
    // A keyword of a page by kind (0 unit name, 1 unit number, 2 year, 3 quarter, 4 month, 5 day, 6 custom).
    CellValue Keyword(int kind, quint32 page) const;
    // The keyword as a text: numbers without decimals when whole, "" for no value.
    QString KeywordText(int kind, quint32 page) const;
    // YYYY-MM-DD from the year, month and day keywords: month 12 when below 1, the month's last day when the
    // day is below 1; empty for a year below 1 or a month above 12.
    QString PageDate(quint32 page) const;

    CTable& Table() const { return *m_pTable; }
    QString SourcePath() const { return m_strSourcePath; }

private:
    CAuditReport() = default;
    [[nodiscard]] bool Take(const QString& source);

    QString m_strSourcePath;
    std::unique_ptr<QTemporaryDir> m_pFolder;
    std::unique_ptr<CTable> m_pTable;
};
