#include "dialogs/format/LineSizeDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/base/SpinEdit.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CLineSizeDlg::CLineSizeDlg(Kind kind, LineSizeFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent),
      m_form(fields, kind == Kind::RowHeight ? CLineSizeForm::kRowHeight : CLineSizeForm::kColumnWidth)
{
    const bool rows = kind == Kind::RowHeight;
    const CLineSizeForm::Layout& ids = rows ? CLineSizeForm::kRowHeight : CLineSizeForm::kColumnWidth;
    setWindowTitle(rows ? QStringLiteral("行高") : QStringLiteral("列宽"));
    QLineEdit* area = Ctl::Edit(ids.areaId);
    area->setReadOnly(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("选定区域:"), area);
    form->addRow(rows ? QStringLiteral("行高(毫米):") : QStringLiteral("列宽(毫米):"), Ctl::Spin(ids.sizeId));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(OkCancelRow());
    StartForm();
}
