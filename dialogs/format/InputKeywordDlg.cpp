#include "dialogs/format/InputKeywordDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CInputKeywordDlg::CInputKeywordDlg(InputKeywordFields& fields, CInputKeywordForm::Clock today,
                                   IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, std::move(today))
{
    using Form = CInputKeywordForm;
    setWindowTitle(QStringLiteral("录入关键字"));
    auto* grid = new QGridLayout;
    const std::pair<const char16_t*, int> dates[] = {
        {u"年:", Form::kYearId}, {u"季:", Form::kQuarterId}, {u"月:", Form::kMonthId}, {u"日:", Form::kDayId}};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(Ctl::Label(QString::fromUtf16(dates[i].first)), 0, 2 * i);
        QLineEdit* edit = Ctl::Edit(dates[i].second);
        edit->setMaximumWidth(i == 0 ? 70 : 50);
        grid->addWidget(edit, 0, 2 * i + 1);
    }
    auto* rows = new QFormLayout;
    rows->addRow(QStringLiteral("单位名称:"), Ctl::Edit(Form::kUnitNameId));
    rows->addRow(QStringLiteral("单位编号:"), Ctl::Edit(Form::kUnitCodeId));
    rows->addRow(QStringLiteral("自定义:"), Ctl::Edit(Form::kCustomId));
    rows->addRow(QStringLiteral("日期"), Ctl::Edit(Form::kDateId));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(rows);
    layout->addLayout(OkCancelRow());
    StartForm();
}
