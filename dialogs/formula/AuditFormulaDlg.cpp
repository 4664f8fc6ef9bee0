#include "dialogs/formula/AuditFormulaDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char16_t kExample[] = u"审核关系格式范例：\r\n\r\nA15=A12+A13,\r\nA15+A16=B15+B16\r\nMESS \"收入与支出不等！\"\r\n"
                            u"D12>D11+D10+D9       MESS \"D12<=D11+D10+D9！\"\r\n";
}

CAuditFormulaDlg::CAuditFormulaDlg(QString& formulas, IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(formulas, files, [] { QApplication::beep(); })
{
    setWindowTitle(QStringLiteral("审核公式"));
    auto* edit = Ctl::Named(new QPlainTextEdit, CAuditFormulaForm::kFormulasId);
    edit->setMinimumSize(360, 240);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* left = new QVBoxLayout;
    left->addWidget(Ctl::Label(QStringLiteral("审核关系：")));
    left->addWidget(edit);
    QLabel* example = Ctl::Label(QString::fromUtf16(kExample).replace(u"\r\n"_qs, u"\n"_qs));
    example->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(example);
    right->addStretch(1);
    auto* buttons = new QVBoxLayout;
    QPushButton* ok = Ctl::Button(DialogResult::kOk, QStringLiteral("确定"));
    buttons->addWidget(ok);
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    buttons->addWidget(Ctl::Button(CAuditFormulaForm::kImportId, QStringLiteral("导入文件")));
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    layout->addLayout(buttons);
    StartForm();
}
