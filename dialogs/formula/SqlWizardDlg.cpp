/*
 * Lets the user compose a SELECT statement by picking tables, fields, sort orders, summaries and a
 * condition. A double click on a table fills the field list, from which AddRows copies fields into
 * the rows of m_selected. Those rows are the only store of the choice until Finish reads them
 * together with the settings and passes them to ComposeSelectSql. The caller's result is written
 * only when that succeeds. Reload must run before the dialog is shown, since the constructor
 * leaves the table tree empty.
 */
#include "dialogs/formula/SqlWizardDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/forms/DialogForm.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/forms/SelectSqlComposer.h"
#include "dialogs/formula/ChoiceColumnDelegate.h"
#include "dialogs/formula/CondExprWizardDlg.h"
#include "dialogs/formula/DictionaryLists.h"
#include "dialogs/formula/TableFieldTreeCtrl.h"
#include "model/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kHorizontalId = 62255;
constexpr int kVerticalId = 63196;

QString Text(int id)
{
    return LoadResString(id);
}

// Controls are found by object name, "ctl" followed by the id, so id 12 would be looked up as
// "ctl12". An id without an edit gives null, so callers pass only ids of edits built here.
QLineEdit* EditOf(QWidget& dialog, int id)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(id));
}
} // namespace

CSqlWizardDlg::CSqlWizardDlg(SqlWizardResult& result, IErpDictionary* dictionary, IMessageSeam& messages,
                             QWidget* parent)
    : QDialog(parent), m_result(result), m_dictionary(dictionary), m_messages(messages)
{
    setWindowTitle(QStringLiteral("SQL向导"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_tree = Ctl::Named(new CTableFieldTreeCtrl, kTreeId);
    m_tree->setMinimumSize(170, 220);
    m_fields = Ctl::Named(new QTreeWidget, kFieldsId);
    m_fields->setHeaderHidden(true);
    m_fields->setRootIsDecorated(false);
    m_fields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_fields->setMinimumSize(150, 220);
    m_selected = Ctl::Named(new QTreeWidget, kSelectedId);
    m_selected->setRootIsDecorated(false);
    m_selected->setColumnCount(5);
    m_selected->setHeaderLabels({Text(62246), Text(62247), QString(), Text(62248), Text(62249)});
    m_selected->setColumnHidden(2, true); // the field's own name
    m_selected->setColumnWidth(0, 90);
    m_selected->setColumnWidth(1, 120);
    m_selected->setColumnWidth(kSortColumn, 60);
    m_selected->setColumnWidth(kSummaryColumn, 65);
    m_selected->setMinimumSize(360, 220);
    // No click or key starts editing by itself. EditChoice opens the editor, which keeps the table
    // and field columns read-only although the rows are flagged editable.
    m_selected->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The captions offered here must include the one AddRows puts in a new row, and the same holds
    // for the summary column below.
    m_selected->setItemDelegateForColumn(
        kSortColumn, new CChoiceColumnDelegate(kSortChooserId, {Text(62252), Text(62251), Text(62250)}, this));
    m_selected->setItemDelegateForColumn(
        kSummaryColumn, new CChoiceColumnDelegate(kSummaryChooserId, {Text(62254), Text(62249), Text(62253)}, this));

    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    const std::pair<int, const char*> moveButtons[] = {{kAddId, ">"}, {kAddAllId, ">>"}, {kRemoveId, "<"},
                                                       {kRemoveAllId, "<<"}};
    for (const auto& [id, caption] : moveButtons) {
        QPushButton* button = Ctl::Button(id, QString::fromLatin1(caption));
        // Buttons in a QDialog are auto-default, so one with the focus would take the Enter key
        // from the finish button.
        button->setAutoDefault(false);
        button->setFixedWidth(40);
        moves->addWidget(button);
    }
    moves->addStretch(1);

    auto* lists = new QGridLayout;
    lists->addWidget(Ctl::Label(QStringLiteral("选择表名")), 0, 0);
    lists->addWidget(Ctl::Label(QStringLiteral("选择字段")), 0, 1);
    lists->addWidget(Ctl::Label(QStringLiteral("已选字段")), 0, 3);
    lists->addWidget(m_tree, 1, 0);
    lists->addWidget(m_fields, 1, 1);
    lists->addLayout(moves, 1, 2);
    lists->addWidget(m_selected, 1, 3);

    auto* condition = new QHBoxLayout;
    condition->addWidget(Ctl::Label(QStringLiteral("条件：")));
    condition->addWidget(Ctl::Edit(kConditionId), 1);
    QPushButton* wizard = Ctl::Button(kWizardId, QStringLiteral("向导"));
    wizard->setAutoDefault(false);
    condition->addWidget(wizard);

    QLineEdit* limit = Ctl::Edit(kLimitId);
    // The pattern lets through digits and also an empty text, so the limit may be left out.
    limit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), limit));
    QComboBox* format = Ctl::Combo(kFormatId);
    format->addItems({Text(kHorizontalId), Text(kVerticalId)});
    format->setCurrentIndex(0);
    auto* settings = new QHBoxLayout;
    settings->addWidget(Ctl::Check(kDistinctId, QStringLiteral("合并相同项")));
    settings->addWidget(Ctl::Label(QStringLiteral("显示区域：")));
    settings->addWidget(Ctl::Edit(kAreaId));
    settings->addWidget(Ctl::Label(QStringLiteral("记录数上限：")));
    settings->addWidget(limit);
    settings->addWidget(Ctl::Label(QStringLiteral("显示格式：")));
    settings->addWidget(format);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* finish = Ctl::Button(kFinishId, QStringLiteral("确定"));
    finish->setDefault(true);
    buttons->addWidget(finish);
    QPushButton* cancel = Ctl::Button(DialogResult::kCancel, QStringLiteral("取消"));
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(condition);
    layout->addLayout(settings);
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Only items for which the tree sets this flag to 1 fill the field list; a double click on
        // others leaves it as it was.
        if (m_tree->DoubleClickFlag() == 1)
            DictionaryLists::FillFieldList(*m_fields, m_dictionary, item->text(0), m_messages);
    });
    connect(m_fields, &QTreeWidget::itemDoubleClicked, this, [this] { AddRows(false); });
    connect(m_selected, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int column) {
        // In the sort and summary columns a click opens a chooser, so a double click there must
        // not delete the row.
        if (column != kSortColumn && column != kSummaryColumn)
            RemoveRows(false);
    });
    connect(m_selected, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int column) { EditChoice(column); });
    // The lookup works because the layouts installed above have already made the buttons children
    // of the dialog.
    connect(findChild<QPushButton*>(QStringLiteral("ctl%1").arg(kAddId)), &QPushButton::clicked, this,
            [this] { AddRows(false); });
    connect(findChild<QPushButton*>(QStringLiteral("ctl%1").arg(kAddAllId)), &QPushButton::clicked, this,
            [this] { AddRows(true); });
    connect(findChild<QPushButton*>(QStringLiteral("ctl%1").arg(kRemoveId)), &QPushButton::clicked, this,
            [this] { RemoveRows(false); });
    connect(findChild<QPushButton*>(QStringLiteral("ctl%1").arg(kRemoveAllId)), &QPushButton::clicked, this,
            [this] { RemoveRows(true); });
    connect(wizard, &QPushButton::clicked, this, &CSqlWizardDlg::RunConditionWizard);
    connect(finish, &QPushButton::clicked, this, &CSqlWizardDlg::Finish);
    connect(cancel, &QPushButton::clicked, this, &CSqlWizardDlg::reject);
}

