#include "dialogs/formula/CondExprWizardDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/SelectSqlComposer.h"
#include "dialogs/formula/DictionaryLists.h"
#include "dialogs/formula/TableFieldTreeCtrl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
struct OperatorButton
{
    int id;
    const char* caption;
    const char* appended;
};

constexpr OperatorButton kOperators[] = {
    {1007, "+", " + "},     {1252, "-", " - "},     {1253, "*", " * "},     {1244, "/", " / "},
    {1251, ">", " > "},     {1250, "<", " < "},     {1249, "<>", " <> "},   {1246, "=", " = "},
    {1247, "(", " ( "},     {1248, ")", " ) "},     {1256, "Not", " Not "}, {1254, "And", " And "},
    {1255, "Or", " Or "},   {1243, "Like", " Like "},
};
constexpr int kOperatorColumns = 7;
} // namespace

CCondExprWizardDlg::CCondExprWizardDlg(QString& workingText, QString& result, IErpDictionary* dictionary,
                                       IMessageSeam& messages, QWidget* parent)
    : QDialog(parent), m_workingText(workingText), m_result(result), m_dictionary(dictionary), m_messages(messages),
      m_history(workingText)
{
    setWindowTitle(QStringLiteral("条件表达式向导"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_tree = Ctl::Named(new CTableFieldTreeCtrl, kTreeId);
    m_tree->setMinimumSize(180, 200);
    m_fields = Ctl::Named(new QTreeWidget, kFieldsId);
    m_fields->setHeaderHidden(true);
    m_fields->setRootIsDecorated(false);
    m_fields->setMinimumSize(185, 200);
    m_text = Ctl::Named(new QPlainTextEdit, kTextId);
    m_text->setPlainText(workingText);
    m_text->setMinimumHeight(80);
    auto* advanced = Ctl::Check(kAdvancedId, QStringLiteral("高级使用"));

    auto* operators = new QGridLayout;
    int position = 0;
    for (const OperatorButton& button : kOperators) {
        QPushButton* widget = Ctl::Button(button.id, QString::fromLatin1(button.caption));
        widget->setAutoDefault(false);
        const QString appended = QString::fromLatin1(button.appended);
        connect(widget, &QPushButton::clicked, this, [this, appended] { Append(appended); });
        operators->addWidget(widget, position / kOperatorColumns, position % kOperatorColumns);
        ++position;
    }
    m_undo = Ctl::Button(kUndoId, QStringLiteral("撤销"));
    m_redo = Ctl::Button(kRedoId, QStringLiteral("恢复"));
    QPushButton* finish = Ctl::Button(kFinishId, QStringLiteral("确定"));
    QPushButton* cancel = Ctl::Button(DialogResult::kCancel, QStringLiteral("取消"));
    for (QPushButton* button : {m_undo, m_redo, cancel})
        button->setAutoDefault(false);
    finish->setDefault(true);

    auto* lists = new QGridLayout;
    lists->addWidget(Ctl::Label(QStringLiteral("选择表名")), 0, 0);
    lists->addWidget(Ctl::Label(QStringLiteral("选择字段")), 0, 1);
    lists->addWidget(m_tree, 1, 0);
    lists->addWidget(m_fields, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(advanced);
    buttons->addStretch(1);
    for (QPushButton* button : {m_undo, m_redo, finish, cancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(operators);
    layout->addWidget(Ctl::Label(QStringLiteral("条件表达式：")));
    layout->addWidget(m_text);
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (m_tree->DoubleClickFlag() == 1)
            DictionaryLists::FillFieldList(*m_fields, m_dictionary, item->text(0), m_messages);
    });
    connect(m_fields, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        Append(QStringLiteral(" [") + DictionaryLists::TableDefinitionOf(*row) + QStringLiteral("].[") + row->text(0)
               + QStringLiteral("] "));
    });
    connect(m_undo, &QPushButton::clicked, this, &CCondExprWizardDlg::Undo);
    connect(m_redo, &QPushButton::clicked, this, &CCondExprWizardDlg::Redo);
    connect(finish, &QPushButton::clicked, this, &CCondExprWizardDlg::Finish);
    connect(cancel, &QPushButton::clicked, this, &CCondExprWizardDlg::reject);
    DictionaryLists::FillSystemTree(*m_tree, m_dictionary, m_messages);
    UpdateButtons();
}

void CCondExprWizardDlg::Append(const QString& text)
{
    const QString before = m_text->toPlainText();
    m_history.RecordBefore(before);
    m_text->setPlainText(before + text);
    m_history.RecordAfter(before + text);
    UpdateButtons();
}

void CCondExprWizardDlg::Undo()
{
    if (const std::optional<QString> shown = m_history.Undo(m_text->toPlainText()))
        m_text->setPlainText(*shown);
    UpdateButtons();
}

void CCondExprWizardDlg::Redo()
{
    if (const std::optional<QString> shown = m_history.Redo())
        m_text->setPlainText(*shown);
    UpdateButtons();
}

void CCondExprWizardDlg::UpdateButtons()
{
    m_undo->setEnabled(m_history.CanUndo());
    m_redo->setEnabled(m_history.CanRedo());
}

void CCondExprWizardDlg::Finish()
{
    m_workingText = m_text->toPlainText();
    const bool advanced = findChild<QCheckBox*>(QStringLiteral("ctl%1").arg(kAdvancedId))->isChecked();
    m_result = WhereClauseOf(m_workingText, advanced);
    done(DialogResult::kOk);
}

void CCondExprWizardDlg::reject()
{
    done(DialogResult::kCancel);
}
