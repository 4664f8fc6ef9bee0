/*
 * Builds the menu choice: a radio button for a custom file with its name and browse button, and
 * one for the standard menu. The form receives the file chooser, so this class opens no file
 * dialog itself.
 */
#include "dialogs/format/CustomMenuDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The chooser is moved into m_form, so the parameter must not be used in the body.
CCustomMenuDlg::CCustomMenuDlg(CustomMenuFields& fields, CCustomMenuForm::FileChooser choose, IMessageSeam& messages,
                               QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, std::move(choose))
{
    setWindowTitle(QStringLiteral("自定义菜单"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ctl::Radio(CCustomMenuForm::kCustomId, QStringLiteral("  使用自定义菜单")));
    auto* file = new QHBoxLayout;
    file->addWidget(Ctl::Label(QStringLiteral("文件名称")));
    QLineEdit* name = Ctl::Edit(CCustomMenuForm::kFileNameId);
    name->setMinimumWidth(260);
    file->addWidget(name);
    QPushButton* browse = Ctl::Button(CCustomMenuForm::kBrowseId, QStringLiteral("..."));
    browse->setFixedWidth(32);
    file->addWidget(browse);
    layout->addLayout(file);
    // Both radio buttons have the dialog as parent, so they exclude each other despite the file
    // row between them.
    layout->addWidget(Ctl::Radio(CCustomMenuForm::kStandardId, QStringLiteral("  使用标准菜单")));
    layout->addLayout(OkCancelRow());
    StartForm();
}
