/*
 * Lays out one dialog for the three statistics argument forms: the form number picks the caption
 * and the area label, and the controls are the same in each.
 */
#include "dialogs/formula/StatAreaDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CStatAreaDlg::CStatAreaDlg(int form, StatAreaFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(form, fields)
{
    setWindowTitle(CStatAreaForm::CaptionOf(form));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QString(), CStatAreaForm::kFormatId));
    QLabel* description = Ctl::Label(QString(), CStatAreaForm::kDescriptionId);
    description->setWordWrap(true);
    layout->addWidget(description);
    auto* edits = new QFormLayout;
    QLineEdit* area = Ctl::Edit(CStatAreaForm::kAreaId);
    area->setMinimumWidth(280);
    edits->addRow(CStatAreaForm::AreaLabelOf(form), area);
    edits->addRow(QStringLiteral("筛选表达式："), Ctl::Edit(CStatAreaForm::kFilterId));
    layout->addLayout(edits);
    layout->addLayout(StepButtonRow());
    // Has to come last, because the form works on controls that the lines above create.
    StartForm();
}
