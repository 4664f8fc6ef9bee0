/*
 * Runs two small entry dialogs: one takes an industry name, the other a template's name and path.
 * Exchange moves values between the controls and the caller's fields, which both classes hold by
 * reference, and Confirm judges those fields, not the controls. A Confirm that refuses shows one
 * message, focuses the edit concerned and returns nothing; an accepting one returns kOk.
 */
#include "dialogs/forms/TemplateEntryForms.h"

#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/forms/TemplateCatalogue.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {
constexpr int kNoIndustryId = 62264;   // "请输入行业名称!"
constexpr int kIndustryExistsId = 62265; // "此行业已存在，请重新输入"
constexpr int kBrowseTitleId = 62266;  // "浏览"
constexpr int kNoTemplateNameId = 62267; // "请输入模板名称!"
constexpr int kNoTemplatePathId = 62268; // "请输入模板路径!"
constexpr int kOpenExistingMode = 4;
} // namespace

void CIndustryNameForm::Init(IDialogControls& controls)
{
    controls.SetText(kLabelId, m_fields.label);
}

void CIndustryNameForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kNameId, m_fields.name, kMaxLength);
}

std::optional<int> CIndustryNameForm::Confirm(IDialogControls& controls)
{
    const QString& name = m_fields.name;
    // The comparison ignores ASCII case, so "Bank" is refused when "bank" is listed; the result
    // counts only after the empty and the unstorable name have been ruled out.
    const bool exists = std::any_of(m_fields.existingNames.begin(), m_fields.existingNames.end(),
                                    [&name](const QString& other) { return SameCatalogueName(name, other); });
    const QString refusal = name.isEmpty()                   ? LoadResString(kNoIndustryId)
                            : !IsStorableIndustryName(name) ? UnstorableNameMessage()
                            : exists                        ? LoadResString(kIndustryExistsId)
                                                            : QString();
    // An empty text stands for acceptance, so each refusal above has to load as non-empty text.
    if (refusal.isEmpty())
        return DialogResult::kOk;
    controls.Messages().Tell(refusal);
    controls.Focus(kNameId);
    return std::nullopt;
}

void CTemplateEntryForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kNameId, m_fields.name, kMaxLength);
    exchange.Text(kPathId, m_fields.path, kMaxLength);
}

void CTemplateEntryForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id != kBrowseId || event != ControlEvent::Clicked)
        return;
    FileChoiceRequest request;
    request.open = true;
    request.mode = kOpenExistingMode;
    request.defaultExtension = QStringLiteral("rep");
    request.filter = QStringLiteral("Template Files (*.rep)|*.REP||");
    request.title = LoadResString(kBrowseTitleId);
    const std::optional<FileChoice> choice = m_files.ChooseFile(request);
    // No choice or an empty list of paths leaves the path edit as it was; of several paths the
    // first is taken.
    if (choice && !choice->paths.isEmpty())
        controls.SetText(kPathId, choice->paths.front());
}

std::optional<int> CTemplateEntryForm::Confirm(IDialogControls& controls)
{
    int refusal = 0;
    if (m_fields.path.isEmpty())
        refusal = m_fields.name.isEmpty() ? kNoTemplateNameId : kNoTemplatePathId;
    // Checked only while no other refusal is chosen, so one confirmation shows at most one
    // message.
    if (refusal == 0 && !IsStorableTemplateName(m_fields.name)) {
        controls.Messages().Tell(UnstorableNameMessage());
        controls.Focus(kNameId);
        return std::nullopt;
    }
    if (refusal == 0)
        return DialogResult::kOk;
    controls.Messages().Tell(LoadResString(refusal));
    controls.Focus(refusal == kNoTemplateNameId ? kNameId : kPathId);
    return std::nullopt;
}
