#include "dialogs/formula/FormulaListDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CFormulaListDlg::CFormulaListDlg(const FormulaListRequest& request, IFileChoiceSeam& files, IMessageSeam& messages,
                                 QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(request, files)
{
    setWindowTitle(QStringLiteral("公式列表"));
    auto* layout = new QVBoxLayout(this);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(Ctl::Radio(CFormulaListForm::kCellFormulasId, QStringLiteral("单元公式")));
    kinds->addWidget(Ctl::Radio(CFormulaListForm::kAuditFormulasId, QStringLiteral("审核公式")));
    kinds->addWidget(Ctl::Radio(CFormulaListForm::kRoundingFormulasId, QStringLiteral("舍位公式")));
    kinds->addStretch(1);
    layout->addLayout(kinds);
    QListWidget* list = Ctl::List(CFormulaListForm::kListId);
    list->setMinimumSize(460, 260);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setUniformItemSizes(true);
    layout->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Ctl::Button(CFormulaListForm::kExportId, QStringLiteral("导出")));
    buttons->addWidget(Ctl::Button(CFormulaListForm::kImportId, QStringLiteral("导入")));
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("关   闭")));
    layout->addLayout(buttons);
    StartForm();
}
