/*
 * Collects a relation between two tables: the key value of the current one, the file of the
 * related one and the key value in it. The constructor sets out the controls, and m_form works on
 * the caller's fields and uses the file chooser passed to it.
 */
#include "dialogs/formula/RelationCondDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QLabel>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CRelationCondDlg::CRelationCondDlg(RelationCondFields& fields, IFileChoiceSeam& files, IMessageSeam& messages,
                                   QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, files)
{
    setWindowTitle(QStringLiteral("关联条件"));
    auto* grid = new QGridLayout;
    grid->addWidget(Ctl::Label(QStringLiteral("当前关键值：")), 0, 0);
    grid->addWidget(Ctl::Combo(CRelationCondForm::kOwnItemId, true), 0, 1, 1, 2);
    grid->addWidget(Ctl::Label(QStringLiteral("关联表文件：")), 1, 0);
    QLineEdit* file = Ctl::Edit(CRelationCondForm::kFileId);
    file->setMinimumWidth(260);
    grid->addWidget(file, 1, 1);
    // The click is not connected here; the form knows the button by its id.
    QPushButton* browse = Ctl::Button(CRelationCondForm::kBrowseId, QStringLiteral("..."));
    browse->setFixedWidth(32);
    grid->addWidget(browse, 1, 2);
    grid->addWidget(Ctl::Label(QStringLiteral("关联关键值：")), 2, 0);
    grid->addWidget(Ctl::Combo(CRelationCondForm::kOtherItemId, true), 2, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(StepButtonRow());
    // The form starts only when both combo boxes and the file edit exist.
    StartForm();
}
