#pragma once
// The grid of the pivot view: chosen cells of a report on every page from the current one to the last, one
// row a page, with the pages' keyword values. Texts and the kinds of the source values are kept in flat
// vectors (rows x columns); row 0 holds the column titles and column 0 the page labels.
//
// At most 1,000 pages and 3,000 cells in all are shown; the last page label and the last cell title get
// " ......" when more were asked for.
#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

// What the pivot reads from its report.
class IPivotSource
{
public:
    virtual ~IPivotSource() = default;
    virtual quint32 PageCount() const = 0;
    virtual quint32 CurrentPage() const = 0;
    // The keyword kinds 0-8 that have a keyword cell, in kind order.
    virtual std::vector<int> KeywordKinds() const = 0;
    // The name of the custom keyword (kinds 6 and 7).
    virtual QString CustomKeywordName() const = 0;
    // A cell as the pivot shows it (0-based): its text, and whether the source value is a number.
    struct Cell
    {
        QString text;
        bool number = false;
    };
    virtual Cell ReadCell(int row, int column, quint32 page) const = 0;
    virtual Cell ReadKeyword(int kind, quint32 page) const = 0;
};

// One area of cells (0-based, inclusive).
struct PivotArea
{
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

class CPivotModel : public QAbstractTableModel
{
public:
    static constexpr int kMaxPages = 1000;
    static constexpr int kMaxCells = 3000;

    // Fills the grid; `titles` name the data columns in turn (an A1 name where they run out).
    void Build(const IPivotSource& source, const std::vector<std::optional<PivotArea>>& areas,
               const QStringList& titles);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    QString Text(int row, int column) const;
    // Whether the source value of a grid cell is a number.
    bool IsNumber(int row, int column) const;
    int DataColumnCount() const { return m_nDataColumns; }

private:
    void Set(int row, int column, const IPivotSource::Cell& cell);

    int m_nRows = 0;
    int m_nColumns = 0;
    int m_nDataColumns = 0;
    std::vector<QString> m_texts;
    std::vector<char> m_numbers;
};
