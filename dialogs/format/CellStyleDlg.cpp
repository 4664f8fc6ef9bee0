/*
 * Builds the cell-style dialog: font and colour groups side by side, two alignment groups, a wrap
 * box and a sample view. Controls are tied to CCellStyleForm by id, while the sample view pulls
 * its content from the form through a callback. StartForm is called once the whole tree is in
 * place.
 */
#include "dialogs/format/CellStyleDlg.h"

#include "dialogs/base/CellSampleView.h"
#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SwatchCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes a titled row of radio buttons with consecutive ids from firstId, one per text. The group
// box becomes their parent, and Qt makes radio buttons exclusive per parent, so the horizontal and
// vertical choices do not clear each other.
QGroupBox* AlignGroup(const QString& title, int firstId, const QStringList& texts)
{
    QGroupBox* group = Ctl::Group(0, title);
    auto* row = new QHBoxLayout(group);
    // With three texts the ids are firstId, firstId + 1 and firstId + 2; the form's id constants
    // must follow that order.
    for (int position = 0; position < texts.size(); ++position)
        row->addWidget(Ctl::Radio(firstId + position, texts[position]));
    return group;
}

} // namespace

CCellStyleDlg::CCellStyleDlg(CellStyleFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    using Form = CCellStyleForm;
    setWindowTitle(QStringLiteral("单元风格"));
    QGroupBox* font = Ctl::Group(0, QStringLiteral("字体"));
    auto* fontGrid = new QGridLayout(font);
    fontGrid->addWidget(Ctl::Label(QStringLiteral("字体:")), 0, 0);
    fontGrid->addWidget(Ctl::Combo(Form::kFaceId), 0, 1);
    fontGrid->addWidget(Ctl::Label(QStringLiteral("字形:")), 1, 0);
    fontGrid->addWidget(Ctl::Combo(Form::kStyleId), 1, 1);
    fontGrid->addWidget(Ctl::Label(QStringLiteral("字号:")), 2, 0);
    fontGrid->addWidget(Ctl::Combo(Form::kSizeId), 2, 1);
    fontGrid->setColumnStretch(1, 1);

    QGroupBox* colours = Ctl::Group(0, QStringLiteral("颜色图案"));
    auto* colourGrid = new QGridLayout(colours);
    colourGrid->addWidget(Ctl::Label(QStringLiteral("前景色:")), 0, 0);
    // Both colour combos use the same swatch kind and differ only in id.
    colourGrid->addWidget(Ctl::Named(new CSwatchCombo(SwatchKind::CellColorsInvertedFrame), Form::kForegroundId), 0, 1);
    colourGrid->addWidget(Ctl::Label(QStringLiteral("背景色:")), 1, 0);
    colourGrid->addWidget(Ctl::Named(new CSwatchCombo(SwatchKind::CellColorsInvertedFrame), Form::kBackgroundId), 1, 1);
    colourGrid->addWidget(Ctl::Label(QStringLiteral("图案:")), 2, 0);
    colourGrid->addWidget(Ctl::Named(new CSwatchCombo(SwatchKind::Patterns), Form::kPatternId), 2, 1);
    colourGrid->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    // Equal stretch factors share extra width evenly between the two groups.
    top->addWidget(font, 1);
    top->addWidget(colours, 1);

    auto* alignment = new QHBoxLayout;
    alignment->addWidget(AlignGroup(QStringLiteral("水平对齐"), Form::kLeftId,
                                    {QStringLiteral("居左"), QStringLiteral("居中"), QStringLiteral("居右")}));
    alignment->addWidget(AlignGroup(QStringLiteral("垂直对齐"), Form::kTopId,
                                    {QStringLiteral("居上"), QStringLiteral("居中"), QStringLiteral("居下")}));

    QGroupBox* sampleGroup = Ctl::Group(0, QStringLiteral("样本"));
    auto* sampleLayout = new QVBoxLayout(sampleGroup);
    auto* sample = Ctl::Named(new CCellSampleView, Form::kSampleId);
    // The lambda captures the dialog and asks m_form anew on each call, so the view gets the
    // form's current state instead of a copy taken here. It must not be called after m_form is
    // destroyed.
    sample->SetProvider([this] { return m_form.Sample(); });
    sampleLayout->addWidget(sample);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(alignment);
    layout->addWidget(Ctl::Check(Form::kWrapId, QStringLiteral("文字在单元内折行显示")));
    // The sample group alone has a stretch factor, so it takes the extra height when the dialog
    // grows.
    layout->addWidget(sampleGroup, 1);
    layout->addLayout(OkCancelRow());
    StartForm();
}
