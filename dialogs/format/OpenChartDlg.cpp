#include "dialogs/format/OpenChartDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

COpenChartDlg::COpenChartDlg(OpenChartFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("打开图表"));
    auto* layout = new QVBoxLayout(this);
    QListWidget* list = Ctl::List(COpenChartForm::kListId);
    list->setMinimumSize(220, 160);
    layout->addWidget(list);
    layout->addLayout(OkCancelRow());
    connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        if (auto* ok = findChild<QPushButton*>(QStringLiteral("ctl1")))
            ok->click();
    });
    StartForm();
}
