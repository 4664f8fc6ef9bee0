/*
 * Gathers the attributes of the selected cells into the fields of a sheet, lets the user edit them
 * and writes the differences back to the table. Run drives the sequence of Read, sheet and Apply,
 * and RunOnDocument wraps it with the document's permission check, change mark and view update.
 * The value -1 runs through the whole path: reading yields it where cells disagree or a read is
 * refused, and writing skips it. Cell properties are written cell by cell, while borders and
 * diagonals are set on the whole area at once.
 */
#include "document/CellAttrCommand.h"

#include "document/CommandIds.h"
#include "document/CommandTable.h"
#include "document/ZaqsDoc.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"

namespace {

constexpr int kModifyCellAttributes = 1; // the read-only protection's operation key
constexpr int kDiagonalTooLargeId = 63162;
constexpr int kDiagonalTooLargeCode = 1060;
constexpr int kNumericType = 1;
constexpr int kTypeAsWritten = 0; // "数值" is written as type 0; the table keeps a numeric cell numeric
constexpr int kEdgePerRow = 0;
constexpr int kEdgePerColumn = 1;
constexpr int kKeywordKinds[] = {0, 1, 2, 3, 4, 5, 6, 8}; // kind 7 is the same keyword as 6

// A range whose two corners are the same cell, which lets area operations work on a single 1-based
// cell.
CellRange OneCell(int row, int col)
{
    return {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
}

int CurrencyChoice()
{
    const int choice = GlobalServices().GetSystemProfile()->GetProfileInt(QStringLiteral("SQF"),
                                                                            QStringLiteral("Money"), 0);
    // A stored value outside 0 to 4 falls back to 0, so a profile entry of 7 gives 0.
    return choice >= 0 && choice <= 4 ? choice : 0;
}

} // namespace

// Turns the 0-based selection into 1-based bounds, both ends included: rows 0 to 2 become 1 to 3.
// The table is held by reference and must outlive the command.
CCellAttrCommand::CCellAttrCommand(CTable& table, const CellRect& selection, MessageFunction showMessage)
    : m_table(table), m_nFirstRow(selection.firstRow + 1), m_nFirstCol(selection.firstCol + 1),
      m_nLastRow(selection.lastRow + 1), m_nLastCol(selection.lastCol + 1), m_showMessage(std::move(showMessage))
{
    // Guarantees that m_showMessage can be called without a check later.
    if (!m_showMessage)
        m_showMessage = [](const QString& text) { ShowMessageBox(text); };
}

int CCellAttrCommand::Property(int code, int row, int col)
{
    int value = 0;
    // The second argument selects the direction: 0 reads into `value`, 1 writes from it. A refused
    // read becomes -1 and so looks the same as an undetermined attribute.
    if (AreaPropertyOp(m_table, 0, quint32(code), value, OneCell(row, col)) != TableStatus::kOk)
        return -1;
    return value;
}

int CCellAttrCommand::Common(int firstRow, int firstCol, int lastRow, int lastCol,
                             const std::function<int(int, int)>& read, int empty)
{
    if (firstRow > lastRow || firstCol > lastCol)
        return empty;
    // The first cell sets the expected value and the scan stops at the first cell that differs: 2,
    // 2, 5 gives -1, while 2, 2, 2 gives 2.
    const int first = read(firstRow, firstCol);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            if (read(row, col) != first)
                return -1;
    return first;
}

int CCellAttrCommand::CommonProperty(int code, int firstRow, int firstCol, int lastRow, int lastCol)
{
    return Common(firstRow, firstCol, lastRow, lastCol, [this, code](int row, int col) { return Property(code, row, col); });
}

void CCellAttrCommand::AddProgramSettings(CellAttrFields& fields)
{
    CGlobalServices& services = GlobalServices();
    // Cleared first so that fields which already hold names do not get them twice.
    fields.fontNames.clear();
    for (const QString& name : services.GetUiFontHelper()->m_aszFonts)
        fields.fontNames << name;
    fields.currencyChoice = CurrencyChoice();
    fields.percentVersion = services.GetUserOptions()->GetPercentVersion();
}

CellAttrFields CCellAttrCommand::Read()
{
    CellAttrFields fields;
    auto common = [this](quint32 code) { return CommonProperty(int(code), m_nFirstRow, m_nFirstCol, m_nLastRow, m_nLastCol); };

    // The number format first; the type stays determined only with a determined format when numeric.
    const int decimals = common(AreaProperty::kDecimals);
    const int currency = common(AreaProperty::kCurrency);
    const int percent = common(AreaProperty::kPercent);
    const int thousands = common(AreaProperty::kThousands);
    // Types 0 and 1 both count as numeric here. A selection mixing them reads as 1 instead of
    // being undetermined.
    int type = Common(m_nFirstRow, m_nFirstCol, m_nLastRow, m_nLastCol, [this](int row, int col) {
        const int value = Property(int(AreaProperty::kDataType), row, col);
        return value == 0 ? kNumericType : value;
    });
    // One undetermined format member makes the whole type undetermined. Two numeric cells with 0
    // and 2 decimals give decimals -1 and therefore type -1, and ApplyToCell then leaves the type
    // page alone.
    if (type == kNumericType) {
        if (decimals < 0 || currency < 0 || percent < 0 || thousands < 0)
            type = -1;
        else
            fields.type = {type, percent, thousands, decimals, currency, false};
    }
    // Also covers the cases the branch above does not fill, a non-numeric or undetermined type,
    // whose format members keep their defaults.
    fields.type.type = type;

    CellAttrFields::FontPage& font = fields.font;
    font.style = common(AreaProperty::kFontStyle);
    font.size = common(AreaProperty::kFontSize);
    font.foreground = common(AreaProperty::kForeColor);
    font.background = common(AreaProperty::kBackColor);
    font.pattern = common(AreaProperty::kPattern);
    font.face = common(AreaProperty::kFontFace);
    fields.align.horizontal = common(AreaProperty::kHAlign);
    fields.align.vertical = common(AreaProperty::kVAlign);
    fields.align.wrap = common(AreaProperty::kWrap);

    ReadBorders(fields.frame);
    ReadDiagonals(fields.frame);

    font.keywordCell = SelectionHoldsKeywordCell() ? 1 : 0;
    font.keywordColor = m_table.GetKeywordColor();
    return fields;
}

void CCellAttrCommand::ReadBorders(CellAttrFields::FramePage& frame)
{
    const int right = int(AreaProperty::kRightLine);
    const int bottom = int(AreaProperty::kBottomLine);
    // Makes a reader with the signature Common expects. An edge line is addressed by one index,
    // the row for kEdgePerRow and the column for kEdgePerColumn, so the other coordinate is
    // ignored.
    auto edge = [this](int kind) {
        return [this, kind](int row, int col) {
            int value = 0;
            const int index = kind == kEdgePerRow ? row : col;
            return m_table.AccessEdgeLineType(0, kind, index, value) == TableStatus::kOk ? value : -1;
        };
    };
    // The top border is read as the bottom line of the row above: for rows 3 to 5 it comes from
    // row 2. Row 1 has nothing above it, so the table's edge line is used instead. The left border
    // works the same way with right lines and columns.
    if (m_nFirstRow > 1)
        frame.top = CommonProperty(bottom, m_nFirstRow - 1, m_nFirstCol, m_nFirstRow - 1, m_nLastCol);
    else
        frame.top = Common(1, m_nFirstCol, 1, m_nLastCol, edge(kEdgePerColumn));
    if (m_nFirstCol > 1)
        frame.left = CommonProperty(right, m_nFirstRow, m_nFirstCol - 1, m_nLastRow, m_nFirstCol - 1);
    else
        frame.left = Common(m_nFirstRow, 1, m_nLastRow, 1, edge(kEdgePerRow));
    frame.bottom = CommonProperty(bottom, m_nLastRow, m_nFirstCol, m_nLastRow, m_nLastCol);
    frame.right = CommonProperty(right, m_nFirstRow, m_nLastCol, m_nLastRow, m_nLastCol);
    // The last row is left out because its bottom line is the outer border. A selection of row 3
    // alone gives the block 3 to 2, which is empty, so Common returns 0 rather than -1. The
    // vertical inner lines do the same with the last column.
    frame.innerHorizontal = CommonProperty(bottom, m_nFirstRow, m_nFirstCol, m_nLastRow - 1, m_nLastCol);
    frame.innerVertical = CommonProperty(right, m_nFirstRow, m_nFirstCol, m_nLastRow, m_nLastCol - 1);
}

void CCellAttrCommand::ReadDiagonals(CellAttrFields::FramePage& frame)
{
    CellRange stored;
    const CellRange area{{0, qint16(m_nFirstRow), qint16(m_nFirstCol)}, {0, qint16(m_nLastRow), qint16(m_nLastCol)}};
    // When the area cannot be mapped, both diagonals keep the defaults of the frame page.
    if (!m_table.File().MapToStoredRange(area, stored))
        return;
    constexpr int kFalling = 1;
    constexpr int kRising = 0;
    m_table.File().FindDiagonalLine(stored, kFalling, frame.falling);
    m_table.File().FindDiagonalLine(stored, kRising, frame.rising);
}

bool CCellAttrCommand::SelectionHoldsKeywordCell()
{
    for (int kind : kKeywordKinds) {
        const std::optional<CTable::CellPosition> cell = m_table.KeywordCell(kind);
        // A keyword may have no cell, so the optional is tested before its position is compared
        // with the inclusive bounds.
        if (cell && cell->row >= m_nFirstRow && cell->row <= m_nLastRow && cell->col >= m_nFirstCol &&
            cell->col <= m_nLastCol)
            return true;
    }
    return false;
}

void CCellAttrCommand::SetIfDiffers(int code, int wanted, int row, int col)
{
    // Skips undetermined values and cells that already have the wanted one. A refused read gives
    // -1, which never equals a wanted value of 0 or more, so the write is still attempted.
    if (wanted < 0 || Property(code, row, col) == wanted)
        return;
    // A refused change leaves the cell as it was; the other cells go on.
    (void)AreaPropertyOp(m_table, 1, quint32(code), wanted, OneCell(row, col));
}

void CCellAttrCommand::ApplyToCell(const CellAttrFields& fields, int row, int col)
{
    const CellAttrFields::TypePage& type = fields.type;
    // A type of 0 or -1 writes nothing from this page, not even the number format.
    if (type.visited && type.type > 0) {
        const int current = Property(int(AreaProperty::kDataType), row, col);
        const int wanted = type.type == kNumericType ? kTypeAsWritten : type.type;
        // A cell of type 0 or 1 is already numeric and keeps its stored type. With numeric chosen,
        // a cell of type 3 is written as 0, while a cell of type 1 goes straight on to the format
        // members.
        const bool sameNumeric = type.type == kNumericType && (current == 0 || current == kNumericType);
        if (!sameNumeric && current != wanted) {
            // `wanted` is const, but the operation takes its value by reference because reads
            // return through the same argument.
            int value = wanted;
            (void)AreaPropertyOp(m_table, 1, AreaProperty::kDataType, value, OneCell(row, col));
        }
        if (type.type == kNumericType) {
            SetIfDiffers(int(AreaProperty::kDecimals), type.decimals, row, col);
            SetIfDiffers(int(AreaProperty::kPercent), type.percent, row, col);
            SetIfDiffers(int(AreaProperty::kThousands), type.thousands, row, col);
            SetIfDiffers(int(AreaProperty::kCurrency), type.currency, row, col);
        }
    }
    const CellAttrFields::FontPage& font = fields.font;
    if (font.visited) {
        SetIfDiffers(int(AreaProperty::kFontStyle), font.style, row, col);
        SetIfDiffers(int(AreaProperty::kFontSize), font.size, row, col);
        SetIfDiffers(int(AreaProperty::kForeColor), font.foreground, row, col);
        SetIfDiffers(int(AreaProperty::kBackColor), font.background, row, col);
        SetIfDiffers(int(AreaProperty::kPattern), font.pattern, row, col);
        SetIfDiffers(int(AreaProperty::kFontFace), font.face, row, col);
    }
    const CellAttrFields::AlignPage& align = fields.align;
    if (align.visited) {
        SetIfDiffers(int(AreaProperty::kHAlign), align.horizontal, row, col);
        SetIfDiffers(int(AreaProperty::kVAlign), align.vertical, row, col);
        SetIfDiffers(int(AreaProperty::kWrap), align.wrap, row, col);
    }
}

void CCellAttrCommand::Apply(const CellAttrFields& fields)
{
    for (int row = m_nFirstRow; row <= m_nLastRow; ++row)
        for (int col = m_nFirstCol; col <= m_nLastCol; ++col)
            ApplyToCell(fields, row, col);
    // The keyword colour belongs to the table, not to a cell, so it is written once after the
    // loop. It depends on the selection holding a keyword cell and on the colour having changed,
    // not on the font page's visited flag.
    if (fields.font.keywordCell && fields.font.keywordColor >= 0 &&
        fields.font.keywordColor != m_table.GetKeywordColor())
        m_table.SetKeywordColor(qint16(fields.font.keywordColor));
    if (fields.frame.visited)
        ApplyFrame(fields.frame);
}

void CCellAttrCommand::ApplyFrame(const CellAttrFields::FramePage& frame)
{
    // These numbers are passed to SetAreaLines as the kind of line, so they cannot be renumbered
    // here alone.
    enum Kind
    {
        InnerHorizontal = 1,
        InnerVertical = 2,
        Falling = 4,
        Rising = 5,
        Top = 6,
        Bottom = 7,
        Left = 8,
        Right = 9,
    };
    const CellRange area{{0, qint16(m_nFirstRow), qint16(m_nFirstCol)}, {0, qint16(m_nLastRow), qint16(m_nLastCol)}};
    const std::pair<int, int> borders[] = {{Top, frame.top},
                                           {Left, frame.left},
                                           {Bottom, frame.bottom},
                                           {Right, frame.right},
                                           {InnerHorizontal, frame.innerHorizontal},
                                           {InnerVertical, frame.innerVertical}};
    // Code 0 is still passed on; only a negative, undetermined code leaves the existing lines
    // untouched.
    for (const auto& [kind, code] : borders)
        if (code >= 0)
            (void)m_table.SetAreaLines(area, code, kind);

    // The table's own limit decides which areas can hold a diagonal; a new one it refuses is said, never
    // dropped in silence (no line on such an area has nothing to remove).
    bool refused = false;
    // The order of the conditions matters: SetAreaLines runs for code 0 as well, and `code > 0`
    // then merely decides whether a refusal is worth reporting. If both diagonals are refused, the
    // flag still leads to a single message.
    for (const auto& [kind, code] : {std::pair{int(Falling), frame.falling}, std::pair{int(Rising), frame.rising}})
        if (code >= 0 && m_table.SetAreaLines(area, code, kind) == kDiagonalTooLargeCode && code > 0)
            refused = true;
    if (refused)
        m_showMessage(LoadResString(kDiagonalTooLargeId));
}

bool CCellAttrCommand::Run(IAppDialogs& dialogs, bool withProgramSettings)
{
    // Reading finishes before the sheet opens, and a cancelled sheet returns before Apply, so the
    // table is untouched by then.
    CellAttrFields fields = Read();
    if (withProgramSettings)
        AddProgramSettings(fields);
    const std::optional<CellAttrFields> confirmed = dialogs.AskCellAttributes(fields);
    if (!confirmed)
        return false;
    Apply(*confirmed);
    return true;
}

bool CCellAttrCommand::RunOnDocument(CZaqsDoc& doc, IAppDialogs& dialogs)
{
    CTable* table = doc.GetTable();
    // The permission is tested here too, since this function is public and can be called without
    // the command's enabled state being consulted.
    if (!table || !doc.IsFormatCommandEnabled(kModifyCellAttributes))
        return false;
    CCellAttrCommand command(*table, doc.GetSelection().Rect());
    if (!command.Run(dialogs))
        return false;
    // Reached after every OK, even when no attribute differed and nothing was written.
    doc.SetModifiedFlag();
    doc.UpdateAllViews(nullptr);
    return true;
}

void CCellAttrCommand::AddCommand(CCommandTable& commands, CZaqsDoc& doc)
{
    // Both lambdas capture the document by reference, so it must outlive the entry in the command
    // table.
    commands.Add(
        CommandId::CellAttributes,
        [&doc] {
            // Without registered dialogs the command does nothing.
            if (IAppDialogs* dialogs = GlobalServices().GetAppDialogs())
                (void)RunOnDocument(doc, *dialogs); // a sheet ended with Cancel changes nothing
        },
        [&doc](CCmdUI& ui) { doc.EnableFormatCommand(kModifyCellAttributes, ui); });
}
