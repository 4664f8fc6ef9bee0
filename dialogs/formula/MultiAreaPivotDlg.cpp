/*
 * Asks for the areas of a multi-area pivot and for their column titles, both as comma-separated
 * text. The constructor only builds the edits, and m_form, started once they exist, connects them
 * with the caller's fields.
 */
#include "dialogs/formula/MultiAreaPivotDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CMultiAreaPivotDlg::CMultiAreaPivotDlg(MultiAreaPivotFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("多区域透视"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("输入透视区域范围,例如:A1:C3,E5:G7...")));
    QLineEdit* areas = Ctl::Edit(CMultiAreaPivotForm::kAreasId);
    areas->setMinimumWidth(340);
    layout->addWidget(areas);
    layout->addWidget(Ctl::Label(QStringLiteral("输入列标字串,例如:北京,上海,天津...")));
    layout->addWidget(Ctl::Edit(CMultiAreaPivotForm::kTitlesId));
    layout->addLayout(OkCancelRow());
    StartForm();
}
