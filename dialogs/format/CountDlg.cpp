/*
 * Builds a small dialog with one labelled spin box for a count.
 */
#include "dialogs/format/CountDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CCountDlg::CCountDlg(CountFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("追加行"));
    auto* row = new QHBoxLayout;
    // The title and this label start with the wording for appending rows; the label has an id, so
    // it can be found again by id.
    row->addWidget(Ctl::Label(QStringLiteral("追加行数量:"), CCountForm::kLabelId));
    row->addWidget(Ctl::Spin(CCountForm::kCountId), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(OkCancelRow());
    StartForm();
}
