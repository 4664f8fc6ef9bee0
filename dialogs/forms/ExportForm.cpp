/*
 * Asks for a file name and accepts it only if it passes the name checks and is not yet taken in
 * the target folder. Confirm completes the name, runs NameRefusal, looks in the folder, and stores
 * the name last, so a refusal leaves m_fields.fileName unchanged.
 */
#include "dialogs/forms/ExportForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
constexpr int kNoName = 62311;       // "请输入文件名"
constexpr int kNotText = 62312;      // "请输入Txt类型的文件名！"
constexpr int kInvalidName = 62313;  // "无效文件名，请更换文件名。"
constexpr int kExists = 62314;       // "文件已存在，请更换文件名。"
} // namespace

void CExportForm::Init(IDialogControls& controls)
{
    controls.SetText(kNameId, m_fields.fileName);
    controls.Focus(kNameId);
}

int CExportForm::NameRefusal(const QString& name)
{
    if (name.isEmpty())
        return kNoName;
    // Only the part after the last period counts, in any case: "a.b.TXT" passes, "data." does not.
    // This test precedes the character test, so "a/b.csv" is refused for its extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 || name.mid(dot + 1).compare(QStringLiteral("txt"), Qt::CaseInsensitive) != 0)
        return kNotText;
    // Only a plain name inside the folder: no folder separators, drive colons, line breaks or NUL.
    static const QString kForbidden = QStringLiteral("\\:/\r\n") + QChar(u'\0');
    const bool forbidden = std::any_of(name.begin(), name.end(), [](QChar c) { return kForbidden.contains(c); });
    if (forbidden || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return kInvalidName;
    return 0;
}

std::optional<int> CExportForm::Confirm(IDialogControls& controls)
{
    QString name = controls.Text(kNameId);
    // "report" becomes "report.txt", but "report.csv" is left as typed and refused below. The edit
    // shows the completed name even if it is refused afterwards.
    if (!name.isEmpty() && !name.contains(u'.')) {
        name += QStringLiteral(".txt");
        controls.SetText(kNameId, name);
    }
    int refusal = NameRefusal(name);
    // The folder is consulted only for an accepted name, so one with separators never becomes part
    // of a path.
    if (refusal == 0 && QFileInfo::exists(QDir(m_fields.folder).filePath(name)))
        refusal = kExists;
    if (refusal != 0) {
        controls.Messages().Tell(LoadResString(refusal));
        controls.Focus(kNameId);
        return std::nullopt;
    }
    m_fields.fileName = name;
    return DialogResult::kOk;
}
