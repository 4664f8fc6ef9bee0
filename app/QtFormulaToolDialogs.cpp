// The formula tools' dialogs behind the two dialog seams.
#include "app/QtDialogs.h"
#include "app/QtFileChoices.h"
#include "dialogs/formula/CommonShlDlg.h"
#include "dialogs/formula/FormulaListDlg.h"
#include "dialogs/formula/InputPromptDlg.h"
#include "dialogs/formula/ModelSheet.h"
#include "dialogs/formula/MultiAreaPivotDlg.h"
#include "dialogs/formula/TabHuiZongWizardSheet.h"
#include "dialogs/formula/TemplateDlgs.h"
#include "dialogs/formula/VHuiZongWizardSheet.h"
#include "dialogs/forms/TemplateCatalogue.h"
#include "document/ZaqsDoc.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"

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

void CQtDialogs::ShowFormulaList(const FormulaListRequest& request)
{
    CQtFileChoices files(m_parent);
    CFormulaListDlg dialog(request, files, m_messages, m_parent);
    Run(dialog);
}

std::optional<QString> CQtDialogs::AskReportTemplate()
{
    QString path;
    CReportTemplateDlg dialog(GetCataloguePath(), path, m_messages, m_parent);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return path;
}

void CQtDialogs::ShowCustomTemplateWizard()
{
    CQtFileChoices files(m_parent);
    CModelWizardState state;
    state.cataloguePath = GetCataloguePath();
    state.workDir = GlobalServices().GetWorkDir();
    state.editIndustry = [this](const IndustryNameFields& fields) -> std::optional<IndustryNameFields> {
        IndustryNameFields edited = fields;
        CIndustryNameDlg dialog(edited, m_messages, m_parent);
        return Run(dialog) == DialogResult::kOk ? std::optional(edited) : std::nullopt;
    };
    state.editTemplate = [this, &files](const TemplateEntryFields& fields) -> std::optional<TemplateEntryFields> {
        TemplateEntryFields edited = fields;
        CTemplateEntryDlg dialog(edited, files, m_messages, m_parent);
        return Run(dialog) == DialogResult::kOk ? std::optional(edited) : std::nullopt;
    };
    // With a current document of the interpreter, a file must pass the document's test of template files.
    state.checkTemplate = [](const QString& path) {
        IShlInterpreter* interpreter = GlobalServices().GetInterpreter();
        return !interpreter || !interpreter->GetInterpreterDocument() || CZaqsDoc::CheckTemplateFile(path) == 1;
    };
    CModelSheet sheet(state, files, m_messages, m_parent);
    Run(sheet);
}

std::optional<MultiAreaPivotFields> CQtDialogs::AskMultiAreaPivot(const MultiAreaPivotFields& fields)
{
    MultiAreaPivotFields edited = fields;
    CMultiAreaPivotDlg dialog(edited, m_messages, m_parent);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return edited;
}

std::optional<QString> CQtDialogs::AskPromptEntry(const PromptRequest& request)
{
    QString entry;
    CInputPromptDlg dialog(request, entry, m_messages, m_parent);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return entry;
}

std::optional<QString> CQtDialogs::AskCommonBatchFile()
{
    CConfigProfile* profile = GlobalServices().GetSystemProfile();
    if (!profile)
        return std::nullopt;
    CShlFileList list(*profile);
    CQtFileChoices files(m_parent);
    QString path;
    auto editEntry = [this, &files](const ShlEntryFields& entry) -> std::optional<ShlEntryFields> {
        ShlEntryFields edited = entry;
        CShlEntryDlg dialog(edited, files, m_messages, m_parent);
        return Run(dialog) == DialogResult::kOk ? std::optional(edited) : std::nullopt;
    };
    CCommonShlDlg dialog(list, path, files, editEntry, m_messages, m_parent);
    if (Run(dialog) != DialogResult::kOk)
        return std::nullopt;
    return path;
}
