// The keyboard side of the report view: the key map, the typing guards, the in-place editor and the edit bar.
#include "view/ZaqsView.h"

#include "document/CommandIds.h"
#include "document/IMainFrameHost.h"
#include "view/CellContent.h"
#include "view/CellEdit.h"
#include "view/CellTextPainter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {
constexpr int kEditorInset = 2;
constexpr int kDefaultDecimals = 4;
} // namespace

// --- edit bar ----------------------------------------------------------------------------------------------------

void CZaqsView::UpdateEditBar(bool show)
{
    if (!m_pMainFrame)
        return;
    if (!show || !m_model.HasTable()) {
        m_pMainFrame->SetEditBarText(QString());
        m_pMainFrame->SetFontBoxes(false, -1, -1);
        return;
    }
    const CellPos cell = m_model.GetSelection().active;
    QString text;
    // A formula is shown with a leading equals sign, so A1+B1 reads =A1+B1; a cell without one
    // shows its display text.
    if (m_model.GetCellFormulaText(cell.row, cell.col, text))
        text.prepend(QLatin1Char('='));
    else
        text = CellContent::DisplayText(m_model, cell.row, cell.col, CellContent::ProgramNumberDisplay()).text;
    m_pMainFrame->SetEditBarText(text);
    const CellFont font = m_model.GetCellFont(cell.row, cell.col);
    m_pMainFrame->SetFontBoxes(true, font.nameIndex, font.sizeIndex);
}

// --- storing ------------------------------------------------------------------------------------------------------

int CZaqsView::StoreCellInput(const QString& text, int entryMode)
{
    const DocSelection saved = m_model.GetSelection();
    CellRect combined;
    const bool inCombined = m_model.GetCombinedCellRange(saved.active.row, saved.active.col, combined);
    if (inCombined) {
        // The value belongs to the combined cell's first cell.
        DocSelection first = saved;
        // Only the active cell is replaced in the copy. Typing in a combined cell over rows 2 to 4
        // and columns 1 to 3 thus stores at row 2, column 1.
        first.active = CellPos{qint16(combined.firstRow), qint16(combined.firstCol)};
        m_model.SetSelection(first);
    }
    const int result = m_model.SetCurrentCellValue(text, entryMode);
    if (inCombined)
        m_model.SetSelection(saved);
    return result;
}

void CZaqsView::ClearCellEditor()
{
    m_pCellEdit->hide();
    m_pCellEdit->clear();
    m_pCellEdit->SetCaretMode(false);
}

// The views are updated before the key is handled. The key is passed without modifiers, so an
// arrow moves the current cell and doesn't extend the selection.
void CZaqsView::RefreshCellAndHandleKey(int key)
{
    m_model.UpdateAllViews(nullptr);
    HandleGridKey(key, Qt::NoModifier);
    UpdateNameBox(true);
}

// --- typing -------------------------------------------------------------------------------------------------------

bool CZaqsView::CurrentCellTakesTyping() const
{
    if (!m_model.HasTable())
        return false;
    const CellPos cell = m_model.GetSelection().active;
    const VarAreaInfo area = m_model.GetVarAreaInfo();
    const bool dataState = m_model.IsDataState();
    if (!dataState && ((area.kind == VarAreaInfo::Rows && cell.row == area.firstLine) ||
                       (area.kind == VarAreaInfo::Columns && cell.col == area.firstLine)))
        return false;
    if (m_model.GetCellFormulaState(cell.row, cell.col) != CellContent::kNoFormula)
        return false;
    return !(dataState && m_model.GetCellType(cell.row, cell.col) == CellContent::kTableStyle);
}

// Works out the editor's rectangle, font and entry mode for the active cell without changing the
// view. An entry mode of -1 means the cell's type takes no typing, and OpenCellEditor then gives
// up.
CZaqsView::EditorPlacement CZaqsView::ComputeEditorPlacement() const
{
    EditorPlacement placement;
    const CellPos cell = m_model.GetSelection().active;
    // Starts as the single active cell, since the result of the call for the combined range isn't
    // checked.
    CellRect range{cell.row, cell.col, cell.row, cell.col};
    m_model.GetCombinedCellRange(cell.row, cell.col, range);
    if (!m_model.IsDataState()) {
        placement.entryMode = CCellEdit::FreeText;
    } else {
        switch (m_model.GetCellType(range.firstRow, range.firstCol)) {
        case CellContent::kNumericUnset:
        case CellContent::kNumeric:
            placement.entryMode = CCellEdit::NumericEntry;
            placement.decimals = m_model.GetCellNumberFormat(range.firstRow, range.firstCol).decimals;
            break;
        case CellContent::kCharacter:
            placement.entryMode = CCellEdit::FreeText;
            break;
        default:
            placement.entryMode = -1;
            break;
        }
    }
    LogFont logFont;
    // Without a usable cell font the editor falls back to the view's own font at the same zoom.
    if (!FontSizeToPixels(m_model, range.firstRow, range.firstCol, m_fZoom, logFont))
        logFont = ViewLogFont(m_fZoom);
    placement.font = m_fonts.FontFor(logFont, font());

    // A range with no line in view leaves the rectangle empty; OpenCellEditor therefore scrolls
    // before it asks for the placement.
    const bool outside = range.lastRow < m_nFirstVisibleRow || range.firstRow > m_nLastVisibleRow ||
                         range.lastCol < m_nFirstVisibleColumn || range.firstCol > m_nLastVisibleColumn;
    if (!outside) {
        EdgeRect rect =
            Geometry().RangeRect(range.firstRow, range.firstCol, range.lastRow, range.lastCol, Origin());
        // A combined cell may begin above or left of the first visible line. Its rectangle is cut
        // at the headers, so the editor doesn't cover them.
        rect.top = qMax(rect.top, m_nColumnHeaderHeight);
        rect.left = qMax(rect.left, m_nRowHeaderWidth);
        // The inset keeps the cell's border visible: edges at 100 and 180 give an editor from 102
        // to 178.
        placement.rect = QRect(QPoint(rect.left + kEditorInset, rect.top + kEditorInset),
                               QPoint(rect.right - kEditorInset, rect.bottom - kEditorInset));
    }
    return placement;
}

