/*
 * Puts one spin box for the zoom percentage above the OK and Cancel row and starts the form.
 */
#include "dialogs/format/ZoomDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CZoomDlg::CZoomDlg(ZoomFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("显示比例"));
    auto* row = new QHBoxLayout;
    // The range is label text here; this constructor sets no limits on the spin box.
    row->addWidget(Ctl::Label(QStringLiteral("显示比例( 30%——900% ):")));
    row->addWidget(Ctl::Spin(CZoomForm::kPercentId), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(OkCancelRow());
    StartForm();
}
