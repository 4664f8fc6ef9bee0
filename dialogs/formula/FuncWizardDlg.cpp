/*
 * Builds the window that picks a worksheet function and owns the dialogs that ask for its
 * arguments. The category and function lists are driven by m_form, which calls back through
 * RunArgumentDialog when a chosen function needs arguments. The dialogs are made in the
 * constructor, stored by dialog id and each bound to its own part of the shared
 * FunctionCallFields, so what a dialog writes is found there by the form. They are refreshed
 * before each run, because they outlive a single pass through the wizard.
 */
#include "dialogs/formula/FuncWizardDlg.h"

#include "dialogs/base/ControlFactory.h"
#include "dialogs/formula/AccountFuncDlg.h"
#include "dialogs/formula/CondValueDlg.h"
#include "dialogs/formula/DbReadDlg.h"
#include "dialogs/formula/DbSqlDlg.h"
#include "dialogs/formula/FuncArgDlg.h"
#include "dialogs/formula/OtherPageSelectDlg.h"
#include "dialogs/formula/RoundArgDlg.h"
#include "dialogs/formula/SqlWizardDlg.h"
#include "dialogs/formula/StatAreaDlg.h"
#include "dialogs/formula/SubstrArgDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kRoundDialogId = 347;
constexpr int kSubstrDialogId = 400;
constexpr int kCondValueDialogId = 221;
constexpr int kLowerDialogId = 401;
constexpr int kUnitNameDialogId = 543;
constexpr int kAccountDialogId = 441;
constexpr int kDbReadDialogId = 330;
constexpr int kDbSqlDialogId = 523;
constexpr int kSqlWizardDialogId = 530;
constexpr int kOtherPageDialogId = 219;

// The argument of a one-argument dialog among the wizard's fields.
QString& ArgumentOf(FunctionCallFields& fields, const FuncArgDialogConfig& config)
{
    // Ids 336 to 345 take mathArguments 1 to 10: 336 - 335 = 1 and 345 - 335 = 10.
    if (config.dialogId >= 336 && config.dialogId <= 345)
        return fields.mathArguments[config.dialogId - 335];
    // Ids 331 to 335 take textArguments 1 to 5; slot 6 is left for the dialog tested next, whose
    // id lies outside this run.
    if (config.dialogId >= 331 && config.dialogId <= 335)
        return fields.textArguments[config.dialogId - 330];
    if (config.dialogId == kLowerDialogId)
        return fields.textArguments[6];
    // Every other id lands here, so a new entry in the configurations needs its own branch above
    // or it shares this field.
    return fields.unitAccountSet;
}
} // namespace