// Returns true once the editor is shown and ready for text; the callers send the typed text only
// then.
bool CZaqsView::OpenCellEditor()
{
    if (!CurrentCellTakesTyping())
        return false;
    const CellPos cell = m_model.GetSelection().active;
    // Scrolls only in the direction in which the active cell is out of view, to the first line of
    // the selection.
    if (cell.row < m_nFirstVisibleRow || cell.row > m_nLastVisibleRow)
        ScrollPaneVert(ScrollCode::ThumbPosition, m_model.GetSelection().Rect().firstRow);
    if (cell.col < m_nFirstVisibleColumn || cell.col > m_nLastVisibleColumn)
        ScrollPaneHorz(ScrollCode::ThumbPosition, m_model.GetSelection().Rect().firstCol);
    const EditorPlacement placement = ComputeEditorPlacement();
    if (placement.entryMode == -1)
        return false;
    if (m_pMainFrame)
        m_pMainFrame->SetEditBarText(QString());
    m_pCellEdit->clear();
    m_pCellEdit->ShowAt(placement.rect, placement.entryMode, placement.font,
                        placement.entryMode == CCellEdit::NumericEntry ? placement.decimals : kDefaultDecimals);
    return true;
}

// --- movement -----------------------------------------------------------------------------------------------------

void CZaqsView::MoveCurrentCell(Direction direction)
{
    if (!m_model.HasTable())
        return;
    const CGridGeometry geometry = Geometry();
    const DocSelection selection = m_model.GetSelection();
    CellPos cell = selection.active;
    CellRect range{cell.row, cell.col, cell.row, cell.col};
    m_model.GetCombinedCellRange(cell.row, cell.col, range);
    // Lines of no size are stepped over like hidden repeats.
    const auto step = [](const CGridAxis& axis, int from, bool forward) {
        int line = forward ? axis.Next(from) : axis.Previous(from);
        while (line >= 0 && line <= axis.LastIndex() && axis.Pixels(line) == 0)
            line = forward ? axis.Next(line) : axis.Previous(line);
        return line >= 0 && line <= axis.LastIndex() ? line : -1;
    };
    int line = -1;
    switch (direction) {
    case Direction::Up:
        line = step(geometry.Rows(), range.firstRow, false);
        break;
    case Direction::Down:
        line = step(geometry.Rows(), range.lastRow, true);
        break;
    case Direction::Left:
        line = step(geometry.Columns(), range.firstCol, false);
        break;
    case Direction::Right:
        line = step(geometry.Columns(), range.lastCol, true);
        break;
    }
    if (line < 0)
        return;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    (vertical ? cell.row : cell.col) = qint16(line);
    const DocSelection moved = CellSelection(cell.row, cell.col);
    m_model.SetSelection(moved);
    const CellRect rect = moved.Rect();
    switch (direction) {
    case Direction::Up:
        if (rect.firstRow < m_nFirstVisibleRow)
            SetFirstVisibleRow(rect.firstRow);
        break;
    case Direction::Left:
        if (rect.firstCol < m_nFirstVisibleColumn)
            SetFirstVisibleColumn(rect.firstCol);
        break;
    case Direction::Down:
        // Going down scrolls as soon as the last visible row is reached, and the new cell becomes
        // the first visible row. With the table's end in view there is nothing more to scroll to.
        // Right works the same way.
        if (rect.lastRow >= m_nLastVisibleRow && !m_bRowsEndVisible)
            SetFirstVisibleRow(rect.firstRow);
        break;
    case Direction::Right:
        if (rect.lastCol >= m_nLastVisibleColumn && !m_bColumnsEndVisible)
            SetFirstVisibleColumn(rect.firstCol);
        break;
    }
    UpdateEditBar(true);
    viewport()->update();
}

