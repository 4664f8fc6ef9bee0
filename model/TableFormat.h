#pragma once
// The format of one report table as a value: the header image, the row, column and cell records, the
// blocks stored after them (charts, diagonal lines, table-style texts, cell formulas, text blocks) and the
// keyword cells. A copy is a snapshot of the whole format that a table file takes back whole.
//
// What belongs to the file around the format stays in CTableFile: its streams, its page count and where
// its pages lie, and the caches derived from the format. The header image therefore always holds 0 in the
// page-count and page-data-start fields; the file puts its own values there when it writes the header.
#include "model/CellRange.h"
#include "model/CellRecord.h"
#include "model/KeyedRecordMap.h"
#include "model/LittleEndian.h"
#include "model/ReportFileLayout.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

struct RowRecord
{
    qint32 height = 0;
    qint8 edgeLine = 0;
    qint32 dataOffset = 0;
    qint32 dataSize = 0;

    bool operator==(const RowRecord&) const = default;
};

struct ColumnRecord
{
    qint32 width = 0;
    quint8 textWidth = ReportLayout::ColumnFields::kDefaultTextWidth;
    qint8 edgeLine = 0;
    qint32 varDataSize = 0;

    bool operator==(const ColumnRecord&) const = default;
};

struct DiagonalLine
{
    CellRange area;
    qint32 style = 0;
    qint32 direction = 0;

    bool operator==(const DiagonalLine&) const = default;
};

struct CellFormulaRecord
{
    CellRange area;
    qint32 flags = 0;
    QString text; // at most 6000 units

    bool operator==(const CellFormulaRecord&) const = default;
};

struct CTableFormat
{
    using TableStyleText = std::array<char16_t, ReportLayout::TableStyleFields::kStoredSize / 2>;
    using CellRow = std::vector<CellRecord>;
    using KeywordLines = std::array<qint16, ReportLayout::KeywordKind::kCount>;

    template <typename T>
    T HeaderValue(int offset) const
    {
        return LittleEndian::Get<T>(header.data(), offset);
    }
    template <typename T>
    void SetHeaderValue(int offset, T value)
    {
        LittleEndian::Put<T>(header.data(), offset, value);
    }

    // Equal formats are written as the same bytes.
    bool operator==(const CTableFormat&) const = default;

    std::array<char, ReportLayout::Header::kSize> header{};
    // Keyword kinds 0-8 (7 kept at 6): offset, row and column; row and column 0 when not placed.
    KeywordLines keywordOffset{};
    KeywordLines keywordRow{};
    KeywordLines keywordCol{};
    qint32 customKeywordNumeric = 1;
    std::vector<CellRow> cellRows; // R + 1 rows of C + 1 cells; slot 0 of each is no cell
    std::vector<RowRecord> rowRecords;
    std::vector<ColumnRecord> columnRecords;
    std::vector<QByteArray> charts;
    std::vector<DiagonalLine> diagonalLines;
    CKeyedRecordMap<TableStyleText> tableStyleTexts;
    CKeyedRecordMap<CellFormulaRecord> formulas;
    std::array<QString, 3> textBlocks;
};
