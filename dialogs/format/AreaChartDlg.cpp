/*
 * Builds the chart dialog: text fields, rows of radio buttons and a grid of picture buttons for
 * the chart type. The widgets get their ids from CAreaChartForm, which also supplies the type
 * pictures and knows the chosen type. The form is started last, once the controls and the button
 * row are in place.
 */
#include "dialogs/format/AreaChartDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/format/BitmapButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QSize kTypeBitmapSize(40, 32);

// Makes one titled row from pairs of id and text. Each call has a group box of its own, so a
// choice in one row does not clear a choice in another.
QGroupBox* RadioRow(const QString& title, std::initializer_list<std::pair<int, QString>> radios)
{
    QGroupBox* group = Ctl::Group(0, title);
    auto* row = new QHBoxLayout(group);
    for (const auto& [id, text] : radios)
        row->addWidget(Ctl::Radio(id, text));
    // The stretch takes the spare width, which keeps the buttons together at the left.
    row->addStretch(1);
    return group;
}

} // namespace

CAreaChartDlg::CAreaChartDlg(AreaChartFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    using Form = CAreaChartForm;
    setWindowTitle(QStringLiteral("区域作图"));
    auto* texts = new QGridLayout;
    texts->addWidget(Ctl::Label(QStringLiteral("作图区域:")), 0, 0);
    texts->addWidget(Ctl::Edit(Form::kAreaId), 0, 1);
    texts->addWidget(Ctl::Label(QStringLiteral("图表名称:")), 0, 2);
    texts->addWidget(Ctl::Edit(Form::kNameId), 0, 3);
    texts->addWidget(Ctl::Label(QStringLiteral("图表标题:")), 1, 0);
    // Spans columns 1 to 3, so the chart title is as wide as both fields of the row above.
    texts->addWidget(Ctl::Edit(Form::kTitleId), 1, 1, 1, 3);
    texts->addWidget(Ctl::Label(QStringLiteral("X轴标题:")), 2, 0);
    texts->addWidget(Ctl::Edit(Form::kXTitleId), 2, 1);
    texts->addWidget(Ctl::Label(QStringLiteral("Y轴标题:")), 2, 2);
    texts->addWidget(Ctl::Edit(Form::kYTitleId), 2, 3);

    auto* choices = new QHBoxLayout;
    choices->addWidget(RadioRow(QStringLiteral("数据组"), {{Form::kRowsId, QStringLiteral("行")},
                                                          {Form::kColumnsId, QStringLiteral("列")}}));
    choices->addWidget(RadioRow(QStringLiteral("操作范围"), {{Form::kCurrentPageId, QStringLiteral("当前表页")},
                                                           {Form::kWholeReportId, QStringLiteral("整个报表")}}));
    QGroupBox* keywords = RadioRow(QStringLiteral("标识关键字"),
                                   {{Form::kKeywordIds[0], QStringLiteral("单位名称")},
                                    {Form::kKeywordIds[1], QStringLiteral("单位编号")},
                                    {Form::kKeywordIds[2], QStringLiteral("年")},
                                    {Form::kKeywordIds[3], QStringLiteral("季")},
                                    {Form::kKeywordIds[4], QStringLiteral("月")},
                                    {Form::kKeywordIds[5], QStringLiteral("日")}});

    QGroupBox* types = Ctl::Group(0, QStringLiteral("图表类型"));
    auto* typeGrid = new QGridLayout(types);
    for (int type = 0; type < Form::kTypeCount; ++type) {
        // The type buttons have consecutive ids from kFirstTypeId on, so the id minus that base is
        // the type.
        auto* button = Ctl::Named(new CBitmapButton, Form::kFirstTypeId + type);
        button->SetBitmapSize(kTypeBitmapSize);
        // type is captured by value, as the loop variable is gone when the button asks for its
        // picture.
        button->SetBitmapProvider([type] { return CAreaChartForm::TypeBitmap(type); });
        // The chosen type is read from the form at each call, so a button holds no state of its
        // own that could differ from the form's.
        button->SetInvertedProvider([this, type] { return m_form.ChosenType() == type; });
        // Five buttons to a row: type 7 goes to row 1, column 2, both counted from 0.
        typeGrid->addWidget(button, type / 5, type % 5);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addLayout(choices);
    layout->addWidget(keywords);
    layout->addWidget(types);
    layout->addLayout(OkCancelRow());
    StartForm();
}
