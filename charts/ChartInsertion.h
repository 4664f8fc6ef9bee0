#pragma once
// A new chart from the selected cells: the area is checked, the area-chart dialog asked, the record built, and
// the chart item made in a frame centred in the visible part of the sheet.
#include "document/ChartSettings.h"

#include <QRect>
#include <QSize>
#include <optional>

class CZaqsDoc;
class CGraphItem;
class IAppDialogs;

class ChartInsertion
{
public:
    static constexpr QSize kFrameSize{300, 200};

    // The record of a chart over the document's selected cells, after the dialog; none when the area is
    // refused (with its message) or the dialog cancelled. Confirming raises the document's chart counter and
    // makes the dialog's titles the report's.
    static std::optional<ChartSettings> PrepareAreaChart(CZaqsDoc& document, IAppDialogs& dialogs);
    // The chart's frame in the visible sheet area (view pixels): 300 x 200, cut to the area less 2 where it is
    // smaller, centred in it.
    static QRect ChartFrame(const QRect& visibleArea);
    // Makes the chart item on the current page with `settings` laid out for `frame` (sheet pixels); none in
    // format state (refused with its message).
    static CGraphItem* InsertChart(CZaqsDoc& document, ChartSettings settings, const QRect& frame);
};
