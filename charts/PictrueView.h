#pragma once
// The chart frame's view: a white canvas of 10000 x 10000 pixels in a scroll area with one chart window
// floating on it. It prints the current chart itself (print and print preview); every other command goes to
// the chart window.
#include "charts/PicWnd.h"
#include "document/CommandTable.h"

#include <QScrollArea>

class CGraphItem;
class ChartPrintLayout;
class CZaqsDoc;
class QPainter;
class QPrinter;

class CPictrueView : public QScrollArea, public ICommandTarget, public IChartWindowHost
{
    Q_OBJECT

public:
    static constexpr int kCanvasSide = 10000;
    static constexpr QPoint kWindowPlace{100, 120};

    explicit CPictrueView(CZaqsDoc& document, QWidget* parent = nullptr);
    // The chart frame is gone: the document's flag says so.
    ~CPictrueView() override;

    // Makes the chart window at (100, 120) with the current chart's size (200 x 200 without one).
    void OnInitialUpdate();
    CPicWnd* ChartWindow() const { return m_pChartWindow; }
    QWidget* Canvas() const { return widget(); }

    // Print (57607) and print preview (57609).
    const CCommandTable& GetCommandTable() const override { return m_commands; }
    // The current chart over as many pages of `printer` as it needs; false (after the message) for a page
    // under 1200 x 600 twips, or without a current chart.
    bool PrintChart(QPrinter& printer);
    // Page `page` (1-based) of the chart's print on a page of `pageSize` device units at `dotsPerInch`.
    static void PrintChartPage(QPainter& painter, CZaqsDoc& document, CGraphItem& chart, const ChartPrintLayout& layout,
                               int page, double dotsPerInch);

    // IChartWindowHost
    bool IsReportView() const override { return false; }
    QRect PlaceChartWindow(const QRect& wanted, bool resized) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnFilePrint();
    void OnFilePrintPreview();

    CZaqsDoc& m_document;
    CPicWnd* m_pChartWindow = nullptr;
    CCommandTable m_commands;
};
