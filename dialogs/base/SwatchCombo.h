#pragma once
// The owner-drawn combo boxes of cell attributes: the sixteen cell colours, the sixteen grid colours, the four
// fill patterns or the eight line codes. Item k stands for value k; the closed box and the list draw their
// items with the attribute painter, and -1 (no current item) shows an empty box.
#include <QComboBox>
#include <QStyledItemDelegate>

enum class SwatchKind
{
    CellColors,              // white cell, colour inset, black frame when selected
    CellColorsInvertedFrame, // the same with a frame in the inverted colour
    GridColors,
    Patterns,
    LineCodes,
};

class CSwatchDelegate : public QStyledItemDelegate
{
public:
    CSwatchDelegate(SwatchKind kind, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Draws item `value` into `rect`.
    static void DrawItem(SwatchKind kind, QPainter& painter, const QRect& rect, int value, bool selected);

private:
    SwatchKind m_kind;
};

class CSwatchCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit CSwatchCombo(SwatchKind kind, QWidget* parent = nullptr);

    SwatchKind Kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SwatchKind m_kind;
};
