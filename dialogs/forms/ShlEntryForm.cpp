/*
 * Edits one batch-file entry, a name and a path that is typed or picked through the file chooser.
 * A picked path must pass IsRunnablePath before it is taken over, and Confirm applies the same
 * test to whatever path stands at OK, together with the demand for a name that no other entry
 * uses.
 */
#include "dialogs/forms/ShlEntryForm.h"

#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/MessageSeam.h"
#include "dialogs/forms/ShlFileList.h"
#include "model/StringTable.h"

namespace {
constexpr int kFilterId = 62335;    // "批命令文件(*.shl)|*.shl||"
constexpr int kTitleId = 62334;     // "文件为"
constexpr int kDuplicateId = 62336; // "名称重复!"
constexpr int kNoNameId = 62338;    // "名称不能为空"
constexpr int kNoPathId = 62339;    // "文件不能为空"
constexpr int kBadPathId = 63086;   // "无效的路径或文件名!"
constexpr int kOpenExistingMode = 4;

// Leading and inner blanks stay: " ab  " becomes " ab", and a name of blanks alone becomes empty.
QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}
} // namespace

FileChoiceRequest CShlEntryForm::BatchFileRequest()
{
    FileChoiceRequest request;
    request.open = true;
    request.mode = kOpenExistingMode;
    request.filter = LoadResString(kFilterId);
    request.title = LoadResString(kTitleId);
    return request;
}

QString CShlEntryForm::DuplicateMessage(const QString& name)
{
    return u'"' + name + u'"' + LoadResString(kDuplicateId);
}

QString CShlEntryForm::BadPathMessage()
{
    return LoadResString(kBadPathId);
}

void CShlEntryForm::Init(IDialogControls& controls)
{
    controls.Focus(kNameId);
}

void CShlEntryForm::Exchange(CFieldExchange& exchange)
{
    exchange.Text(kNameId, m_fields.name, kMaxName);
    exchange.Text(kPathId, m_fields.path, kMaxPath);
}

void CShlEntryForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    // Save is tried last, so it runs only for a click on the browse button; when it fails, the
    // chooser does not open.
    if (id != kBrowseId || event != ControlEvent::Clicked || !Save(controls))
        return;
    const std::optional<FileChoice> choice = m_files.ChooseFile(BatchFileRequest());
    if (!choice || choice->paths.isEmpty() || choice->paths.front().isEmpty())
        return;
    if (!CShlFileList::IsRunnablePath(choice->paths.front())) {
        controls.Messages().Tell(BadPathMessage());
        return;
    }
    // Field and control are set together so that both hold the picked path; a cancelled or refused
    // choice reaches neither line.
    m_fields.path = choice->paths.front();
    controls.SetText(kPathId, m_fields.path);
}

std::optional<int> CShlEntryForm::Confirm(IDialogControls& controls)
{
    // Trimmed before the tests, so "ab " is caught as a duplicate of "ab". The control gets the
    // trimmed name even when OK is then refused.
    m_fields.name = WithoutTrailingBlanks(m_fields.name);
    controls.SetText(kNameId, m_fields.name);
    QString refusal;
    int field = kNameId;
    if (m_fields.name.isEmpty()) {
        refusal = LoadResString(kNoNameId);
    } else if (m_fields.path.isEmpty()) {
        refusal = LoadResString(kNoPathId);
        field = kPathId;
    } else if (!CShlFileList::IsRunnablePath(m_fields.path)) {
        refusal = BadPathMessage();
        field = kPathId;
    } else if (m_fields.otherNames.contains(m_fields.name)) {
        refusal = DuplicateMessage(m_fields.name);
    }
    // The refusal text doubles as the flag: empty means that no test failed.
    if (refusal.isEmpty())
        return DialogResult::kOk;
    controls.Messages().Tell(refusal);
    controls.Focus(field);
    return std::nullopt;
}
