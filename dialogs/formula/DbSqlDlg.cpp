#include "dialogs/formula/DbSqlDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/StepButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CDbSqlDlg::CDbSqlDlg(DbReadFields& fields, IErpDictionary* dictionary, CDbSqlForm::AccountSets accountSets,
                     IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_form(fields, dictionary, std::move(accountSets))
{
    setWindowTitle(QStringLiteral("读取数据库数据函数"));
    QComboBox* accountSet = Ctl::Combo(CDbSqlForm::kAccountSetId);
    accountSet->setMinimumWidth(240);
    QLineEdit* record = Ctl::Edit(CDbSqlForm::kRecordId);
    record->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), record));
    auto* edits = new QFormLayout;
    edits->addRow(QStringLiteral("请选择数据库："), accountSet);
    edits->addRow(QStringLiteral("类　　　　别："), Ctl::Combo(CDbSqlForm::kSystemId));
    edits->addRow(QStringLiteral("表　　　　名："), Ctl::Combo(CDbSqlForm::kTableId));
    edits->addRow(QStringLiteral("字　 段　 名："), Ctl::Combo(CDbSqlForm::kFieldId));
    edits->addRow(QStringLiteral("记 录  序 号："), record);
    edits->addRow(QStringLiteral("请输 入 条件："), Ctl::Edit(CDbSqlForm::kConditionId));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(edits);
    layout->addLayout(StepButtonRow());
    // The dictionary is read when the dialog is run (Restart), not when the wizard is built.
    BindForm();
}
