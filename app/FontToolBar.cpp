#include "app/FontToolBar.h"

#include "model/AreaPropertyOp.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

constexpr int kDropDownHeight = 200;

QComboBox* MakeBox(int controlId, int width, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("ctl%1").arg(controlId));
    box->setEditable(false);
    box->setFixedWidth(width);
    box->setMaxVisibleItems(kDropDownHeight / qMax(1, box->fontMetrics().height() + 4));
    box->setEnabled(false);
    return box;
}

} // namespace

CFontToolBar::CFontToolBar(QWidget* parent)
    : CFlatToolBar(kId, QStringLiteral("格式工具条"), parent)
    , m_pNameBox(MakeBox(kNameBoxId, kNameBoxWidth, this))
    , m_pSizeBox(MakeBox(kSizeBoxId, kSizeBoxWidth, this))
{
    m_pSizeBox->addItems(FontSizes());
    addWidget(m_pNameBox);
    addWidget(m_pSizeBox);
    connect(m_pNameBox, &QComboBox::activated, this,
            [this](int index) { Q_EMIT fontPropertyChosen(int(AreaProperty::kFontFace), index); });
    connect(m_pSizeBox, &QComboBox::activated, this,
            [this](int index) { Q_EMIT fontPropertyChosen(int(AreaProperty::kFontSize), index); });
}

const QStringList& CFontToolBar::FontSizes()
{
    static const QStringList sizes =
        QStringLiteral("9 10 11 12 14 16 18 20 22 24 26 28 36 48 72 120").split(u' ');
    return sizes;
}

void CFontToolBar::RefillFontNames(const QStringList& fontNames)
{
    const QSignalBlocker blocker(m_pNameBox);
    const int previous = m_pNameBox->currentIndex();
    m_pNameBox->clear();
    m_pNameBox->addItems(fontNames);
    m_pNameBox->setCurrentIndex(previous >= 0 && previous < m_pNameBox->count() ? previous : 0);
}

void CFontToolBar::ShowCellFont(bool enabled, int nameIndex, int sizeIndex)
{
    m_pNameBox->setEnabled(enabled);
    m_pSizeBox->setEnabled(enabled);
    if (!enabled)
        return;
    const QSignalBlocker nameBlocker(m_pNameBox);
    const QSignalBlocker sizeBlocker(m_pSizeBox);
    if (nameIndex >= 0 && nameIndex < m_pNameBox->count())
        m_pNameBox->setCurrentIndex(nameIndex);
    if (sizeIndex >= 0 && sizeIndex < m_pSizeBox->count())
        m_pSizeBox->setCurrentIndex(sizeIndex);
}
