#pragma once
// Builds flat reports of an older version, byte by byte from the report layout: the plain file
// holds what "ZAQ~REP" holds (header, format area, page slots) with every text in code page 936,
// and the ".vep" side file what "ZAQ~VEP" holds.
#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

struct OldReportCell
{
    int type = 0;            // 0 empty, 1 numeric, 2 character, 3 table style
    QString tableStyleText;  // type 3
    QString formula;         // a formula record of this cell alone
};

struct OldReportPage
{
    QString unitName;
    QString unitNumber;
    qint16 year = 0;
    qint16 month = 0;
    std::map<std::pair<int, int>, double> numbers;  // (stored row, column), 1-based
    std::map<std::pair<int, int>, QString> texts;
    int usedVarLines = 1;                            // with a variable area
    std::map<std::pair<int, int>, QString> varTexts; // (line 1.., column) of the variable area
};

struct OldReportDefinition
{
    QByteArray version = "ZAQ8.00";
    int rows = 4;
    int columns = 4;
    std::map<int, int> textWidths;                    // column -> stored width (above 32: bytes)
    std::map<std::pair<int, int>, OldReportCell> cells;
    std::map<int, std::pair<int, int>> keywordCells;  // keyword kind 0-6 -> (row, column)
    QString customKeywordName;
    int varAreaRow = 0;                               // a row variable area at this row; 0 none
    int varAreaCapacity = 0;
    QString auditFormulas;
    std::optional<QString> oldSlotPassword[2];        // header slots in the older scheme
    std::vector<OldReportPage> pages;
};

// The bytes of the flat report.
QByteArray BuildOldReport(const OldReportDefinition& definition);
// The ".vep" side file: the directory and line blocks of the variable area (a zero count
// without one).
QByteArray BuildOldVep(const OldReportDefinition& definition);
// Writes both files (the ".vep" beside `path` when `withVep`).
void WriteFlatReport(const QString& path, const OldReportDefinition& definition, bool withVep);
