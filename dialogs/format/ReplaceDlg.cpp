#include "dialogs/format/ReplaceDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QComboBox* HistoryCombo(int id)
{
    QComboBox* combo = Ctl::Combo(id, true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(260);
    return combo;
}

} // namespace

CReplaceDlg::CReplaceDlg(IReplaceTarget& target, CConfigProfile& profile, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(target, profile)
{
    setWindowTitle(QStringLiteral("替换"));
    auto* texts = new QGridLayout;
    texts->addWidget(Ctl::Label(QStringLiteral("查找：")), 0, 0);
    texts->addWidget(HistoryCombo(CReplaceForm::kFindId), 0, 1);
    texts->addWidget(Ctl::Label(QStringLiteral("替换：")), 1, 0);
    texts->addWidget(HistoryCombo(CReplaceForm::kReplaceId), 1, 1);

    QGroupBox* range = Ctl::Group(0, QStringLiteral("范围"));
    auto* rangeLayout = new QGridLayout(range);
    rangeLayout->addWidget(Ctl::Check(CReplaceForm::kTableStyleId, QStringLiteral("包含表样单元")), 0, 0);
    rangeLayout->addWidget(Ctl::Check(CReplaceForm::kFormulaCellsId, QStringLiteral("包含公式单元")), 1, 0);
    rangeLayout->addWidget(Ctl::Check(CReplaceForm::kStringCellsId, QStringLiteral("包含表页字符单元")), 2, 0);
    rangeLayout->addWidget(Ctl::Radio(CReplaceForm::kAllPagesId, QStringLiteral("全部表页")), 0, 1);
    rangeLayout->addWidget(Ctl::Radio(CReplaceForm::kCurrentPageId, QStringLiteral("当前页")), 1, 1);
    rangeLayout->addWidget(Ctl::Radio(CReplaceForm::kSelectionId, QStringLiteral("选中部分单元")), 2, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(texts);
    left->addWidget(range);
    left->addWidget(Ctl::Check(CReplaceForm::kFormulaInId, QStringLiteral("弹出公式内部替换对话框")));

    auto* buttons = new QVBoxLayout;
    QPushButton* findNext = Ctl::Button(CReplaceForm::kFindNextId, QStringLiteral("查找下一个"));
    findNext->setDefault(true);
    buttons->addWidget(findNext);
    buttons->addWidget(Ctl::Button(CReplaceForm::kReplaceOneId, QStringLiteral("替换")));
    buttons->addWidget(Ctl::Button(CReplaceForm::kReplaceAllId, QStringLiteral("替换全部")));
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("关闭")));
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    StartForm();
}

void CReplaceDlg::done(int result)
{
    m_form.Close(Controls());
    CFormDialog::done(result);
}
