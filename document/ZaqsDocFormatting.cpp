// The document's cell-format toggles (alignment, currency, percent, thousands, bold, italic, underline) and
// the format lock. A toggle that finds every selected cell already set clears it on all of them.
#include "document/ZaqsDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentEnvironment.h"
#include "document/EditRules.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/Table.h"

namespace {

constexpr int kLockDone = 62710;
constexpr int kUnlockDone = 62708;
constexpr int kUnlockRefused = 62709;

// Takes 1-based positions, so callers add 1 to the selection's 0-based rows and columns.
CellRange OneCell(int row, int col)
{
    return CellRange{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

// Equal texts, compared over the length of the longer one in time that does not depend on where they differ.
bool SamePassword(const QString& typed, const QString& stored)
{
    const qsizetype length = std::max(typed.size(), stored.size());
    // Starts at 1 when the lengths differ. Positions past the end read as 0, so without this a
    // text with trailing null characters would equal the shorter one.
    char16_t difference = char16_t(typed.size() != stored.size());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t a = i < typed.size() ? typed[i].unicode() : 0;
        const char16_t b = i < stored.size() ? stored[i].unicode() : 0;
        // Differences are collected and the loop never leaves early: equal characters add 0, while
        // 'a' against 'b' adds 3 and no later position can clear it.
        difference |= char16_t(a ^ b);
    }
    return difference == 0;
}

} // namespace

void CZaqsDoc::RefreshAfterFormat()
{
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    NotifyServerItems();
}

// Reads the cells until one differs from the value, then writes the whole selection once.
// Alignments 1, 1, 2 toggled with 1 all become 1; toggling again finds 1 everywhere and writes 0.
void CZaqsDoc::ToggleCellProperty(quint32 property, int value)
{
    if (!m_pTable)
        return;
    const CellRect rect = m_selection.Rect();
    bool everywhere = true;
    for (int row = rect.firstRow; row <= rect.lastRow && everywhere; ++row) {
        for (int col = rect.firstCol; col <= rect.lastCol && everywhere; ++col) {
            int current = 0;
            AreaPropertyOp(*m_pTable, 0, property, current, OneCell(row + 1, col + 1));
            everywhere = current == value;
        }
    }
    // Zero is the cleared state, so the value passed in must not be zero, or the toggle could
    // never set anything.
    int written = everywhere ? 0 : value;
    // One range covers the selection because every cell gets the same value; the corners are
    // shifted from 0-based to 1-based.
    const CellRange area{{0, qint16(rect.firstRow + 1), qint16(rect.firstCol + 1)}, {0, qint16(rect.lastRow + 1), qint16(rect.lastCol + 1)}};
    AreaPropertyOp(*m_pTable, 1, property, written, area);
    RefreshAfterFormat();
}

// The style code holds several attributes at once, so each cell's own code must be read and
// changed. Writing one code over the area would make bold cells and italic cells alike.
void CZaqsDoc::ToggleFontAttribute(EditRules::FontAttribute attribute)
{
    if (!m_pTable)
        return;
    const CellRect rect = m_selection.Rect();
    auto styleAt = [this](int row, int col) {
        int code = 0;
        AreaPropertyOp(*m_pTable, 0, AreaProperty::kFontStyle, code, OneCell(row + 1, col + 1));
        return code;
    };
    // The decision is made over the whole selection before the first write. With bold on two of
    // three cells, the third gets it too; only when all three have it is it removed.
    bool everywhere = true;
    for (int row = rect.firstRow; row <= rect.lastRow && everywhere; ++row)
        for (int col = rect.firstCol; col <= rect.lastCol && everywhere; ++col)
            everywhere = EditRules::HasFontAttribute(styleAt(row, col), attribute);
    for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
        for (int col = rect.firstCol; col <= rect.lastCol; ++col) {
            const int code = styleAt(row, col);
            int changed = everywhere ? EditRules::RemoveFontAttribute(code, attribute)
                                     : EditRules::AddFontAttribute(code, attribute);
            // Cells that already have the wanted state are not written.
            if (changed != code)
                AreaPropertyOp(*m_pTable, 1, AreaProperty::kFontStyle, changed, OneCell(row + 1, col + 1));
        }
    }
    RefreshAfterFormat();
}

