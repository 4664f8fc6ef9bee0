/*
 * Asks for the export file name in a single edit field; no file is opened or written here.
 */
#include "dialogs/format/ExportDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CExportDlg::CExportDlg(ExportFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("导出报表"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("请输入导出文件名(TXT)")));
    QLineEdit* name = Ctl::Edit(CExportForm::kNameId);
    // Sets a minimum of 280 pixels so that longer names stay readable.
    name->setMinimumWidth(280);
    layout->addWidget(name);
    layout->addLayout(OkCancelRow());
    StartForm();
}
