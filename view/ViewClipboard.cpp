/*
 * Decides for each clipboard command whether the selected chart or the cells are meant, and hands
 * the work to the chart editor or the document. Copy, Cut and PasteClipboard first offer the
 * command to the document's command edit and stop when it takes it. CanCopy and CanCut set the
 * state of the commands and are asked again when the command runs. PasteClipboard and PasteSpecial
 * differ in how they pick a kind; both then go through Paste, which extracts the data of that
 * kind.
 */
#include "view/ViewClipboard.h"

#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/StringTable.h"
#include "view/ViewChartEdit.h"
#include "view/ZaqsView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

constexpr int kEditCellKey = 0;  // the read-only protection's key of editing cells
constexpr int kCutFailed = 62002; // "剪切操作失败！"

} // namespace

CViewClipboard::CViewClipboard(CZaqsView& view, CZaqsDoc& document, CViewChartEdit& chartEdit)
    : m_view(view), m_document(document), m_chartEdit(chartEdit)
{
}

void CViewClipboard::InstallCommands(CCommandTable& commands)
{
    // The handlers capture this object, so it must outlive their use in the command table.
    const auto whilePasteable = [this](CCmdUI& ui) { ui.Enable(CanPaste()); };
    commands.Add(kCopy, [this] { Copy(); }, [this](CCmdUI& ui) { ui.Enable(CanCopy()); })
        .Add(kCut, [this] { Cut(); }, [this](CCmdUI& ui) { ui.Enable(CanCut()); })
        .Add(kPaste, [this] { PasteClipboard(); }, whilePasteable)
        .Add(kPasteSpecial, [this] { PasteSpecial(); }, whilePasteable);
}

// --- copy and cut -------------------------------------------------------------------------------------------

bool CViewClipboard::CanCopy() const
{
    // Other programs' objects cannot be copied; with one selected there is nothing to copy.
    if (m_document.GetSelectedItem() >= 0)
        return m_chartEdit.HasSelectedChart();
    return m_document.HasTable();
}

void CViewClipboard::Copy()
{
    // Forwarding comes first, so the command edit can take the copy even when the report has
    // nothing to copy.
    if (m_document.ForwardToCommandEdit(kCopy) || !CanCopy())
        return;
    if (m_chartEdit.HasSelectedChart())
        m_chartEdit.CopySelectedChart();
    else
        CopyCells();
}

void CViewClipboard::CopyCells()
{
    // CopyCells saves the modified flag and puts it back, so a plain copy leaves the document's
    // modified state as it was.
    const bool wasModified = m_document.IsModified();
    // The clipboard takes ownership of the released data. A null result leaves its old content in
    // place.
    if (std::unique_ptr<QMimeData> cells = m_document.CopySelection())
        QApplication::clipboard()->setMimeData(cells.release());
    m_document.SetModifiedFlag(wasModified);
}

bool CViewClipboard::CanCut() const
{
    // A chart under edit can be copied but not cut, because cutting would delete it.
    if (m_chartEdit.HasSelectedChart())
        return m_chartEdit.CanClearSelectedChart();
    return CanCopy();
}

void CViewClipboard::Cut()
{
    if (m_document.ForwardToCommandEdit(kCut) || !CanCut() || m_view.AnotherViewEditsChart())
        return;
    if (m_chartEdit.HasSelectedChart()) {
        m_chartEdit.CutSelectedChart();
        return;
    }
    // The lock is checked before CopyCells, so a refused cut leaves the clipboard untouched.
    if (m_document.IsOperationLocked(kEditCellKey)) {
        m_document.ShowOperationRefused(kEditCellKey);
        return;
    }
    CopyCells();
    // Clearing follows the copy, after CopyCells has restored the modified flag, so a change
    // marked here is kept. When 0 is returned, the cells are still on the clipboard.
    if (m_document.ClearSelectedArea() == 0)
        ShowMessageBox(LoadResString(kCutFailed));
}

// --- paste --------------------------------------------------------------------------------------------------

bool CViewClipboard::CanPaste() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && m_document.HasTable() && CPasteChoices(*data).PlainPaste().has_value();
}

void CViewClipboard::PasteClipboard()
{
    if (m_document.ForwardToCommandEdit(kPaste))
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    // Without a plain kind nothing is pasted, but the item rectangles are still clamped.
    if (const std::optional<CPasteChoices::Kind> kind = CPasteChoices(*data).PlainPaste())
        Paste(*data, *kind);
    // A chart pasted where its report had it may lie beyond this table.
    m_view.ClampItemRects();
}

void CViewClipboard::PasteSpecial()
{
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    if (!dialogs || !offered)
        return;
    // The clipboard may change while the dialog is open: the choice is made over what it held when it opened.
    const std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
    // QMimeData cannot be copied as an object, so the bytes of each format are copied one by one.
    for (const QString& format : offered->formats())
        data->setData(format, offered->data(format));
    const CPasteChoices choices(*data);
    if (choices.Entries().empty())
        return;
    const std::optional<PasteSpecialFields> chosen = dialogs->AskPasteSpecial(choices.DialogFields());
    // A cancelled dialog gives no value. The choice is an index into Entries(): with three
    // entries, 0 to 2 are accepted.
    if (!chosen || chosen->chosen < 0 || chosen->chosen >= int(choices.Entries().size()))
        return;
    Paste(*data, choices.Entries()[size_t(chosen->chosen)].kind);
}

bool CViewClipboard::Paste(const QMimeData& data, CPasteChoices::Kind kind)
{
    const std::unique_ptr<QMimeData> taken = CPasteChoices(data).DataOf(kind);
    if (kind == CPasteChoices::Kind::Chart)
        return m_chartEdit.PasteChart(*taken);
    // A cell paste needs text in the extracted data; without it the document is not called.
    if (!taken->hasText())
        return false;
    m_document.PasteFromData(*taken);
    return true;
}