// Uses the table without checking it, so callers must make sure there is one. False means that no
// lock was set: the dialog was cancelled or the password left empty.
bool CZaqsDoc::LockFormat()
{
    const std::optional<QString> password = DocumentDialogs().AskFormatLock(FormatLockRequest());
    if (!password || password->isEmpty())
        return false;
    // The table gets a pointer to the local text. Index 0 is the same one that UnlockFormat()
    // reads and clears.
    m_pTable->SetPassword(0, &*password);
    SetModifiedFlag(true);
    return true;
}

// There are three outcomes: no value when the dialog was cancelled, false for a wrong password,
// true when the lock was removed. Like LockFormat(), it needs a table.
std::optional<bool> CZaqsDoc::UnlockFormat()
{
    FormatPasswordRequest request;
    request.prompt = QStringLiteral("请输入格式口令：");
    const std::optional<QString> typed = DocumentDialogs().AskFormatPassword(request);
    if (!typed)
        return std::nullopt;
    const bool matched = SamePassword(*typed, m_pTable->GetPassword(0));
    // A null pointer removes the stored password; a mismatch leaves it in place.
    if (matched)
        m_pTable->SetPassword(0, nullptr);
    SetModifiedFlag(true);
    return matched;
}

void CZaqsDoc::OnFormatLock()
{
    if (m_pTable && LockFormat())
        ShowMessageBox(LoadResString(kLockDone));
}

void CZaqsDoc::OnFormatUnlock()
{
    if (!m_pTable)
        return;
    // The condition tests whether there is an answer, not what it is: a cancelled dialog shows no
    // message, and only then does the value choose between the two texts.
    if (const std::optional<bool> matched = UnlockFormat())
        ShowMessageBox(LoadResString(*matched ? kUnlockDone : kUnlockRefused));
}

// Unlike the menu handlers, this reports only a refused unlock; success and cancel stay silent.
void CZaqsDoc::CmdProtect(bool lock)
{
    if (!m_pTable)
        return;
    if (lock) {
        (void)LockFormat(); // Cancel leaves the format unlocked
    } else if (const std::optional<bool> matched = UnlockFormat(); matched && !*matched) {
        ShowMessageBox(LoadResString(kUnlockRefused));
    }
}

void CZaqsDoc::InstallFormatCommands()
{
    namespace Id = CommandId;
    using EditRules::FontAttribute;
    // The three alignments share one property, so they exclude each other: centring left-aligned
    // cells overwrites 1 with 2, and only a second press returns them to 0.
    m_commands.Add(Id::AlignLeft, [this] { ToggleCellProperty(AreaProperty::kHAlign, 1); });
    m_commands.Add(Id::AlignCenter, [this] { ToggleCellProperty(AreaProperty::kHAlign, 2); });
    m_commands.Add(Id::AlignRight, [this] { ToggleCellProperty(AreaProperty::kHAlign, 3); });
    m_commands.Add(Id::PercentStyle, [this] { ToggleCellProperty(AreaProperty::kPercent, 1); });
    m_commands.Add(Id::ThousandsStyle, [this] { ToggleCellProperty(AreaProperty::kThousands, 1); });
    m_commands.Add(Id::CurrencyStyle, [this] { ToggleCellProperty(AreaProperty::kCurrency, 1); });
    // These three change separate attributes within one style code, so they can be combined.
    m_commands.Add(Id::Bold, [this] { ToggleFontAttribute(FontAttribute::Bold); });
    m_commands.Add(Id::Italic, [this] { ToggleFontAttribute(FontAttribute::Italic); });
    m_commands.Add(Id::Underline, [this] { ToggleFontAttribute(FontAttribute::Underline); });
    m_commands.Add(Id::FormatLock, [this] { OnFormatLock(); });
    m_commands.Add(Id::FormatUnlock, [this] { OnFormatUnlock(); });
}
