#include "dialogs/format/FontPatternPage.h"

#include "dialogs/base/CellSampleView.h"
#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SwatchCombo.h"
#include "dialogs/forms/FontPatternPageForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

CFontPatternPage::CFontPatternPage(CFontPatternPageForm& form, IMessageSeam& messages, QWidget* parent)
    : CPropertyPage(form, messages, parent)
{
    using Form = CFontPatternPageForm;
    QGroupBox* font = Ctl::Group(0, QStringLiteral("字体"));
    auto* fontLayout = new QGridLayout(font);
    fontLayout->addWidget(Ctl::Label(QStringLiteral("字体:")), 0, 0);
    fontLayout->addWidget(Ctl::Combo(Form::kFaceId), 0, 1);
    fontLayout->addWidget(Ctl::Label(QStringLiteral("字形:")), 0, 2);
    fontLayout->addWidget(Ctl::Combo(Form::kStyleId), 0, 3);
    fontLayout->addWidget(Ctl::Label(QStringLiteral("字号:")), 0, 4);
    fontLayout->addWidget(Ctl::Combo(Form::kSizeId), 0, 5);
    fontLayout->setColumnStretch(1, 2);
    fontLayout->setColumnStretch(3, 1);

    QGroupBox* colours = Ctl::Group(Form::kColorGroupId, QStringLiteral("颜色图案"));
    auto* colourLayout = new QGridLayout(colours);
    auto swatch = [](SwatchKind kind, int id) { return Ctl::Named(new CSwatchCombo(kind), id); };
    colourLayout->addWidget(Ctl::Label(QStringLiteral("前景色:")), 0, 0);
    colourLayout->addWidget(swatch(SwatchKind::CellColors, Form::kForegroundId), 0, 1);
    colourLayout->addWidget(Ctl::Label(QStringLiteral("背景色:")), 0, 2);
    colourLayout->addWidget(swatch(SwatchKind::CellColors, Form::kBackgroundId), 0, 3);
    colourLayout->addWidget(Ctl::Label(QStringLiteral("图案:")), 1, 0);
    colourLayout->addWidget(swatch(SwatchKind::Patterns, Form::kPatternId), 1, 1);
    colourLayout->addWidget(Ctl::Label(QStringLiteral("关键字颜色:"), Form::kKeywordLabelId), 1, 2);
    colourLayout->addWidget(swatch(SwatchKind::CellColors, Form::kKeywordColorId), 1, 3);

    QGroupBox* sampleGroup = Ctl::Group(0, QStringLiteral("样本"));
    auto* sampleLayout = new QVBoxLayout(sampleGroup);
    auto* sample = Ctl::Named(new CCellSampleView, Form::kSampleId);
    sample->SetProvider([this, &form] { return IsStarted() ? form.Sample(Controls()) : CellSample{}; });
    sampleLayout->addWidget(sample);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(font);
    layout->addWidget(colours);
    layout->addWidget(sampleGroup, 1);
}