// Returns true when the key belongs to the grid, and false to let keyPressEvent treat it as
// typing. Control with D, C, X or V is sent to the frame first, before the whole-line marks are
// cleared, so these commands still find the marks.
bool CZaqsView::HandleGridKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    if (control && key == Qt::Key_D) {
        SendFrameCommand(CommandId::ToggleState);
        return true;
    }
    if (control && (key == Qt::Key_C || key == Qt::Key_X || key == Qt::Key_V)) {
        SendFrameCommand(key == Qt::Key_C ? CommandId::EditCopy
                                          : key == Qt::Key_X ? CommandId::EditCut : CommandId::EditPaste);
        return true;
    }
    const auto arrow = [&](Direction direction, int rowStep, int columnStep) {
        // Shift with an arrow extends the selection; with Control held as well, the arrow moves
        // the cell as if alone.
        if (shift && !control)
            ExtendSelection(0, 0, rowStep, columnStep);
        else
            MoveCurrentCell(direction);
    };
    const CellPos cell = m_model.GetSelection().active;
    // This first switch picks out the grid's keys. Each of them clears the whole-line marks before
    // it acts, while any other key leaves the marks alone.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
        m_model.SetWholeLineMarks(false, false);
        break;
    default:
        return false;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        MoveCurrentCell(Direction::Down);
        break;
    case Qt::Key_Up:
        arrow(Direction::Up, -1, 0);
        break;
    case Qt::Key_Down:
        arrow(Direction::Down, +1, 0);
        break;
    case Qt::Key_Left:
        arrow(Direction::Left, 0, -1);
        break;
    case Qt::Key_Right:
        arrow(Direction::Right, 0, +1);
        break;
    case Qt::Key_PageUp:
        MoveOnePageUp();
        break;
    case Qt::Key_PageDown:
        // The target is the last row now in view, with the column kept.
        MoveToCellInLine(m_nLastVisibleRow, cell.col, false);
        break;
    case Qt::Key_Home:
        if (control)
            MoveToCell(0, 0, -1, -1);
        else
            MoveToCellInLine(cell.row, 0, true);
        break;
    case Qt::Key_End:
        if (control)
            MoveToTableEnd();
        else
            MoveToRowEnd();
        break;
    case Qt::Key_Delete:
        // The mark is set only around the command, so the model can tell a clearing by the Delete
        // key from one by another way.
        m_model.SetClearingByKey(true);
        SendFrameCommand(CommandId::EditClear);
        m_model.SetClearingByKey(false);
        break;
    }
    return true;
}

// Commands go through the pane host; a view without one drops them.
void CZaqsView::SendFrameCommand(int command)
{
    if (m_pPaneHost)
        m_pPaneHost->SendFrameCommand(command);
}

// Takes keys in a fixed order: none while the mouse holds the grid, then the swallowed ones, then
// the grid's keys, and last typing. The event is accepted on each path, so no key goes on to the
// parent widget.
void CZaqsView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    // While the mouse holds the grid the keys do nothing.
    if (m_bButtonDownOnGrid) {
        event->accept();
        return;
    }
    // Tab never moves the focus away from the grid, and Shift+F10 and the menu key open nothing.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Backspace || key == Qt::Key_Escape ||
        key == Qt::Key_Menu || (key == Qt::Key_F10 && (modifiers & Qt::ShiftModifier))) {
        event->accept();
        return;
    }
    if (HandleGridKey(key, modifiers)) {
        UpdateNameBox(true);
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Text typed with Control, Alt or Meta isn't input, and neither is an event without text or
    // one whose first character can't be printed.
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint() &&
                        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // The key arrived at the view and not at the editor, so its text is handed over once the
    // editor is open; otherwise the first character would be lost.
    if (typing && OpenCellEditor())
        m_pCellEdit->TypeText(typed);
    UpdateNameBox(true);
    event->accept();
}

// Lets composed input begin right on a cell: the first event with text opens the editor, and that
// event and the following ones are passed on to it.
void CZaqsView::inputMethodEvent(QInputMethodEvent* event)
{
    if (m_bButtonDownOnGrid)
        return;
    if (m_pCellEdit->isHidden()) {
        // An event with neither committed nor composed text only ends or resets a composition and
        // must not open an editor.
        if (event->commitString().isEmpty() && event->preeditString().isEmpty())
            return;
        if (!OpenCellEditor())
            return;
    }
    QCoreApplication::sendEvent(m_pCellEdit, event);
}

QVariant CZaqsView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The active cell serves as the cursor's place, so the input method can put its window beside
    // the cell even before an editor is open.
    if (query == Qt::ImCursorRectangle) {
        const CellPos cell = m_model.GetSelection().active;
        return Geometry().CellRect(cell.row, cell.col, Origin()).Framed();
    }
    return QAbstractScrollArea::inputMethodQuery(query);
}
