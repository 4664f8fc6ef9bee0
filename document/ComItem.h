#pragma once
// An embedded item of a report as the document keeps it: a chart or another program's object, on one page
// (0: the format, shown on every page), with its place on the sheet and its flags. The chart and object code
// reads and writes the item's own data; the document keeps it as bytes and writes back what it read.
#include "document/ReportViewTypes.h"

#include <QByteArray>
#include <QRect>
#include <QString>

class CComItem
{
public:
    enum Kind : quint32
    {
        Chart = 1,
        OleObject = 2,
    };

    explicit CComItem(quint32 kind = Chart) : m_nKind(kind) {}
    virtual ~CComItem() = default;

    quint32 Kind() const { return m_nKind; }
    bool IsChart() const { return m_nKind == Chart; }

    // An item with nothing to show is not written.
    virtual bool IsBlank() const { return false; }

    int page = 0;
    QRect rect;
    bool opaque = true;
    bool frame = false;
    bool selected = false;
    // The picture must be made again from the data before it is drawn.
    bool needsRedraw = false;
    // Charts: the cells the chart reads (0-based), whether it draws the same area over several pages, its name.
    CellRect dataArea;
    bool allPages = false;
    QString name;
    // The item's own data as the archive holds it (a chart's settings record, another program's object).
    QByteArray data;
    // An item of a kind this program does not know: `data` holds all of its bytes, written back as they were.
    bool keptAsBytes = false;

private:
    quint32 m_nKind;
};