CFuncWizardDlg::CFuncWizardDlg(FunctionCallFields& fields, const FormulaDialogServices& services,
                               IMessageSeam& messages, QWidget* parent)
    : CFormDialog(m_form, messages, parent), m_services(services),
      m_form(fields, services.provider, *this, services.accountSetNumber)
{
    setWindowTitle(QStringLiteral("函数向导"));
    QListWidget* categories = Ctl::List(CFuncWizardForm::kCategoriesId);
    QListWidget* functions = Ctl::List(CFuncWizardForm::kFunctionsId);
    categories->setMinimumSize(180, 220);
    functions->setMinimumSize(220, 220);
    auto* lists = new QGridLayout;
    lists->addWidget(Ctl::Label(QStringLiteral("函数分类(C):")), 0, 0);
    lists->addWidget(Ctl::Label(QStringLiteral("函数名(N):")), 0, 1);
    lists->addWidget(categories, 1, 0);
    lists->addWidget(functions, 1, 1);
    QLabel* title = Ctl::Label(QString(), CFuncWizardForm::kTitleId);
    title->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* back = Ctl::Button(CFuncWizardForm::kBackId, QStringLiteral("上一步"));
    back->setEnabled(false);
    buttons->addWidget(back);
    QPushButton* next = Ctl::Button(CFuncWizardForm::kNextId, QStringLiteral("下一步"));
    next->setDefault(true);
    buttons->addWidget(next);
    buttons->addWidget(Ctl::Button(DialogResult::kCancel, QStringLiteral("取消")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(title);
    layout->addWidget(Ctl::Label(QStringLiteral("请选择需要的函数,然后按\"下一步\"按钮输入参数.")));
    layout->addLayout(buttons);
    // The form wants a row number, so the clicked item is turned into its position in the function
    // list.
    connect(functions, &QListWidget::itemDoubleClicked, this,
            [this, functions](QListWidgetItem* item) { m_form.OnFunctionDoubleClicked(Controls(), functions->row(item)); });
    // The dialogs must be in the map before the form is bound, since the form can ask for one by
    // its id.
    BuildArgumentDialogs(fields, messages);
    // The wizard reads the servers when it is run (Restart), not when its owner is built.
    BindForm();
}

CFuncWizardDlg::~CFuncWizardDlg() = default;

void CFuncWizardDlg::BuildArgumentDialogs(FunctionCallFields& fields, IMessageSeam& messages)
{
    // Each statistics form has its own dialog id and its own element of fields.statistics, so the
    // three dialogs never share input.
    for (int form : {StatisticsForm::kVariableArea, StatisticsForm::kFixedArea, StatisticsForm::kSolid})
        m_argumentDialogs[CStatAreaForm::DialogIdOf(form)] = new CStatAreaDlg(form, fields.statistics[form], messages, this);
    m_argumentDialogs[kOtherPageDialogId] = new COtherPageSelectDlg(fields.otherPage, messages, this);
    m_argumentDialogs[kCondValueDialogId] = new CCondValueDlg(fields.condValue, messages, this);
    for (const FuncArgDialogConfig& config : CFuncArgForm::Configs())
        m_argumentDialogs[config.dialogId] = new CFuncArgDlg(config, ArgumentOf(fields, config), messages, this);
    m_argumentDialogs[kRoundDialogId] = new CRoundArgDlg(fields.round, messages, this);
    m_argumentDialogs[kSubstrDialogId] = new CSubstrArgDlg(fields.substr, messages, this);
    m_argumentDialogs[kAccountDialogId] = new CAccountFuncDlg(fields.account, m_services.provider, m_services.showAccountHelp, messages, this);
    // A caller may supply no file chooser. The fallback is a member because the dialog takes a
    // reference, which a local object would leave dangling.
    IFileChoiceSeam& files = m_services.files ? *m_services.files : m_noFiles;
    m_argumentDialogs[kDbReadDialogId] = new CDbReadDlg(fields.dbRead, m_services.importService, files, messages, this);
    m_argumentDialogs[kDbSqlDialogId] =
        new CDbSqlDlg(fields.dbSql, m_services.dictionary, m_services.accountSets, messages, this);
    m_argumentDialogs[kSqlWizardDialogId] = new CSqlWizardDlg(fields.sqlWizard, m_services.dictionary, messages, this);
}

QDialog* CFuncWizardDlg::ArgumentDialog(int dialogId) const
{
    // A lookup with find leaves the map unchanged, where operator[] would add a null entry for an
    // unknown id.
    const auto found = m_argumentDialogs.find(dialogId);
    return found == m_argumentDialogs.end() ? nullptr : found->second;
}

int CFuncWizardDlg::RunArgumentDialog(int dialogId)
{
    QDialog* dialog = ArgumentDialog(dialogId);
    // An id without a dialog answers as if the user had stepped back, so the form gets no false
    // success.
    if (!dialog)
        return WizardResult::kBack;
    // The fields may have changed since the dialog last showed them (the statistic, the account set).
    if (auto* formDialog = qobject_cast<CFormDialog*>(dialog))
        formDialog->Restart();
    // The SQL wizard derives from QDialog directly, so the Restart above does not reach it and it
    // is refreshed here. It also gets the runner, because it opens a further dialog of its own.
    if (auto* sqlWizard = qobject_cast<CSqlWizardDlg*>(dialog)) {
        sqlWizard->Reload();
        sqlWizard->SetRunner(m_runner);
    }
    // A runner that was set replaces the modal loop; without one, exec blocks until the user
    // answers.
    return m_runner ? m_runner(*dialog) : dialog->exec();
}
