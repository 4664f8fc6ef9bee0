#pragma once
// A button that shows one of the dialogs' bitmaps at its own size, centred: the preview of a ready-made
// format, a chart-type button. Which bitmap, and whether it is shown inverted (the chosen chart type), come
// from providers on every paint.
#include <QAbstractButton>

#include <functional>

class CBitmapButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CBitmapButton(QWidget* parent = nullptr);

    void SetBitmapProvider(std::function<int()> bitmap) { m_bitmap = std::move(bitmap); }
    void SetInvertedProvider(std::function<bool()> inverted) { m_inverted = std::move(inverted); }
    // The size of the bitmaps it shows, plus its frame.
    void SetBitmapSize(const QSize& size);

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<int()> m_bitmap;
    std::function<bool()> m_inverted;
    QSize m_size{48, 40};
};
