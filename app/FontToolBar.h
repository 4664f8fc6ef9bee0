#pragma once
// The format toolbar: the font-name box (110 pixels) and the font-size box (50 pixels) ahead of its buttons.
// Both are drop-down lists that start disabled; the frame enables them while a cell is current and stores the
// chosen index as the selection's font property.
#include "app/FlatToolBar.h"

#include <QStringList>

class QComboBox;

class CFontToolBar : public CFlatToolBar
{
    Q_OBJECT

public:
    static constexpr int kId = 59399;
    static constexpr int kNameBoxId = 122;
    static constexpr int kSizeBoxId = 123;
    static constexpr int kNameBoxWidth = 110;
    static constexpr int kSizeBoxWidth = 50;

    explicit CFontToolBar(QWidget* parent = nullptr);

    // The sizes the size box offers, in order.
    static const QStringList& FontSizes();

    QComboBox* NameBox() const { return m_pNameBox; }
    QComboBox* SizeBox() const { return m_pSizeBox; }

    // Empties the name box and fills it with the program's 16 fonts, keeping the selection (the first entry
    // when there was none).
    void RefillFontNames(const QStringList& fontNames);
    // Enables both boxes (a cell is current) and shows the current cell's font and size indexes.
    void ShowCellFont(bool enabled, int nameIndex = -1, int sizeIndex = -1);

Q_SIGNALS:
    // The user chose an entry: property 10 (font name) or 12 (font size) and the entry's index.
    void fontPropertyChosen(int property, int index);

private:
    QComboBox* m_pNameBox;
    QComboBox* m_pSizeBox;
};
