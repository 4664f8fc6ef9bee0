#pragma once
// A report view's copy, cut, paste and paste special. Copy and cut take the selected chart, or else the selected
// cells (our records in format state, and their texts); cut then clears them. Paste and paste special share one path: the cells at the current
// cell, or a new chart where the chart paste puts it. Paste takes what the clipboard offers first; paste special
// lets the user choose among what it offers.
#include "document/CommandIds.h"
#include "document/CommandTable.h"
#include "document/PasteChoices.h"

class CViewChartEdit;
class CZaqsDoc;
class CZaqsView;
class QMimeData;

class CViewClipboard
{
public:
    static constexpr int kCopy = CommandId::EditCopy;
    static constexpr int kCut = CommandId::EditCut;
    static constexpr int kPaste = CommandId::EditPaste;
    static constexpr int kPasteSpecial = CommandId::EditPasteSpecial;

    CViewClipboard(CZaqsView& view, CZaqsDoc& document, CViewChartEdit& chartEdit);

    void InstallCommands(CCommandTable& commands);
    // Pastes the part of `data` that `kind` takes; false when nothing was pasted.
    bool Paste(const QMimeData& data, CPasteChoices::Kind kind);

private:
    bool CanCopy() const;
    void Copy();
    void CopyCells();
    bool CanCut() const;
    void Cut();
    bool CanPaste() const;
    void PasteClipboard();
    void PasteSpecial();

    CZaqsView& m_view;
    CZaqsDoc& m_document;
    CViewChartEdit& m_chartEdit;
};
