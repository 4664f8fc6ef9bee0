/*
 * Builds three small dialogs on one pattern: a caption, a grid or row of controls made by id, a
 * shared pair of buttons, and StartForm() at the end. The constructors hold no logic of their own;
 * the data references go straight to the form member, which works on the controls through their
 * ids.
 */
#include "dialogs/formula/TemplateDlgs.h"

#include "dialogs/base/ControlFactory.h"

#include <QLabel>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Has no back button, unlike the row of the wizard steps. The texts are parameters because the
// dialogs differ: "确认" in the first, "确定" in the other two. The default button is the one that
// Enter presses.
QHBoxLayout* ButtonRow(const QString& okText, const QString& cancelText)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* ok = Ctl::Button(DialogResult::kOk, okText);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(Ctl::Button(DialogResult::kCancel, cancelText));
    return row;
}

} // namespace

// Both lists are created empty here. The catalogue path and the result string go only to the form,
// and resultPath is a reference, so the caller's string has to outlive the dialog.
CReportTemplateDlg::CReportTemplateDlg(const QString& cataloguePath, QString& resultPath, IMessageSeam& messages,
                                       QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(cataloguePath, resultPath)
{
    setWindowTitle(QStringLiteral("报表模板"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Ctl::Label(QStringLiteral("您所在的行业：")), 0, 0);
    QComboBox* industries = Ctl::Combo(CReportTemplateForm::kIndustryListId);
    industries->setMinimumWidth(220);
    grid->addWidget(industries, 0, 1);
    grid->addWidget(Ctl::Label(QStringLiteral("财务报表名：")), 1, 0);
    grid->addWidget(Ctl::Combo(CReportTemplateForm::kTemplateListId), 1, 1);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow(QStringLiteral("确认"), QStringLiteral("取消")));
    StartForm();
}

// The label gets an id and no text, so that the form can address it.
CIndustryNameDlg::CIndustryNameDlg(IndustryNameFields& fields, IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields)
{
    setWindowTitle(QStringLiteral("定义模板"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(Ctl::Label(QString(), CIndustryNameForm::kLabelId));
    QLineEdit* name = Ctl::Edit(CIndustryNameForm::kNameId);
    name->setMinimumWidth(220);
    row->addWidget(name);
    layout->addLayout(row);
    layout->addLayout(ButtonRow(QStringLiteral("确定"), QStringLiteral("取消")));
    StartForm();
}

// The file choice goes to the form as a seam, so the browse button is only created here and opens
// nothing by itself.
CTemplateEntryDlg::CTemplateEntryDlg(TemplateEntryFields& fields, IFileChoiceSeam& files, IMessageSeam& messages,
                                     QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, files)
{
    setWindowTitle(QStringLiteral("模板"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(Ctl::Label(QStringLiteral("模板名称")), 0, 0);
    QLineEdit* name = Ctl::Edit(CTemplateEntryForm::kNameId);
    name->setMinimumWidth(260);
    grid->addWidget(name, 0, 1);
    grid->addWidget(Ctl::Label(QStringLiteral("模板路径")), 1, 0);
    grid->addWidget(Ctl::Edit(CTemplateEntryForm::kPathId), 1, 1);
    grid->addWidget(Ctl::Button(CTemplateEntryForm::kBrowseId, QStringLiteral("浏览")), 1, 2);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow(QStringLiteral("确定"), QStringLiteral("取消")));
    StartForm();
}
