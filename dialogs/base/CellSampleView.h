#pragma once
// The sample of cell attributes that the font page and the cell-style dialog show: a frame, the background
// colour, the pattern's hatch over it and the sample text in the foreground colour, in the sample's font,
// aligned (and wrapped) as the sample says. The form hands the sample in through a provider on every paint.
#include "dialogs/forms/CellSample.h"

#include <QWidget>

#include <functional>

class CCellSampleView : public QWidget
{
    Q_OBJECT

public:
    explicit CCellSampleView(QWidget* parent = nullptr);

    void SetProvider(std::function<CellSample()> provider) { m_provider = std::move(provider); }
    QSize sizeHint() const override { return QSize(220, 70); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<CellSample()> m_provider;
};