// Refills the table tree from the dictionary and empties the field list, which belonged to a table
// of the old tree. Selected rows, condition and settings stay, so a second run continues from the
// first.
void CSqlWizardDlg::Reload()
{
    m_fields->clear();
    DictionaryLists::FillSystemTree(*m_tree, m_dictionary, m_messages);
}

void CSqlWizardDlg::AddRows(bool all)
{
    for (int index = 0; index < m_fields->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* field = m_fields->topLevelItem(index);
        if (!all && !field->isSelected())
            continue;
        // Giving m_selected as parent appends the row at the end. Nothing looks for duplicates: a
        // field added twice has two rows. The values follow the column order, with the hidden
        // field name third and the starting sort and summary choices last.
        auto* row = new QTreeWidgetItem(m_selected, {DictionaryLists::TableDefinitionOf(*field), field->text(0),
                                                     DictionaryLists::FieldNameOf(*field), Text(62252), Text(62254)});
        // Without this flag editItem would not open a chooser on the row.
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
}

void CSqlWizardDlg::RemoveRows(bool all)
{
    if (all) {
        m_selected->clear();
        return;
    }
    // Deleting an item also takes it out of the tree; selectedItems returns a separate list, so
    // the loop is not disturbed.
    qDeleteAll(m_selected->selectedItems());
}

void CSqlWizardDlg::EditChoice(int column)
{
    QTreeWidgetItem* row = m_selected->currentItem();
    if (row && (column == kSortColumn || column == kSummaryColumn))
        m_selected->editItem(row, column);
}

void CSqlWizardDlg::RunConditionWizard()
{
    QString result;
    // The condition wizard works on a copy, so cancelling loses its changes and keeps the text of
    // the last accepted run.
    QString working = m_conditionWorkingText;
    CCondExprWizardDlg wizard(working, result, m_dictionary, m_messages, this);
    const int answer = m_runner ? m_runner(wizard) : wizard.exec();
    if (answer != DialogResult::kOk)
        return;
    m_conditionWorkingText = working;
    // The accepted condition replaces the whole text of the edit, including anything typed there
    // by hand.
    EditOf(*this, kConditionId)->setText(result);
}

// Gathers the request in the order of the selected rows, has it composed and closes the dialog
// only if it is accepted.
void CSqlWizardDlg::Finish()
{
    // A chooser still open writes its choice first.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    SelectSqlRequest request;
    for (int index = 0; index < m_selected->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = m_selected->topLevelItem(index);
        request.fields.push_back({row->text(0), row->text(1), row->text(2), row->text(kSortColumn),
                                  row->text(kSummaryColumn)});
    }
    request.distinct = findChild<QCheckBox*>(QStringLiteral("ctl%1").arg(kDistinctId))->isChecked();
    request.condition = EditOf(*this, kConditionId)->text();
    // The format is recognised by its caption, so the combo box must be filled from the same
    // string id that is compared here.
    request.vertical =
        findChild<QComboBox*>(QStringLiteral("ctl%1").arg(kFormatId))->currentText() == Text(kVerticalId);
    request.area = EditOf(*this, kAreaId)->text();
    request.recordLimit = EditOf(*this, kLimitId)->text();
    const SelectSqlOutcome outcome = ComposeSelectSql(request);
    if (outcome.refusal) {
        m_messages.Tell(outcome.refusal->message);
        // A focusId of 0 means that the refusal belongs to no edit. Either way the dialog stays
        // open with its input, and m_result keeps its former value.
        if (outcome.refusal->focusId)
            EditOf(*this, outcome.refusal->focusId)->setFocus();
        return;
    }
    m_result = outcome.result;
    done(DialogResult::kOk);
}

// Esc and the window's close button also arrive here in a QDialog, so they end with the same
// kCancel as the cancel button.
void CSqlWizardDlg::reject()
{
    done(DialogResult::kCancel);
}
