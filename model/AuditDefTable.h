#pragma once
// The area definition of one audit-office list: for each group of data in the report (an "area"), the cell
// range from which each output column is taken. Held as one element per column of each area (area 0's
// columns first), read from and written to the list's area-definition file in the configuration directory:
//
//   <ReportData>
//     <Area><Cell name="报表编号">N2</Cell> ... </Area>   a new Area at every column named "报表编号"
//   </ReportData>
//
// A format without a "报表编号" column (the budget lists) keeps every cell of every area under one Area; such
// a file reads back with as many areas as its cells fill format lines.
#include "model/AuditFlavour.h"

#include <QString>

#include <vector>

class CTable;

struct AuditDefElement
{
    QString name;  // column name, from the format
    QString type;  // "C" or "D"
    QString size;  // text length, or the decimals of a "D" column
    QString range; // A1 cell or area, a keyword word or any text; empty until set
    QString area;  // area number as decimal text
};

class CAuditDefTable
{
public:
    // The first column of every enterprise and public-institution format: it starts a new area.
    static const QString kReportNumberColumn;

    enum class LoadResult
    {
        Loaded,     // the file agreed with the format (or no list carries the name: nothing changed)
        Mismatch,   // a name differed: the message was shown, the ranges read before it kept
        Unreadable, // the file is no XML document: the message was shown, no range read
    };

    explicit CAuditDefTable(AuditFlavour flavour = AuditFlavour::Program, const QString& configDir = QString());

    // --- the format and its elements
    void SetFormat(const QString& format) { m_strFormat = format; }
    QString Format() const { return m_strFormat; }
    // Empties the elements and appends, for every area in turn, one element per line of the format.
    void ParseFormat(int areaCount);
    int GetAreaCount() const { return m_nAreaCount; }
    const std::vector<AuditDefElement>& Elements() const { return m_elements; }
    QString GetCellRange(int area, const QString& name) const;
    void SetCellRange(int area, const QString& name, const QString& range);

    // --- the area-definition file
    QString FileName() const { return m_strFileName; }
    QString ConfigPath() const { return m_strConfigPath; }
    void SetConfigPath(const QString& path) { m_strConfigPath = path; }
    // True when the list's area-definition file agrees with its format (also when no list carries the
    // name); false for a name that differs, a cell too many, or a file that is no XML document.
    bool CheckConfig(const QString& listName);
    // Fills the table from the list's area-definition file.
    LoadResult LoadConfig(const QString& listName);
    // Fills the table from the title cells that the report scanner finds in `table`, then saves the list file
    // and writes the area-definition file at `path`. False when a file could not be written.
    bool BuildFromReport(CTable* table, const QString& path, const QString& listName);
    // Writes the area-definition file at ConfigPath() from the table (through a temporary file and a
    // rename); false when it could not be written or no path is known.
    bool SaveConfig();

    CTable* Table() const { return m_pTable; }
    AuditFlavour Flavour() const { return m_flavour; }

private:
    // The list's file name, area-definition path and format taken in; false when no list has the name.
    bool TakeList(const QString& listName);
    // The areas an area file holds: its Area elements, or more when its cells fill more format lines.
    int AreasInFile(int areaElements, int cells) const;
    int FormatLineCount() const;

    AuditFlavour m_flavour;
    QString m_strConfigDir;
    std::vector<AuditDefElement> m_elements;
    QString m_strFormat;
    QString m_strFileName;
    QString m_strConfigPath;
    int m_nAreaCount = 0;
    CTable* m_pTable = nullptr;
};
