/*
 * Collects the arguments for reading one value from a data file, with each list depending on the
 * choice before it. A path, browsed or typed, leads to the table list, and a table leads to the
 * field list; both are filled by name through the import service. Exchange carries the texts to
 * the fields, which Confirm then checks, so saving has to come first.
 */
#include "dialogs/forms/DbReadForm.h"

#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/FunctionCatalogue.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/IDataImportService.h"
#include "model/StringTable.h"

namespace {
constexpr int kOpenTitleId = 62221;
constexpr int kNoFileId = 62222;
constexpr int kNoFieldId = 62223;
constexpr int kNoRecordId = 62224;
constexpr int kRecordNotIntegerId = 62225;
constexpr int kProgramCaptionId = 57344;
const char16_t kDataFileFilter[] = u"Access文件(*.mdb)|*.mdb|dBase 文件(*.dbf)|*.dbf|MS Excel文件(*.xls)|*.xls|"
                                   u"Lotus 1-2-3 文件(*.wk4)|*.wk4|文本文件(*.txt)|*.txt||";
} // namespace

void CDbReadForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kFileId, m_fields.source);
    exchange.Text(kFieldId, m_fields.field);
    exchange.Text(kConditionId, m_fields.condition);
    exchange.Text(kTableId, m_fields.table);
    exchange.Text(kRecordId, m_fields.record);
}

void CDbReadForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    // Other events go on to the base form, which would otherwise never see them.
    if (id == kBrowseId && event == ControlEvent::Clicked)
        Browse(controls);
    else
        CArgumentForm::OnControl(controls, id, event);
}

void CDbReadForm::OnFocusLost(IDialogControls& controls, int id)
{
    // Lists are renewed when the focus leaves, not at each keystroke, so the service is not asked
    // about half-typed paths.
    if (id == kFileId)
        ListTables(controls, controls.Text(kFileId));
    else if (id == kTableId)
        ListFields(controls, controls.Text(kFileId), controls.Text(kTableId));
}

void CDbReadForm::Browse(IDialogControls& controls)
{
    FileChoiceRequest request;
    request.filter = QString::fromUtf16(kDataFileFilter);
    request.title = LoadResString(kOpenTitleId);
    const std::optional<QString> path = ChooseOneFile(m_files, request);
    if (!path)
        return;
    // Field and edit are set together, so they agree before the next Exchange.
    m_fields.source = *path;
    controls.SetText(kFileId, m_fields.source);
    ListTables(controls, m_fields.source);
}

void CDbReadForm::ListTables(IDialogControls& controls, const QString& path)
{
    // Old choices go first: if the file cannot be opened, no tables or fields of the previous file
    // remain on offer.
    controls.SetItems(kTableId, {});
    controls.SetItems(kFieldId, {});
    controls.SetText(kTableId, QString());
    controls.SetText(kFieldId, QString());
    // The order matters: without a service or path nothing is opened, and a negative result means
    // the file gave no access.
    if (!m_service || path.isEmpty() || m_service->OpenDataFile(path) < 0)
        return;
    QStringList tables;
    const int count = m_service->CountSourceTables(path);
    // Tables without a readable name are left out, so a list position need not equal the service's
    // index. Later calls therefore pass the name.
    for (int index = 0; index < count; ++index) {
        if (const std::optional<QString> name = m_service->GetSourceTableName(path, index))
            tables << *name;
    }
    controls.SetItems(kTableId, tables);
}

void CDbReadForm::ListFields(IDialogControls& controls, const QString& path, const QString& table)
{
    // Emptied before the checks, so a cleared table name also clears its field list.
    controls.SetItems(kFieldId, {});
    if (!m_service || path.isEmpty() || table.isEmpty())
        return;
    QStringList fields;
    const int count = m_service->GetSourceFieldCount(path, table);
    for (int index = 0; index < count; ++index) {
        const std::optional<DataFieldInfo> field = m_service->GetSourceFieldInfo(path, table, index);
        // An index without field information or with an empty name is skipped; the remaining
        // fields keep the source order.
        if (field && !field->name.isEmpty())
            fields << field->name;
    }
    controls.SetItems(kFieldId, fields);
}

std::optional<int> CDbReadForm::Confirm(IDialogControls& controls)
{
    // Checks run in the order file, field, record, and the chain stops at the first empty one for
    // which Refuse returns true. Table and condition may stay empty.
    if ((m_fields.source.isEmpty() && Refuse(controls, kNoFileId, kFileId))
        || (m_fields.field.isEmpty() && Refuse(controls, kNoFieldId, kFieldId))
        || (m_fields.record.isEmpty() && Refuse(controls, kNoRecordId, kRecordId)))
        return std::nullopt;
    // Reached only with a record that is not empty, so a missing number and a malformed one get
    // different messages.
    if (!IsPlainInteger(m_fields.record)) {
        controls.Messages().Tell(LoadResString(kRecordNotIntegerId), LoadResString(kProgramCaptionId));
        controls.Focus(kRecordId);
        return std::nullopt;
    }
    return DialogResult::kOk;
}
