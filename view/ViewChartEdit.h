#pragma once
// A report view's charts: a new chart from the selected cells (Ctrl+F2), a chart edited in place by the view's
// own chart window laid exactly over it (the chart menu and toolbar in place of the report's), or in the chart
// frame when it does not fit in the view, and the object commands on the selected item: its properties, its
// look, its place in the drawing order and its print
// alone.
#include "charts/PicWnd.h"
#include "document/CommandIds.h"
#include "document/CommandTable.h"

#include <QRect>

#include <functional>
#include <optional>

class CGraphItem;
class QMimeData;
class CZaqsDoc;
class CZaqsView;
class IMainFrameHost;

class CViewChartEdit : public IChartWindowHost
{
public:
    static constexpr int kInsertChart = 32850;
    static constexpr int kProperties = 57860;
    static constexpr int kAppearance = 33259;
    static constexpr int kBringToFront = 33241;
    static constexpr int kSendToBack = 33243;
    static constexpr int kObjectPreview = CommandId::ObjectPrintPreview;
    static constexpr int kObjectPrint = CommandId::ObjectPrint;
    static constexpr int kClear = CommandId::EditClear;
    static constexpr int kCopy = CommandId::EditCopy;
    static constexpr int kCut = CommandId::EditCut;
    static constexpr int kPaste = CommandId::EditPaste;
    // The chart window lies 5 pixels beyond the item when the view repaints around it.
    static constexpr int kRepaintMargin = 5;

    CViewChartEdit(CZaqsView& view, CZaqsDoc& document);
    ~CViewChartEdit() override;

    void InstallCommands(CCommandTable& commands);
    CPicWnd& ChartWindow() const { return *m_pChartWindow; }
    bool IsEditing() const { return m_bEditing; }

    // Ctrl+F2: the area dialog, then the chart in a frame centred in the visible sheet, edited at once.
    void InsertChartFromArea();
    // Edits chart item `index`: in place when it fits in the visible sheet, else in the chart frame.
    void EnterChartEdit(int index);
    // Chart item `index` has a new size: its layout is scaled from the size it was made for to the new one.
    void ChartResized(int index);
    // A double-click on item `index`: a chart is edited unless a view of the report edits one already.
    void OpenChartItem(int index);
    // Ends editing in place: the item takes the window's place and size, its picture is drawn again.
    void LeaveChartEdit();
    bool HasSelectedChart() const;
    // Whether the selected chart may be deleted: not while it is edited here or in the chart frame.
    bool CanClearSelectedChart() const;
    // The selected chart onto the clipboard.
    void CopySelectedChart();
    // Copies the selected chart and deletes it.
    void CutSelectedChart();
    // A new chart from the block of `data`, selected: at the selected cells' top-left corner without a selected
    // item, else where the chart paste puts it. False when the data hold no chart or it is refused.
    bool PasteChart(const QMimeData& data);
    // The selected chart as our block, a picture for other programs and its descriptor (size and the mouse's
    // offset in it, sheet pixels); none without a selected chart.
    QMimeData* SelectedChartData(QPoint offset) const;
    // A chart dropped at `position` (sheet pixels): a new chart there, selected; false when it is refused.
    bool DropChart(const QMimeData& data, QPoint position);
    // Drags the selected chart out with the mouse `offset` in it; a chart moved elsewhere leaves this report.
    // `dropped` says whether the drop came back to this view.
    void DragSelectedChart(QPoint offset, const std::function<bool()>& droppedHere);
    // The visible part of the sheet: the client area less the headers, cut to the report table (client
    // pixels).
    QRect VisibleSheetArea() const;

    // IChartWindowHost
    bool IsReportView() const override { return true; }
    QRect PlaceChartWindow(const QRect& wanted, bool resized) const override;
    void ChartWindowMoved(const QRect& before, const QRect& after) override;
    void RefreshOtherViews() override;
    double ChartScale() const override;

private:
    CGraphItem* Chart(int index) const;
    int SelectedItem() const;
    // Whether the selected item may be changed (an item of the format not while a data page shows).
    bool SelectedItemEditable() const;
    void ShowChartEditUi(bool chart);
    void EditProperties();
    void EditAppearance();
    void Reorder(bool toFront);
    void PrintSelectedItem(bool preview);
    // Clear: on the selected chart here, otherwise the report's own (the cells').
    void AddEditCommand(CCommandTable& commands, int id, void (CViewChartEdit::*onChart)(),
                        bool (CViewChartEdit::*chartEnabled)() const);
    bool RunReportCommand(int id) const;
    void ClearSelectedChart();
    // A new chart from the block of `data` at `at` (sheet pixels; else where the paste rules put it), selected.
    bool PasteChartAt(const QMimeData& data, std::optional<QPoint> at);

    CZaqsView& m_view;
    CZaqsDoc& m_document;
    CPicWnd* m_pChartWindow = nullptr;
    bool m_bEditing = false;
    int m_nEditedItem = -1;
};
