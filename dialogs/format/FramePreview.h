#pragma once
// The preview of the border page (1184): white, small marks at the corners and the middles of the sides, and
// the eight lines with the pens of their codes: the four edges, the rising and falling diagonals and the
// inner lines through the middle. An undetermined line is drawn 5 pixels wide in the button-face colour, no
// line is not drawn. The lines come from a provider on every paint.
#include <QWidget>

#include <array>
#include <functional>

class CFramePreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLineCount = 8;
    // Codes in the order left, right, top, bottom, rising, falling, inner horizontal, inner vertical.
    using Lines = std::array<int, kLineCount>;

    explicit CFramePreview(QWidget* parent = nullptr);

    void SetProvider(std::function<Lines()> provider) { m_provider = std::move(provider); }
    QSize sizeHint() const override { return QSize(180, 120); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<Lines()> m_provider;
};
