#include "dialogs/format/PageSortDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kExplanation = QStringLiteral(
    "表页排序：关键值选择一个关键字，或输入一个单元名称（如A1），按各表页中该单元的值排序。\n"
    "可变区排序：行可变区输入列标（如B），列可变区输入行号（如3）。\n"
    "必须给出第一关键值；给出第三关键值时，须同时给出第二关键值。");

// The two directions of one key, in a frame of their own so that each key's radios form one group.
QWidget* Directions(int ascendingId, int descendingId)
{
    auto* frame = new QWidget;
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Ctl::Radio(ascendingId, QStringLiteral("递增")));
    row->addWidget(Ctl::Radio(descendingId, QStringLiteral("递减")));
    return frame;
}

} // namespace

CPageSortDlg::CPageSortDlg(PageSortFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    using Form = CPageSortForm;
    setWindowTitle(QStringLiteral("表页排序"));
    const QString labels[3] = {QStringLiteral("第一关键值:"), QStringLiteral("第二关键值:"),
                               QStringLiteral("第三关键值:")};
    QGroupBox* keys = Ctl::Group(0, QStringLiteral("排序关键值"));
    auto* grid = new QGridLayout(keys);
    for (int index = 0; index < 3; ++index) {
        grid->addWidget(Ctl::Label(labels[index]), index, 0);
        auto* key = new QHBoxLayout;
        QComboBox* combo = Ctl::Combo(Form::kKeyCombos[index], true);
        combo->setMinimumWidth(150);
        key->addWidget(combo);
        QLineEdit* edit = Ctl::Edit(Form::kKeyEdits[index]);
        edit->setMinimumWidth(150);
        key->addWidget(edit);
        grid->addLayout(key, index, 1);
        grid->addWidget(Directions(Form::kAscendingIds[index], Form::kDescendingIds[index]), index, 2);
    }
    grid->setColumnStretch(1, 1);
    QGroupBox* help = Ctl::Group(0, QStringLiteral("说明"));
    auto* helpLayout = new QVBoxLayout(help);
    QLabel* explanation = Ctl::Label(kExplanation);
    explanation->setWordWrap(true);
    helpLayout->addWidget(explanation);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keys);
    layout->addWidget(help);
    layout->addLayout(OkCancelRow());
    setMinimumWidth(460);
    StartForm();
}
