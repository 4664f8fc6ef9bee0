/*
 * Builds a row of three buttons that carry only their ids; no click is connected here, so the
 * dialog that takes the row has to handle them.
 */
#include "dialogs/formula/StepButtons.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/ArgumentForm.h"

#include <QHBoxLayout>
#include <QPushButton>

QBoxLayout* StepButtonRow(const QString& okText)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* ok = Ctl::Button(DialogResult::kOk, okText);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(Ctl::Button(CArgumentForm::kBackId, QStringLiteral("上一步")));
    row->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    return row;
}
