#include "dialogs/format/PasteSpecialDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CPasteSpecialDlg::CPasteSpecialDlg(PasteSpecialFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("选择性粘贴"));
    auto* layout = new QVBoxLayout(this);
    QListWidget* list = Ctl::List(CPasteSpecialForm::kListId);
    QLabel* caption = Ctl::Label(QStringLiteral("作为(&A):"));
    caption->setBuddy(list);
    layout->addWidget(caption);
    list->setMinimumSize(260, 90);
    layout->addWidget(list);
    QGroupBox* resultGroup = Ctl::Group(0, QStringLiteral("结果"));
    auto* resultLayout = new QVBoxLayout(resultGroup);
    QLabel* result = Ctl::Label(QString(), CPasteSpecialForm::kResultId);
    result->setWordWrap(true);
    result->setMinimumHeight(36);
    resultLayout->addWidget(result);
    layout->addWidget(resultGroup);
    layout->addLayout(OkCancelRow());
    StartForm();
}
