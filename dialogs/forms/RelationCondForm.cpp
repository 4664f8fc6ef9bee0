/*
 * Collects the two keywords and the related report file that make up a relation condition. Init
 * offers the same keyword list in both combos, and Browse puts a chosen path into the file field.
 * Confirm checks m_fields, not the controls, so a saving Exchange has to run before it.
 */
#include "dialogs/forms/RelationCondForm.h"

#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/FormulaClauses.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

namespace {
constexpr int kKeywordIds[] = {62037, 62038, 62039, 62040, 62036, 62035};
constexpr int kReportFilterId = 62232;
constexpr int kOpenTitleId = 62221;
constexpr int kOpenReportMode = 4;
constexpr int kNoOwnItemId = 62233;
constexpr int kNoFileId = 62234;
constexpr int kNoOtherItemId = 62235;
constexpr int kBadPathId = 63086;
} // namespace

void CRelationCondForm::Init(IDialogControls& controls)
{
    QStringList keywords;
    for (int id : kKeywordIds)
        keywords << LoadResString(id);
    controls.SetItems(kOwnItemId, keywords);
    controls.SetItems(kOtherItemId, keywords);
}

void CRelationCondForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kOwnItemId, m_fields.ownItem);
    exchange.Text(kFileId, m_fields.relatedFile);
    exchange.Text(kOtherItemId, m_fields.otherItem);
}

void CRelationCondForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    // Clicks on other controls, and other events of this one, go on to the base class, which must
    // still see them.
    if (id == kBrowseId && event == ControlEvent::Clicked)
        Browse(controls);
    else
        CArgumentForm::OnControl(controls, id, event);
}

void CRelationCondForm::Browse(IDialogControls& controls)
{
    FileChoiceRequest request;
    request.defaultExtension = QStringLiteral("*.rep");
    request.filter = LoadResString(kReportFilterId);
    request.title = LoadResString(kOpenTitleId);
    request.mode = kOpenReportMode;
    // A cancelled choice leaves the path already in the field untouched.
    if (const std::optional<QString> path = ChooseOneFile(m_files, request))
        controls.SetText(kFileId, *path);
}

std::optional<int> CRelationCondForm::Confirm(IDialogControls& controls)
{
    // The checks run in order and stop once a Refuse returns true, so the user gets one message at
    // a time. The path check stands last so that an empty path is reported as a missing file and
    // not as a bad path.
    const bool refused = (m_fields.ownItem.isEmpty() && Refuse(controls, kNoOwnItemId, kOwnItemId))
                         || (m_fields.relatedFile.isEmpty() && Refuse(controls, kNoFileId, kFileId))
                         || (m_fields.otherItem.isEmpty() && Refuse(controls, kNoOtherItemId, kOtherItemId))
                         || (!IsWritableRelationPath(m_fields.relatedFile) && Refuse(controls, kBadPathId, kFileId));
    if (refused)
        return std::nullopt;
    return DialogResult::kOk;
}
