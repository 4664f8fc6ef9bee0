/*
 * Builds the line-drawing dialog: six radio buttons for the kind of line, a swatch combo for its
 * style, and the OK/Cancel row. The controls carry ids from CAreaLineForm, and StartForm comes
 * last, when they all exist.
 */
#include "dialogs/format/AreaLineDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SwatchCombo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// The base gets a reference to m_form before that member is constructed, so the base constructor
// may keep the reference but must not use the form.
CAreaLineDlg::CAreaLineDlg(AreaLineFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("区域画线"));
    QGroupBox* kinds = Ctl::Group(0, QStringLiteral("画线类型"));
    auto* grid = new QGridLayout(kinds);
    const QString texts[] = {QStringLiteral("网线"), QStringLiteral("横线"),   QStringLiteral("竖线"),
                             QStringLiteral("框线"), QStringLiteral("正斜线"), QStringLiteral("反斜线")};
    // Ids run on from kFirstKindId in the order of texts, so reordering the texts changes what a
    // button means. Kind 4 lands in row 1, column 1.
    for (int kind = 0; kind < 6; ++kind)
        grid->addWidget(Ctl::Radio(CAreaLineForm::kFirstKindId + kind, texts[kind]), kind / 3, kind % 3);
    auto* style = new QHBoxLayout;
    style->addWidget(Ctl::Label(QStringLiteral("线型:")));
    auto* lines = Ctl::Named(new CSwatchCombo(SwatchKind::LineCodes), CAreaLineForm::kLineId);
    lines->setMinimumWidth(140);
    style->addWidget(lines, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addLayout(style);
    layout->addLayout(OkCancelRow());
    StartForm();
}
