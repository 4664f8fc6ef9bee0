#include "dialogs/format/SetKeywordDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CSetKeywordDlg::CSetKeywordDlg(SetKeywordFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    using Form = CSetKeywordForm;
    setWindowTitle(QStringLiteral("设置关键字"));
    QGroupBox* keywords = Ctl::Group(0, QStringLiteral("关键字"));
    auto* grid = new QGridLayout(keywords);
    const QString texts[] = {QStringLiteral("单位名称"), QStringLiteral("单位编号"), QStringLiteral(" 年"),
                             QStringLiteral(" 季"),      QStringLiteral(" 月"),      QStringLiteral(" 日")};
    for (int i = 0; i < 6; ++i)
        grid->addWidget(Ctl::Radio(Form::kFirstRadioId + i, texts[i]), i % 3, i / 3);
    grid->addWidget(Ctl::Radio(Form::kDateId, QStringLiteral("日期")), 0, 2);
    grid->addWidget(Ctl::Radio(Form::kCustomId, QStringLiteral("自定义关键字")), 3, 0, 1, 3);
    grid->addWidget(Ctl::Label(QStringLiteral("名称：")), 4, 0);
    grid->addWidget(Ctl::Combo(Form::kNameId, true), 4, 1, 1, 2);
    grid->addWidget(Ctl::Label(QStringLiteral("类型：")), 5, 0);
    grid->addWidget(Ctl::Combo(Form::kTypeId), 5, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keywords);
    layout->addLayout(OkCancelRow());
    StartForm();
}
