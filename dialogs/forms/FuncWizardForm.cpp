#include "dialogs/forms/FuncWizardForm.h"

#include "dialogs/forms/FunctionCatalogue.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/forms/StatAreaForm.h"
#include "model/StringTable.h"

#include <exception>
#include <stdexcept>

namespace {
constexpr int kServiceFailureId = 62198;
constexpr int kLedgerServerId = 62208;
constexpr int kFinishId = 62082;
constexpr int kNextTextId = 62209;
constexpr int kAccountDialogId = 441;
constexpr int kCondValueDialogId = 221;
constexpr int kUnitNameDialogId = 543;
constexpr int kLedgerKind = 5;
constexpr int kOtherKind = 1;
constexpr int kPai = 12;
constexpr int kRound = 11;
} // namespace

CFuncWizardForm::CFuncWizardForm(FunctionCallFields& fields, IFunctionProvider* provider,
                                 IArgumentDialogRunner& dialogs, std::function<QString()> accountSetNumber)
    : m_fields(fields), m_provider(provider), m_dialogs(dialogs), m_accountSetNumber(std::move(accountSetNumber))
{
}

template <class Step>
bool CFuncWizardForm::Guarded(IDialogControls& controls, const QString& serverName, Step step)
{
    try {
        if (!m_provider)
            throw std::runtime_error("no formula servers");
        step();
        return true;
    } catch (const std::exception&) {
        const QString message = LoadResString(kServiceFailureId);
        controls.Messages().Tell(serverName.isEmpty() ? message : serverName + u' ' + message);
        return false;
    }
}

void CFuncWizardForm::Init(IDialogControls& controls)
{
    m_servers.clear();
    QString reading;
    const bool read = Guarded(controls, reading, [&] {
        const int count = m_provider->ServerCount();
        for (int index = 0; index < count; ++index) {
            reading.clear();
            m_servers.push_back(m_provider->Server(index));
            reading = m_servers.back().name;
        }
    });
    if (!read) {
        m_servers.clear();
        controls.SetItems(kCategoriesId, {});
        controls.SetItems(kFunctionsId, {});
        return;
    }
    QStringList categories;
    for (const FunctionServerRecord& server : m_servers)
        categories << server.name;
    for (const FixedFunctionCategory& fixed : FixedFunctionCategories())
        categories << LoadResString(fixed.nameId);
    controls.SetItems(kCategoriesId, categories);
    controls.SetValue(kCategoriesId, 0);
    OnCategoryChanged(controls, 0);
}

void CFuncWizardForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kCategoriesId && event == ControlEvent::Changed)
        OnCategoryChanged(controls, controls.Value(kCategoriesId));
    else if (id == kFunctionsId && event == ControlEvent::Changed)
        OnFunctionChanged(controls, controls.Value(kFunctionsId));
    else if (id == kNextId && event == ControlEvent::Clicked)
        Next(controls);
}

std::optional<int> CFuncWizardForm::Confirm(IDialogControls& controls)
{
    Next(controls);
    return std::nullopt;
}

QStringList CFuncWizardForm::ServerFunctionEntries(int serverIndex)
{
    const int serverId = m_servers.at(serverIndex).serverId;
    const QStringList names = m_provider->ListFunctionsOfServer(serverId, true);
    const QStringList otherNames = m_provider->ListFunctionsOfServer(serverId, false);
    QStringList entries;
    for (qsizetype index = 0; index < names.size() && !names.at(index).isEmpty(); ++index)
        entries << names.at(index) + u'(' + otherNames.value(index) + u')';
    return entries;
}

void CFuncWizardForm::OnCategoryChanged(IDialogControls& controls, int index)
{
    if (index < 0)
        return;
    m_categoryIndex = index;
    m_categoryText = controls.Items(kCategoriesId).value(index);
    const int serverCount = static_cast<int>(m_servers.size());
    QStringList functions;
    if (index < serverCount) {
        m_fields.category = FunctionCategory::kAccount;
        m_serverIndex = index;
        QString title;
        const bool listed = Guarded(controls, m_servers.at(index).name, [&] {
            functions = ServerFunctionEntries(index);
            title = m_provider->ServerDescription(m_servers.at(index).serverId);
        });
        if (!listed)
            functions.clear();
        controls.SetText(kTitleId, title);
    } else {
        const std::vector<FixedFunctionCategory>& fixed = FixedFunctionCategories();
        if (index - serverCount >= static_cast<int>(fixed.size()))
            return;
        const FixedFunctionCategory& category = fixed.at(index - serverCount);
        m_fields.category = category.category;
        functions = category.functions;
        controls.SetText(kTitleId, category.titleId ? LoadResString(category.titleId) : SystemCategoryTitle());
        controls.SetText(kNextId, LoadResString(category.nextTextId));
        if (category.category == FunctionCategory::kStatistics)
            m_fields.statForm = StatisticsForm::kFixedArea;
        else if (category.category == FunctionCategory::kMathematics)
            m_fields.mathIndex = 1;
        else if (category.category == FunctionCategory::kText || category.category == FunctionCategory::kSystem)
            m_fields.textIndex = 1;
    }
    controls.SetItems(kFunctionsId, functions);
    controls.SetValue(kFunctionsId, 0);
    OnFunctionChanged(controls, 0);
}

