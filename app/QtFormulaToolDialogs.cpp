// The formula tools' dialogs behind the two dialog seams.
#include "app/QtDialogs.h"
#include "dialogs/formula/TabHuiZongWizardSheet.h"
#include "dialogs/formula/VHuiZongWizardSheet.h"

namespace {

// The fields after a wizard that ended with "完成", nothing after Cancel.
template <class Sheet, class Run>
std::optional<ConsolidationWizardFields> RunWizard(ConsolidationWizardFields fields, IMessageSeam& messages,
                                                   QWidget* parent, Run run)
{
    Sheet sheet(fields, messages, parent);
    if (run(sheet) != WizardButton::kFinish)
        return std::nullopt;
    return fields;
}

} // namespace

std::optional<ConsolidationWizardFields> CQtDialogs::AskTableConsolidation(const ConsolidationWizardFields& fields)
{
    return RunWizard<CTabHuiZongWizardSheet>(fields, m_messages, m_parent, [this](QDialog& sheet) { return Run(sheet); });
}

std::optional<ConsolidationWizardFields> CQtDialogs::AskVarAreaConsolidation(const ConsolidationWizardFields& fields)
{
    return RunWizard<CVHuiZongWizardSheet>(fields, m_messages, m_parent, [this](QDialog& sheet) { return Run(sheet); });
}
