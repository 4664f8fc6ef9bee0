#include "dialogs/format/NoticeDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QVBoxLayout>

CNoticeDlg::CNoticeDlg(NoticeFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("提示"));
    QLabel* text = Ctl::Label(QString(), CNoticeForm::kTextId);
    text->setWordWrap(true);
    text->setMinimumWidth(340);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* yes = Ctl::Button(CNoticeForm::kYesId, QStringLiteral("是"));
    yes->setDefault(true);
    buttons->addWidget(yes);
    buttons->addWidget(Ctl::Button(CNoticeForm::kNoId, QStringLiteral("否")));
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(Ctl::Check(CNoticeForm::kKeepAnswerId, QStringLiteral("以后同样情况默认采用这次的选择")));
    layout->addLayout(buttons);
    StartForm();
}
