#pragma once
// The list of the eight line codes of the border page: two columns of items 20 pixels high, code k the k-th
// item (top to bottom, then the next column). Code 0 shows "无" (string 62435); the others a line drawn
// with the code's pen in black, inset 6 pixels on both sides. The focused item has a focus frame.
#include <QListWidget>

class CLineStyleList : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int kItemHeight = 20;

    explicit CLineStyleList(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
