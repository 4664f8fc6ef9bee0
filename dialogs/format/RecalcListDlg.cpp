#include "dialogs/format/RecalcListDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CRecalcListDlg::CRecalcListDlg(const QString& scriptPath, IMessageSeam& messages, IFileChoiceSeam* files,
                               CRecalcListForm::HandOverWriter writeHandOver, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(scriptPath, files, std::move(writeHandOver))
{
    setWindowTitle(QStringLiteral("重算报表列表"));
    QListWidget* list = Ctl::List(CRecalcListForm::kListId);
    list->setMinimumSize(400, 220);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* side = new QVBoxLayout;
    side->addWidget(Ctl::Button(CRecalcListForm::kAddId, QStringLiteral("增加")));
    side->addWidget(Ctl::Button(CRecalcListForm::kDeleteId, QStringLiteral("删除")));
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(list, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(OkCancelRow());
    StartForm();
}

void CRecalcListDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        m_form.DeleteSelected(Controls());
        return;
    }
    CFormDialog::keyPressEvent(event);
}
