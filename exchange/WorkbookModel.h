#pragma once
// A workbook held in memory in the terms of the spreadsheet's own automation model: sheets in order, cells with
// a number or a text, and per cell a style whose values are the spreadsheet's constants (LineStyle and Weight
// of a border, HorizontalAlignment, colours with red in the low byte, ...). The transfer of report pages reads
// and writes this model with the tables of the spreadsheet's automation; the workbook files (.xlsx, .xls) are
// read into it and written from it by their own classes.
//
// Rows and columns are 1-based.
#include <QHash>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Excel {
// Border items.
inline constexpr int kEdgeLeft = 7;
inline constexpr int kEdgeTop = 8;
inline constexpr int kEdgeBottom = 9;
inline constexpr int kEdgeRight = 10;
// LineStyle.
inline constexpr int kContinuous = 1;
inline constexpr int kDash = -4115;
inline constexpr int kDot = -4118;
inline constexpr int kDashDot = 4;
inline constexpr int kDashDotDot = 5;
inline constexpr int kSlantDashDot = 13;
inline constexpr int kDouble = -4119;
inline constexpr int kLineStyleNone = -4142;
// Weight.
inline constexpr int kHairline = 1;
inline constexpr int kThin = 2;
inline constexpr int kMedium = -4138;
inline constexpr int kThick = 4;
// Alignments.
inline constexpr int kGeneral = 1;
inline constexpr int kLeft = -4131;
inline constexpr int kCenter = -4108;
inline constexpr int kRight = -4152;
inline constexpr int kJustify = -4130;
inline constexpr int kTop = -4160;
inline constexpr int kBottom = -4107;
// Underline.
inline constexpr int kUnderlineNone = -4142;
inline constexpr int kUnderlineSingle = 2;
} // namespace Excel

struct WorkbookBorder
{
    int lineStyle = Excel::kLineStyleNone;
    int weight = Excel::kThin;
    bool operator==(const WorkbookBorder&) const = default;
};

struct WorkbookStyle
{
    QString fontName = QStringLiteral("宋体");
    double fontSize = 11;
    bool bold = false;
    bool italic = false;
    int underline = Excel::kUnderlineNone;
    quint32 fontColor = 0;                // red in the low byte
    std::optional<quint32> interiorColor; // a solid fill; none: no fill
    QString numberFormat = QStringLiteral("General");
    int horizontalAlignment = Excel::kGeneral;
    int verticalAlignment = Excel::kBottom;
    bool wrapText = false;
    // Items 7 (left) to 10 (right).
    std::array<WorkbookBorder, 4> borders;

    WorkbookBorder& Border(int item) { return borders[size_t(item - Excel::kEdgeLeft)]; }
    const WorkbookBorder& Border(int item) const { return borders[size_t(item - Excel::kEdgeLeft)]; }
    bool operator==(const WorkbookStyle&) const = default;
};

struct WorkbookCell
{
    enum Kind { Empty, Number, Text, Boolean, Error };
    Kind kind = Empty;
    double number = 0;
    QString text;
    int style = 0; // index into the workbook's styles; 0 is the default style
};

struct WorkbookArea
{
    int firstRow = 1;
    int firstCol = 1;
    int lastRow = 1;
    int lastCol = 1;
    int Rows() const { return lastRow - firstRow + 1; }
    int Columns() const { return lastCol - firstCol + 1; }
    bool Contains(int row, int col) const
    {
        return row >= firstRow && row <= lastRow && col >= firstCol && col <= lastCol;
    }
    bool operator==(const WorkbookArea&) const = default;
};

class CWorkbookModel;

class CWorksheetModel
{
public:
    explicit CWorksheetModel(CWorkbookModel& book, QString name) : m_book(book), m_name(std::move(name)) {}

    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    // The cell; an absent one reads as empty with the default style.
    const WorkbookCell& Cell(int row, int col) const;
    // The cell, made when absent.
    WorkbookCell& CellAt(int row, int col);
    const std::map<std::pair<int, int>, WorkbookCell>& Cells() const { return m_cells; }

    void SetNumber(int row, int col, double value);
    void SetText(int row, int col, const QString& text);
    // The cell's style, for changing: a copy that SetStyle stores again.
    const WorkbookStyle& StyleOf(int row, int col) const;
    void SetStyle(int row, int col, const WorkbookStyle& style);

    // Merges an area (more than one cell); an area that overlaps an earlier merge replaces it.
    void Merge(const WorkbookArea& area);
    // The merged area holding the cell, or the cell alone.
    WorkbookArea MergeArea(int row, int col) const;
    const std::vector<WorkbookArea>& Merges() const { return m_merges; }

    // ColumnWidth in characters of the standard font; RowHeight in points. Absent: the default.
    void SetColumnWidth(int col, double width) { m_columnWidths[col] = width; }
    void SetRowHeight(int row, double height) { m_rowHeights[row] = height; }
    std::optional<double> ColumnWidth(int col) const;
    std::optional<double> RowHeight(int row) const;
    const std::map<int, double>& ColumnWidths() const { return m_columnWidths; }
    const std::map<int, double>& RowHeights() const { return m_rowHeights; }

    // The smallest area that holds every cell with a value or a style and every merge; A1 for an empty sheet.
    WorkbookArea UsedRange() const;
    // A used range read from a file, taken in place of the computed one.
    void SetStoredUsedRange(const WorkbookArea& area) { m_storedUsedRange = area; }

private:
    CWorkbookModel& m_book;
    QString m_name;
    std::map<std::pair<int, int>, WorkbookCell> m_cells; // (row, col)
    std::vector<WorkbookArea> m_merges;
    std::map<int, double> m_columnWidths;
    std::map<int, double> m_rowHeights;
    std::optional<WorkbookArea> m_storedUsedRange;
};

class CWorkbookModel
{
public:
    CWorkbookModel();
    CWorkbookModel(const CWorkbookModel&) = delete;
    CWorkbookModel& operator=(const CWorkbookModel&) = delete;

    int SheetCount() const { return int(m_sheets.size()); }
    // Sheet 1 to SheetCount().
    CWorksheetModel& Sheet(int number) { return *m_sheets[size_t(number - 1)]; }
    const CWorksheetModel& Sheet(int number) const { return *m_sheets[size_t(number - 1)]; }
    // The sheet named so (exactly), or null.
    CWorksheetModel* FindSheet(const QString& name);

    // Adds a sheet in front of the active sheet (at the end when there is none) and makes it active; with
    // `first` the sheets the workbook had before go (a new workbook's default sheets).
    CWorksheetModel& AddSheet(const QString& name, bool first = false);
    // Appends a sheet after the last one without changing the active sheet (readers of files use it).
    CWorksheetModel& AppendSheet(const QString& name);
    int ActiveSheet() const { return m_activeSheet; }
    void SetActiveSheet(int number) { m_activeSheet = number; }

    // The index of a style, stored once; 0 is the default style.
    int InternStyle(const WorkbookStyle& style);
    const WorkbookStyle& Style(int index) const { return m_styles[size_t(index)]; }
    int StyleCount() const { return int(m_styles.size()); }

private:
    static QString StyleKey(const WorkbookStyle& style);

    std::vector<std::unique_ptr<CWorksheetModel>> m_sheets;
    int m_activeSheet = 0; // 0: none
    std::vector<WorkbookStyle> m_styles;
    QHash<QString, int> m_styleIndex;
};
