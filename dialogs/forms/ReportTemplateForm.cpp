/*
 * Fills the industry list and, for the chosen industry, the template list, then hands the chosen
 * template's path to the caller's string. Init and each change of the industry go through
 * FillTemplates, which refreshes the shown names and m_paths together; Confirm uses the list
 * position to pick the path.
 */
#include "dialogs/forms/ReportTemplateForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "dialogs/forms/TemplateCatalogue.h"
#include "model/StringTable.h"

namespace {
constexpr int kNoTemplatesId = 62229; // "无模板定义，请先添加模板"
} // namespace

void CReportTemplateForm::Init(IDialogControls& controls)
{
    // Emptied up front, so the caller's string stays empty unless Confirm accepts a choice.
    m_resultPath.clear();
    QStringList industries;
    GetCatalogueIndustries(m_strCataloguePath, industries);
    controls.SetItems(kIndustryListId, industries);
    controls.SetItems(kTemplateListId, {});
    if (industries.isEmpty())
        return;
    controls.SetValue(kIndustryListId, 0);
    FillTemplates(controls);
}

void CReportTemplateForm::FillTemplates(IDialogControls& controls)
{
    m_paths.clear();
    QStringList names;
    GetIndustryTemplates(m_strCataloguePath, controls.Text(kIndustryListId), names, m_paths);
    // Names and paths are emptied together, so Confirm finds no path even for position 0 and
    // refuses.
    if (HoldsNoTemplates(names)) {
        names.clear();
        m_paths.clear();
    }
    controls.SetItems(kTemplateListId, names);
    if (!names.isEmpty())
        controls.SetValue(kTemplateListId, 0);
}

void CReportTemplateForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kIndustryListId && event == ControlEvent::Changed)
        FillTemplates(controls);
}

std::optional<int> CReportTemplateForm::Confirm(IDialogControls& controls)
{
    const int chosen = controls.Value(kTemplateListId);
    if (chosen >= 0 && chosen < m_paths.size()) {
        m_resultPath = m_paths[chosen];
        return DialogResult::kOk;
    }
    controls.Messages().Tell(LoadResString(kNoTemplatesId));
    return std::nullopt;
}
