#pragma once
// Charts on the clipboard: the "Graph ZAQ Data" block (offered as "application/x-zaq-graph") is the chart item's
// stored form, its settings record and the common item part. A block from the clipboard is outside input: it is
// read only when it is a whole chart, and a failed paste leaves the report as it was.
#include <QByteArray>
#include <QPoint>
#include <optional>

class CZaqsDoc;
class CGraphItem;

class CChartClipboard
{
public:
    static constexpr const char* kGraphMime = "application/x-zaq-graph";

    // The block of a chart; the report is not changed (its modified flag stays as it was).
    static QByteArray CopyChart(const CGraphItem& chart);
    // A new chart from a block, named "GRAPH_" and the chart counter (which grows), on the current page, at
    // `at` (sheet pixels) when given. None in format state (refused with 62722) or for a block that is not a
    // whole chart ("粘贴操作失败！", the item list unchanged).
    static CGraphItem* PasteChart(CZaqsDoc& document, const QByteArray& block, std::optional<QPoint> at);
};
