#include "dialogs/format/ImportDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CImportDlg::CImportDlg(ImportFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("报表导入"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Label(QStringLiteral("可导入文件(TXT)")));
    QListWidget* reports = Ctl::List(CImportForm::kReportsId);
    reports->setMinimumSize(320, 140);
    layout->addWidget(reports);
    auto* paths = new QGridLayout;
    paths->addWidget(Ctl::Label(QStringLiteral("路径:")), 0, 0);
    paths->addWidget(Ctl::Label(QString(), CImportForm::kPathId), 0, 1);
    paths->addWidget(Ctl::Label(QStringLiteral("初始文件:")), 1, 0);
    paths->addWidget(Ctl::Label(QString(), CImportForm::kIndexFileId), 1, 1);
    paths->setColumnStretch(1, 1);
    layout->addLayout(paths);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* import = Ctl::Button(CImportForm::kImportId, QStringLiteral("导入"));
    import->setDefault(true);
    buttons->addWidget(import);
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    layout->addLayout(buttons);
    StartForm();
}
