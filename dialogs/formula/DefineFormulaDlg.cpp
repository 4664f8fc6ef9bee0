#include "dialogs/formula/DefineFormulaDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/FilterCondDlg.h"
#include "dialogs/formula/FuncWizardDlg.h"
#include "dialogs/formula/RelationCondDlg.h"

#include <QLabel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDefineFormulaDlg::CDefineFormulaDlg(CellFormulaFields& fields, const FormulaDialogServices& services,
                                     IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent),
      m_form(fields, m_steps, *this),
      m_filter(new CFilterCondDlg(m_steps.filterCondition, messages, this)),
      m_relation(new CRelationCondDlg(m_steps.relation, services.files ? *services.files : m_noFiles, messages, this)),
      m_wizard(new CFuncWizardDlg(m_steps.call, services, messages, this))
{
    setWindowTitle(QStringLiteral("定义公式"));
    auto* texts = new QGridLayout;
    QLineEdit* area = Ctl::Edit(CDefineFormulaForm::kAreaId);
    area->setFixedWidth(90);
    texts->addWidget(area, 0, 0);
    texts->addWidget(Ctl::Label(QStringLiteral("=")), 0, 1);
    QLineEdit* formula = Ctl::Edit(CDefineFormulaForm::kFormulaId);
    formula->setMinimumWidth(380);
    texts->addWidget(formula, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Ctl::Button(CDefineFormulaForm::kWizardId, QStringLiteral("函数向导...")));
    buttons->addWidget(Ctl::Button(CDefineFormulaForm::kFilterId, QStringLiteral("筛选条件...")));
    buttons->addWidget(Ctl::Button(CDefineFormulaForm::kRelationId, QStringLiteral("关联条件...")));
    buttons->addStretch(1);
    QPushButton* ok = Ctl::Button(DialogResult::kOk, QStringLiteral("确认"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addLayout(buttons);
    StartForm();
}

CDefineFormulaDlg::~CDefineFormulaDlg() = default;

void CDefineFormulaDlg::SetRunner(Runner runner)
{
    m_runner = runner;
    m_wizard->SetRunner(std::move(runner));
}

QDialog& CDefineFormulaDlg::StepDialog(int dialogId)
{
    if (dialogId == CDefineFormulaForm::kFilterDialogId)
        return *m_filter;
    if (dialogId == CDefineFormulaForm::kRelationDialogId)
        return *m_relation;
    return *m_wizard;
}

int CDefineFormulaDlg::RunStep(int dialogId)
{
    auto& dialog = static_cast<CFormDialog&>(StepDialog(dialogId));
    dialog.Restart();
    return m_runner ? m_runner(dialog) : dialog.exec();
}
