/*
 * Builds the window for CDataMapForm: each control gets the id by which the form reaches it, and
 * the form does the filling and reading. The controls come first and StartForm last. On closing,
 * done() tells the form about a result other than OK before the base class finishes the dialog.
 */
#include "dialogs/services/DataMapDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDataMapDlg::CDataMapDlg(CTable* table, IMessageSeam& messages, QWidget* parent, const QString& configDir)
    : CFormDialog(m_form, messages, parent), m_form(table, configDir)
{
    setWindowTitle(QStringLiteral("数据对应"));
    auto* top = new QFormLayout;
    QLineEdit* folder = Ctl::Edit(CDataMapForm::kExportFolderId);
    folder->setMinimumWidth(320);
    top->addRow(QStringLiteral("导出路径:"), folder);
    top->addRow(QStringLiteral("文件类型:"), Ctl::Combo(CDataMapForm::kListId));

    QGroupBox* group = Ctl::Group(CDataMapForm::kGroupBoxId, QStringLiteral("第1组数据位置对照"));
    auto* rows = new QGridLayout(group);
    // The rows are all built here, and the form later hides the ones a group doesn't use. Row 2
    // pairs name 1289 with range 1003, so both id ranges must stay consecutive.
    for (int row = 0; row < CDataMapModel::kMaxRows; ++row) {
        rows->addWidget(Ctl::Label(QString(), CDataMapForm::kFirstNameId + row), row, 0);
        rows->addWidget(Ctl::Edit(CDataMapForm::kFirstRangeId + row), row, 1);
    }
    rows->setColumnStretch(1, 1);
    // The empty row below the last pair takes the spare height.
    rows->setRowStretch(CDataMapModel::kMaxRows, 1);
    group->setMinimumHeight(420);

    auto* groups = new QHBoxLayout;
    groups->addWidget(Ctl::Button(CDataMapForm::kPreviousGroupId, QStringLiteral("上一组")));
    groups->addWidget(Ctl::Button(CDataMapForm::kNextGroupId, QStringLiteral("下一组")));
    groups->addStretch(1);
    QBoxLayout* buttons = OkCancelRow();
    buttons->insertLayout(0, groups);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
    StartForm();
}

void CDataMapDlg::done(int result)
{
    if (result != DialogResult::kOk)
        m_form.Cancel();
    CFormDialog::done(result);
}
