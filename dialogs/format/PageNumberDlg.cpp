#include "dialogs/format/PageNumberDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "model/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
constexpr int kOkTextId = 63138;
constexpr int kCancelTextId = 63139;
} // namespace

CPageNumberDlg::CPageNumberDlg(PageNumberFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    using Form = CPageNumberForm;
    setWindowTitle(QStringLiteral("设置页号"));
    QLineEdit* sheet = Ctl::Edit(Form::kSheetId);
    sheet->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), sheet));
    auto* number = new QHBoxLayout;
    number->addWidget(Ctl::Label(QStringLiteral("页号:")));
    number->addWidget(sheet, 1);
    // This dialog's OK is a button of its own (1236), which the form answers.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = Ctl::Button(Form::kOkId, LoadResString(kOkTextId));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, LoadResString(kCancelTextId)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Radio(Form::kAllId, QStringLiteral("全部打开")));
    layout->addWidget(Ctl::Radio(Form::kOneId, QStringLiteral("打开指定的一页")));
    layout->addLayout(number);
    layout->addLayout(buttons);
    StartForm();
}