void CFuncWizardForm::OnFunctionChanged(IDialogControls& controls, int index)
{
    m_functionIndex = index;
    m_fields.functionName = controls.Items(kFunctionsId).value(index);
    const QString& name = m_fields.functionName;
    switch (m_fields.category) {
    case FunctionCategory::kStatistics:
        m_fields.statForm = StatisticsFormOf(name);
        m_fields.statistics[m_fields.statForm].statistic = StatisticOfPosition(index);
        break;
    case FunctionCategory::kMathematics:
        m_fields.mathIndex = MathIndexOf(name);
        controls.SetText(kNextId, LoadResString(m_fields.mathIndex == kPai ? kFinishId : kNextTextId));
        break;
    case FunctionCategory::kText:
        m_fields.textIndex = TextIndexOf(name);
        break;
    case FunctionCategory::kSystem:
        controls.SetText(kTitleId, SystemCategoryTitle());
        break;
    default:
        break;
    }
}

int CFuncWizardForm::ArgumentDialogId() const
{
    using namespace FunctionCategory;
    switch (m_fields.category) {
    case kStatistics:
        return CStatAreaForm::DialogIdOf(m_fields.statForm);
    case kAccount:
        return kAccountDialogId;
    case kMathematics:
        if (m_fields.mathIndex >= 1 && m_fields.mathIndex <= 10)
            return 335 + m_fields.mathIndex;
        return m_fields.mathIndex == kRound ? 347 : 0;
    case kConditional:
        return kCondValueDialogId;
    case kDatabase:
        if (m_fields.functionName == u"INDB")
            return 330;
        if (m_fields.functionName == u"INDBSQL")
            return 523;
        return m_fields.functionName == u"GETRECORD" ? 530 : 0;
    case kText:
        if (m_fields.textIndex >= 1 && m_fields.textIndex <= 5)
            return 330 + m_fields.textIndex;
        if (m_fields.textIndex == 6)
            return 401;
        return m_fields.textIndex == 7 ? 400 : 0;
    case kSystem:
        return kUnitNameDialogId;
    default:
        return 0;
    }
}

bool CFuncWizardForm::IsLedgerServer(int serverIndex) const
{
    const QString ledger = LoadResString(kLedgerServerId).toUpper();
    return m_servers.at(serverIndex).name.left(ledger.size()).toUpper() == ledger;
}

bool CFuncWizardForm::PrepareAccountFunction(IDialogControls& controls)
{
    if (m_serverIndex < 0 || m_serverIndex >= static_cast<int>(m_servers.size()))
        return false;
    const FunctionServerRecord& server = m_servers.at(m_serverIndex);
    AccountFuncFields& account = m_fields.account;
    return Guarded(controls, server.name, [&] {
        account.functionName = m_provider->ListFunctionsOfServer(server.serverId, true).value(m_functionIndex);
        account.caption = server.name;
        account.helpOffset = server.helpOffset;
        account.kind = IsLedgerServer(m_serverIndex) ? kLedgerKind : kOtherKind;
        account.identity = account.kind == kLedgerKind ? m_provider->FindFunction(account.functionName)
                                                       : AccountFunctionIdentity{};
        account.form = m_provider->FunctionForm(account.functionName);
        account.description = m_provider->FunctionDescription(account.functionName);
    });
}

void CFuncWizardForm::Next(IDialogControls& controls)
{
    if (m_fields.category == FunctionCategory::kNone || controls.Items(kFunctionsId).isEmpty())
        return;
    if (m_fields.category == FunctionCategory::kAccount && !PrepareAccountFunction(controls))
        return;
    const int dialogId = ArgumentDialogId();
    if (dialogId == 0) {
        controls.EndDialog(WizardResult::kWithoutArguments);
        return;
    }
    if (dialogId == kUnitNameDialogId && m_accountSetNumber)
        m_fields.unitAccountSet = m_accountSetNumber();
    AfterArgumentDialog(controls, m_dialogs.RunArgumentDialog(dialogId));
}

void CFuncWizardForm::OnFunctionDoubleClicked(IDialogControls& controls, int index)
{
    if (index < 0)
        return;
    controls.SetValue(kFunctionsId, index);
    OnFunctionChanged(controls, index);
    if (m_fields.category != FunctionCategory::kAccount || !IsLedgerServer(m_serverIndex)) {
        Next(controls);
        return;
    }
    if (!PrepareAccountFunction(controls))
        return;
    AccountFuncFields& account = m_fields.account;
    const bool referenced = Guarded(controls, account.caption,
                                    [&] { account.argumentText = m_provider->FunctionReference(account.identity); });
    if (referenced)
        controls.EndDialog(WizardResult::kChosen);
}

void CFuncWizardForm::AfterArgumentDialog(IDialogControls& controls, int result)
{
    if (result == WizardResult::kCancelled) {
        m_fields.category = FunctionCategory::kNone;
        m_fields.functionName.clear();
        m_categoryText.clear();
        controls.EndDialog(WizardResult::kCancelled);
        return;
    }
    if (result == WizardResult::kChosen) {
        controls.EndDialog(WizardResult::kChosen);
        return;
    }
    const int functionIndex = m_functionIndex;
    controls.SetValue(kCategoriesId, m_categoryIndex);
    OnCategoryChanged(controls, m_categoryIndex);
    controls.SetValue(kFunctionsId, functionIndex);
    OnFunctionChanged(controls, functionIndex);
}
