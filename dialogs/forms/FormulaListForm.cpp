#include "dialogs/forms/FormulaListForm.h"

#include "dialogs/forms/FileChoiceSeam.h"
#include "dialogs/forms/FormulaListText.h"
#include "dialogs/forms/MessageSeam.h"
#include "model/StringTable.h"

#include <QFileInfo>

namespace {
constexpr int kNoFormulasId = 62129;   // 62129 + kind: "本表没有单元公式！" ...
constexpr int kNewFileId = 62132;      // "新文件"
constexpr int kExportFilterId = 62133; // "文本文件(*.txt)|*.txt |批命令文件(*.shl)|*.shl|"
constexpr int kSaveAsId = 62134;       // "保存为"
constexpr int kNotSavedId = 62135;     // "文件存储失败!"
constexpr int kOnlyShlId = 63206;      // "只能导入shl文件"
constexpr int kSaveAsMode = 3;
constexpr int kImportMode = 9;
} // namespace

void CFormulaListForm::Init(IDialogControls& controls)
{
    controls.SetValue(kCellFormulasId, 1);
    Fill(controls, IFormulaListSource::CellFormulas);
}

void CFormulaListForm::Fill(IDialogControls& controls, int kind)
{
    m_nKind = kind;
    QString text;
    if (m_request.source)
        m_request.source->GetFormulaListText(short(kind), text);
    m_lines = FormulaListText::SplitLines(text);
    const bool empty = m_lines.isEmpty();
    controls.SetItems(kListId, empty ? QStringList{LoadResString(kNoFormulasId + kind)}
                                     : m_lines.mid(0, FormulaListText::kMaxListLines));
    controls.SetEnabled(kExportId, !empty);
    controls.SetEnabled(kImportId, kind == IFormulaListSource::CellFormulas && m_request.formatState);
}

void CFormulaListForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    switch (id) {
    case kCellFormulasId: Fill(controls, IFormulaListSource::CellFormulas); break;
    case kAuditFormulasId: Fill(controls, IFormulaListSource::AuditFormulas); break;
    case kRoundingFormulasId: Fill(controls, IFormulaListSource::RoundingFormulas); break;
    case kExportId: Export(controls); break;
    case kImportId: Import(controls); break;
    default: break;
    }
}

void CFormulaListForm::Export(IDialogControls& controls)
{
    FileChoiceRequest request;
    request.open = false;
    request.mode = kSaveAsMode;
    request.fileName = LoadResString(kNewFileId);
    request.title = LoadResString(kSaveAsId);
    QString filter = LoadResString(kExportFilterId).replace(QStringLiteral(" |"), QStringLiteral("|"));
    if (m_nKind == IFormulaListSource::CellFormulas) {
        request.filter = filter + u'|';
        request.defaultExtension = QStringLiteral("*.shl");
    } else {
        request.filter = filter.left(filter.indexOf(QStringLiteral("|*.txt|")) + 7) + u'|';
        request.defaultExtension = QStringLiteral("*.txt");
    }
    const std::optional<FileChoice> choice = m_files.ChooseFile(request);
    if (!choice || choice->paths.isEmpty())
        return;
    const QString path = choice->paths.front();
    const std::optional<FormulaListText::ExportForm> form = FormulaListText::FormOfPath(path);
    if (!form || !FormulaListText::WriteExport(path, m_lines, *form))
        controls.Messages().Tell(LoadResString(kNotSavedId));
}

void CFormulaListForm::Import(IDialogControls& controls)
{
    FileChoiceRequest request;
    request.open = true;
    request.mode = kImportMode;
    request.defaultExtension = QStringLiteral("*.shl");
    request.filter = QStringLiteral("批命令文件(*.shl)|*.shl||");
    request.title = QStringLiteral("导入");
    const std::optional<FileChoice> choice = m_files.ChooseFile(request);
    if (!choice || choice->paths.isEmpty())
        return;
    const QString path = choice->paths.front();
    if (QFileInfo(path).suffix().toLower() != u"shl") {
        controls.Messages().Tell(LoadResString(kOnlyShlId));
        return;
    }
    if (m_request.source)
        m_request.source->ImportFormulas(path);
    controls.SetValue(kCellFormulasId, 1);
    controls.SetValue(kAuditFormulasId, 0);
    controls.SetValue(kRoundingFormulasId, 0);
    Fill(controls, IFormulaListSource::CellFormulas);
}
