/*
 * Builds the view-style dialog from three check boxes and a colour combo, all bound to
 * CDisplayStyleForm by id. The check boxes are independent of one another, so any combination can
 * be set.
 */
#include "dialogs/format/DisplayStyleDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SwatchCombo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CDisplayStyleDlg::CDisplayStyleDlg(DisplayStyleFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    using Form = CDisplayStyleForm;
    setWindowTitle(QStringLiteral("显示风格"));
    // Despite its name this is a horizontal row; it holds the label and combo for the grid colour.
    auto* grid = new QHBoxLayout;
    grid->addWidget(Ctl::Label(QStringLiteral("网格颜色:")));
    auto* colours = Ctl::Named(new CSwatchCombo(SwatchKind::GridColors), Form::kGridColorId);
    colours->setMinimumWidth(120);
    // The combo takes the extra width, the label keeps its own.
    grid->addWidget(colours, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Check(Form::kHideColumnHeadersId, QStringLiteral("隐藏列标")));
    layout->addWidget(Ctl::Check(Form::kHideRowHeadersId, QStringLiteral("隐藏行标")));
    layout->addWidget(Ctl::Check(Form::kStandardColorsId, QStringLiteral("标准颜色:数值-兰色 字符-紫色 表样-绿色")));
    layout->addLayout(grid);
    layout->addLayout(OkCancelRow());
    StartForm();
}
