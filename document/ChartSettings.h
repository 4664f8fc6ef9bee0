#pragma once
// The settings record of one chart, 360 bytes, kept in the report exactly as it is stored. The record is held
// as its bytes: every field is read and written at its offset, so bytes this program does not use (the
// reserved fields, the spare rectangle, the unused bytes of texts) travel with the record unchanged.
//
// | offset | size | field |
// |---|---|---|
// | 0 | 16 | chart area: left, top, right, bottom (32-bit each, pixels from the chart's top-left corner) |
// | 16 | 16 | legend rectangle |
// | 32 | 16 | main title rectangle |
// | 48 | 16 | X-axis title rectangle |
// | 64 | 16 | Y-axis title rectangle |
// | 80 | 16 | spare rectangle (laid out and scaled with the others, never drawn) |
// | 96 | 2 | reserved |
// | 98 | 2 | first row of the data area (0-based) |
// | 100 | 2 | first column |
// | 102 | 2 | reserved |
// | 104 | 2 | last row |
// | 106 | 2 | last column |
// | 108 | 4 | page (1-based) |
// | 112 | 4 | series in rows (1: each data row is a series; 0: each data column) |
// | 116 | 2 | data group: 1-based data row or column that the single-series types draw |
// | 118 | 2 | reserved |
// | 120 | 4 | chart type 0-9 |
// | 124 | 4 | all pages (1: the first pages of the report, at most 12) |
// | 128 | 4 | page label keyword: 0 unit name, 1 unit number, 2 year, 3 quarter, 4 month, 5 day |
// | 132 | 21 | name: UTF-16 text, or "#ZAQver#" and an index into the long texts |
// | 153 | 21 | main title of older charts (same form) |
// | 174 | 21 | X-axis title of older charts |
// | 195 | 21 | Y-axis title of older charts |
// | 216 | 24 | reserved |
// | 240 | 40 | X-axis title font |
// | 280 | 40 | Y-axis title font |
// | 320 | 40 | main title font |
//
// A font (40 bytes): face name, 16 UTF-16 units zero-padded (32 bytes); height (32-bit); italic, bold,
// underline, strikeout (one byte each, 0 or 1).
//
// The 21-byte texts begin at odd offsets and are read unaligned. A text field holds ten units; the 21st byte is
// left as it was found.
#include <QByteArray>
#include <QRect>
#include <QString>

struct ChartFont
{
    static constexpr int kSize = 40;

    QString face = QStringLiteral("宋体");
    qint32 height = 10;
    bool italic = false;
    bool bold = false;
    bool underline = false;
    bool strikeout = false;

    friend bool operator==(const ChartFont&, const ChartFont&) = default;
};

enum class ChartElement
{
    None = 0,
    YTitle = 1,
    XTitle = 2,
    Title = 3,
    Legend = 4,
    ChartArea = 5,
};

class ChartSettings
{
public:
    static constexpr int kSize = 360;
    static constexpr int kTypeCount = 10;
    static constexpr int kTextUnits = 10;
    static constexpr int kLayoutRects = 6;

    enum Offset : int
    {
        kChartRect = 0,
        kLegendRect = 16,
        kTitleRect = 32,
        kXTitleRect = 48,
        kYTitleRect = 64,
        kSpareRect = 80,
        kFirstRow = 98,
        kFirstCol = 100,
        kLastRow = 104,
        kLastCol = 106,
        kPage = 108,
        kSeriesInRows = 112,
        kDataGroup = 116,
        kChartType = 120,
        kAllPages = 124,
        kPageLabelKind = 128,
        kName = 132,
        kOldTitle = 153,
        kOldXTitle = 174,
        kOldYTitle = 195,
        kReserved = 216,
        kXTitleFont = 240,
        kYTitleFont = 280,
        kTitleFont = 320,
    };

    // A record of zeros.
    ChartSettings();
    // The record held by `bytes` (its first 360 bytes; a shorter block is padded with zeros).
    static ChartSettings FromBytes(const QByteArray& bytes);
    const QByteArray& Bytes() const { return m_bytes; }

    // Rectangles are stored as left, top, right, bottom; a QRect made from them keeps those four values.
    QRect Rect(int offset) const;
    void SetRect(int offset, const QRect& rect);
    // The rectangle of an element (None gives an empty one).
    QRect ElementRect(ChartElement element) const;
    void SetElementRect(ChartElement element, const QRect& rect);

    int FirstRow() const { return Short(kFirstRow); }
    int FirstCol() const { return Short(kFirstCol); }
    int LastRow() const { return Short(kLastRow); }
    int LastCol() const { return Short(kLastCol); }
    void SetArea(int firstRow, int firstCol, int lastRow, int lastCol);

    int Page() const { return Int(kPage); }
    void SetPage(int page) { SetInt(kPage, page); }
    bool SeriesInRows() const { return Int(kSeriesInRows) == 1; }
    void SetSeriesInRows(bool rows) { SetInt(kSeriesInRows, rows ? 1 : 0); }
    int DataGroup() const { return Short(kDataGroup); }
    void SetDataGroup(int group) { SetShort(kDataGroup, group); }
    int ChartType() const { return Int(kChartType); }
    void SetChartType(int type) { SetInt(kChartType, type); }
    bool AllPages() const { return Int(kAllPages) == 1; }
    void SetAllPages(bool all) { SetInt(kAllPages, all ? 1 : 0); }
    int PageLabelKind() const { return Int(kPageLabelKind); }
    void SetPageLabelKind(int kind) { SetInt(kPageLabelKind, kind); }

    // The stored form of a text field (a name or a long-text reference), up to its first zero unit.
    QString Text(int offset) const;
    // Writes at most ten units; the rest of the ten is zero and the 21st byte is left alone.
    void SetText(int offset, const QString& text);

    ChartFont Font(int offset) const;
    void SetFont(int offset, const ChartFont& font);

    friend bool operator==(const ChartSettings&, const ChartSettings&) = default;

private:
    int Int(int offset) const;
    void SetInt(int offset, int value);
    int Short(int offset) const;
    void SetShort(int offset, int value);

    QByteArray m_bytes;
};
