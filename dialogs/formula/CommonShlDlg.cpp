#include "dialogs/formula/CommonShlDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QLabel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CShlEntryDlg::CShlEntryDlg(ShlEntryFields& fields, IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, files)
{
    setWindowTitle(QStringLiteral("修改设置"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Ctl::Label(QStringLiteral("设置名称:")), 0, 0);
    QLineEdit* name = Ctl::Edit(CShlEntryForm::kNameId);
    name->setMinimumWidth(280);
    grid->addWidget(name, 0, 1);
    QPushButton* ok = Ctl::Button(DialogResult::kOk, QStringLiteral("确定"));
    ok->setDefault(true);
    grid->addWidget(ok, 0, 2);
    grid->addWidget(Ctl::Label(QStringLiteral("批命令文件为:")), 1, 0);
    grid->addWidget(Ctl::Edit(CShlEntryForm::kPathId), 1, 1);
    grid->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")), 1, 2);
    grid->addWidget(Ctl::Button(CShlEntryForm::kBrowseId, QStringLiteral("浏览")), 2, 2);
    StartForm();
}

CCommonShlDlg::CCommonShlDlg(CShlFileList& list, QString& resultPath, IFileChoiceSeam& files,
                             CCommonShlForm::EntryEditor editEntry, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(list, resultPath, files, std::move(editEntry))
{
    setWindowTitle(QStringLiteral("常用批命令"));
    auto* layout = new QHBoxLayout(this);
    QListWidget* names = Ctl::List(CCommonShlForm::kListId);
    names->setMinimumSize(220, 180);
    layout->addWidget(names, 1);
    auto* buttons = new QVBoxLayout;
    QPushButton* run = Ctl::Button(DialogResult::kOk, QStringLiteral("执行"));
    run->setDefault(true);
    buttons->addWidget(run);
    buttons->addWidget(Ctl::Button(CCommonShlForm::kAddId, QStringLiteral("增加")));
    buttons->addWidget(Ctl::Button(CCommonShlForm::kDeleteId, QStringLiteral("删除")));
    buttons->addWidget(Ctl::Button(CCommonShlForm::kModifyId, QStringLiteral("修改")));
    buttons->addStretch(1);
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("关闭")));
    layout->addLayout(buttons);
    StartForm();
}
