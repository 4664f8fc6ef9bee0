#pragma once
// What a report view does while an item is dragged over it: where the dragged item's outline goes, which drop
// effect the keys ask for, when the view scrolls, and where the item lands. The view converts between its own
// pixels and the sheet's; this class decides.
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class CItemDropTarget
{
public:
    enum class Effect
    {
        None,
        Copy,
        Move,
    };
    // One scroll step of the view: -1, 0 or 1 lines across and down.
    struct Scroll
    {
        int columns = 0;
        int rows = 0;
        friend bool operator==(const Scroll&, const Scroll&) = default;
    };
    struct Over
    {
        Effect effect = Effect::None;
        bool redraw = false;          // the last outline is erased, and the new one drawn when there is one
        std::optional<QRect> outline; // view pixels
        Scroll scroll;
    };
    struct View
    {
        std::function<QPoint(QPoint)> toSheet; // view pixels to sheet pixels
        std::function<QPoint(QPoint)> toView;  // and back
        QSize sheet;                            // the sheet's size, sheet pixels
        QSize client;                           // the view's client area
        int rowHeaderWidth = 0;
        int columnHeaderHeight = 0;
    };
    // Near an edge of the client area, or over the headers, the view scrolls at most every 100 ms.
    static constexpr int kScrollMargin = 20;
    static constexpr qint64 kScrollIntervalMs = 100;

    explicit CItemDropTarget(View view) : m_view(std::move(view)) {}

    // A drag comes in: the object descriptor gives the dragged item's size and the mouse's offset in it (sheet
    // pixels: width, height, x, y as 32-bit little-endian); without one both are zero.
    void Enter(const QByteArray& descriptor);
    // The mouse at `point` (view pixels), Ctrl held or not, at `nowMs`.
    Over DragOver(QPoint point, bool control, qint64 nowMs);
    // The drag went away or was dropped: the outline is no longer drawn.
    void Leave() { m_lastOutline.reset(); m_lastPosition.reset(); }
    bool OutlineShown() const { return m_lastOutline.has_value(); }
    const std::optional<QRect>& LastOutline() const { return m_lastOutline; }
    // Where the item dropped at `point` lands: its top-left in sheet pixels, kept inside the sheet.
    QPoint DropPosition(QPoint point) const;
    QSize DragSize() const { return m_size; }

private:
    QPoint Clamped(QPoint sheetPosition) const;
    Scroll ScrollAt(QPoint point) const;

    View m_view;
    QSize m_size;
    QPoint m_offset;
    std::optional<QPoint> m_lastPosition;
    std::optional<QRect> m_lastOutline;
    qint64 m_lastScrollMs = -kScrollIntervalMs;
};
