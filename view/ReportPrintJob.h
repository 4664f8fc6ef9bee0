#pragma once
// One print job of the current table page: it paginates on the printer's printable area, then prints each
// sheet of the job (the program prints the copies itself, collated or not) through a QPainter working in
// twips (1/20 point, y down, origin at the printable area's top-left). Print, preview and PDF output all run
// it; the printed pages repeat the head and foot lines of the page setup.
#include "charts/ChartPrintLayout.h"
#include "document/IReportViewModel.h"
#include "view/CellFont.h"
#include "view/PrintPagination.h"

#include <QString>

#include <memory>
#include <optional>

class IReportViewModel;
class QPainter;
class QPrinter;

struct PrintJobOptions
{
    int copies = 1;
    bool collate = false;
    bool dataOnly = false;      // no fills, borders or table-style texts
    int fromPage = 0;           // a range of printed pages, 1-based (0: all)
    int toPage = 0;
    int item = -1;              // an embedded item printed alone, tiled over pages (its index; -1: the table)
};

class CReportPrintJob
{
public:
    CReportPrintJob(IReportViewModel& model, const PrintJobOptions& options);
    ~CReportPrintJob();

    // Paginates on `printablePoints` and records the automatic breaks in the document: false, with the
    // message in ErrorText(), when the page setup leaves no room.
    bool Prepare(const QRectF& printablePoints);
    const QString& ErrorText() const { return m_error; }
    // The messages of head or foot settings that were switched off.
    QStringList Warnings() const;
    const CPrintPagination* Pagination() const { return m_pagination.get(); }

    // The sheets of the job: the printed pages of the range, times the copies.
    int SheetCount() const;
    // The printed page (1-based) that sheet `sheet` (1-based) carries.
    int PrintedPageOfSheet(int sheet) const;

    // Draws printed page `page` with `painter` on a device of `dotsPerInch`.
    void PrintPage(QPainter& painter, int dotsPerInch, int page);

    // Prepares on `printer` and prints every sheet: false with ErrorText() when nothing could be printed.
    bool Run(QPrinter& printer);

private:
    struct Block
    {
        CellRect range;
        QPointF topLeft;  // twips
        bool body = true; // the body skips head and foot lines
    };
    QPointF PrintBlock(QPainter& painter, const Block& block);
    void PrintCell(QPainter& painter, int row, int col, const QRectF& rect);
    QRectF CombinedRect(const CellRect& combined, const Block& block, const QPointF& cellTopLeft, int row,
                        int col) const;
    int RowTwips(int row) const;
    int ColumnTwips(int col) const;
    bool SkipsRow(const Block& block, int row) const;
    bool SkipsColumn(const Block& block, int col) const;
    int PrintedPageCount() const;
    int FirstPrintedPage() const;
    // The pages of the job before range and copies: the table's printed pages, or the item's tiles.
    int JobPageCount() const;
    // The tiles of the item printed alone, on the page area.
    void PrepareItemTiles();
    void PrintItemTile(QPainter& painter, int page);

    IReportViewModel& m_model;
    PrintJobOptions m_options;
    QRectF m_printable;
    std::unique_ptr<CPrintPagination> m_pagination;
    std::optional<EmbeddedItemPlacement> m_item;
    std::optional<ChartPrintLayout> m_itemTiles;
    QString m_error;
    CCellFontCache m_fonts;
};
