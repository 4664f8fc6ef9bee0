#pragma once
// A chart on a page of a report: its settings record, the size its layout was made for and the size it last
// had on a screen or printer. Stored as the 360 bytes of the record, then the common item part.
#include "document/ChartSettings.h"
#include "document/ComItem.h"

class CTable;

class CGraphItem : public CComItem
{
public:
    static constexpr int kMaxExtent = 1500;
    static constexpr int kStoredSize = ChartSettings::kSize + CComItem::kStoredSize;
    static constexpr int kInlineNameLength = 9;
    static constexpr int kMaxNameLength = 255;

    CGraphItem() : CComItem(Chart) {}

    // Each dimension is kept at most 1500 sheet pixels.
    void SetExtent(const QSize& size) override;

    QByteArray Store() const override;
    [[nodiscard]] bool Load(const QByteArray& bytes) override;

    // The chart's name as the user sees it (a long-text reference resolved).
    static QString ResolveText(const ChartSettings& settings, int offset, const CTable& table);
    // Writes a chart name: cut to 255 characters; nine or fewer inline, a longer one as a long-text reference.
    // A reference that does not fit the field leaves the name cut to nine characters inline.
    static void WriteName(ChartSettings& settings, const QString& name, CTable& table);

    ChartSettings settings;
    // The item size, in sheet pixels, that the rectangles of the settings are laid out for.
    QSize layoutSize{0, 0};
    // The size (HIMETRIC) the chart had when it was last drawn on a screen or printer.
    QSize naturalSize{0, 0};
    // The cached picture of the chart (a recorded drawing made by the chart subsystem); not stored.
    QByteArray picture;

    // Keeps the extent in step with the natural size: the first natural size gives the extent at 100 pixels
    // an inch, a later one scales it (not while `editing`). True when the base extent changed.
    [[nodiscard]] bool UpdateExtent(bool editing);
};
