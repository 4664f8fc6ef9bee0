#include "dialogs/format/FormulaReplaceDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFormulaReplaceDlg::CFormulaReplaceDlg(FormulaReplaceFields& fields, CConfigProfile& profile, IMessageSeam& messages,
                                       QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, profile)
{
    setWindowTitle(QStringLiteral("替换"));
    auto* formula = Ctl::Named(new QPlainTextEdit, CFormulaReplaceForm::kFormulaId);
    formula->setMinimumSize(360, 120);

    auto* buttons = new QVBoxLayout;
    QPushButton* ok = Ctl::Button(DialogResult::kOk, QStringLiteral("确定"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(Ctl::Button(CFormulaReplaceForm::kFindNextId, QStringLiteral("查找下一个")));
    buttons->addWidget(Ctl::Button(CFormulaReplaceForm::kReplaceOneId, QStringLiteral("替换")));
    buttons->addWidget(Ctl::Button(CFormulaReplaceForm::kReplaceAllId, QStringLiteral("替换全部")));
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    buttons->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(formula);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Ctl::Check(CFormulaReplaceForm::kDontShowId, QStringLiteral("下次不显示此对话框")));
    StartForm();
}
