/*
 * Lets a test see which calls a view received and in which order. Commands append to `calls`,
 * while plain questions are answered from the public fields and leave no line; Paginate does both.
 * SetZoomFactor and LeaveChartEdit also update the fields, so what a test reads later agrees with
 * them.
 */
#pragma once
// A report view that records every call as one line ("ResetScrollRanges", "MoveToCell 2 3 -1 -1") and answers
// the geometry questions from fixed sizes.
#include "document/IReportView.h"

#include <QString>
#include <QStringList>

class CFakeReportView : public IReportView
{
public:
    QStringList calls;
    int rowHeight = 21;
    int columnWidth = 101;
    int rowHeaderWidth = 42;
    int columnHeaderHeight = 21;
    int pages = 1;
    bool editingChart = false;
    ReportViewState viewState;

    void OnUpdate(IReportView* sender, int hint, const void*) override
    {
        // Hint 3 gives "OnUpdate 3 sender", or "OnUpdate 3" when the sender is null. The hint
        // object is not recorded.
        calls << QStringLiteral("OnUpdate %1%2").arg(hint).arg(sender ? QStringLiteral(" sender") : QString());
    }
    void ResetScrollRanges() override { calls << QStringLiteral("ResetScrollRanges"); }
    void UpdateEditBar(bool show) override { calls << QStringLiteral("UpdateEditBar %1").arg(int(show)); }
    void UpdateNameBox(bool show) override { calls << QStringLiteral("UpdateNameBox %1").arg(int(show)); }
    void MoveToCell(int row, int col, int lastRow, int lastCol) override
    {
        calls << QStringLiteral("MoveToCell %1 %2 %3 %4").arg(row).arg(col).arg(lastRow).arg(lastCol);
    }
    int Paginate() override
    {
        calls << QStringLiteral("Paginate");
        return pages;
    }
    void SetZoomFactor(const ReportViewState& state) override
    {
        // Keeps the whole state, though the line shows only the zoom.
        viewState = state;
        calls << QStringLiteral("SetZoomFactor %1").arg(double(state.zoom));
    }
    // All rows are equally high, so from row 2 to row 5 is 3 * 21 = 63 with the default height.
    // The result is negative when `to` lies before `from`.
    int FirstRowOffset(int from, int to) const override { return (to - from) * rowHeight; }
    int FirstColumnOffset(int from, int to) const override { return (to - from) * columnWidth; }
    int RowHeaderWidth() const override { return rowHeaderWidth; }
    int ColumnHeaderHeight() const override { return columnHeaderHeight; }
    void OnInitialUpdate() override { calls << QStringLiteral("OnInitialUpdate"); }
    void GiveFocus() override { calls << QStringLiteral("GiveFocus"); }
    void ClampItemRects() override { calls << QStringLiteral("ClampItemRects"); }
    bool IsEditingChart() const override { return editingChart; }
    void LeaveChartEdit() override
    {
        editingChart = false;
        calls << QStringLiteral("LeaveChartEdit");
    }

    // How often `call` (the text up to the first blank) was made.
    int Count(const QString& call) const
    {
        int count = 0;
        for (const QString& line : calls) {
            // The blank keeps names with a common start apart: "MoveTo" does not count "MoveToCell
            // 2 3 -1 -1". Arguments may be given too: "OnUpdate 3" counts "OnUpdate 3 sender" but
            // not "OnUpdate 30".
            if (line == call || line.startsWith(call + u' '))
                ++count;
        }
        return count;
    }
};
