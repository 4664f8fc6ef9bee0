/*
 * Turns cell records into bytes and back for the clipboard. AppendTo writes one record of fixed
 * size at the end of a byte array, and Read takes one out by its index and checks it before
 * handing it over. Both use the same offsets, so they must change together. The checking is on the
 * reading side only: AppendTo writes whatever the fields hold, and Read refuses a record with a
 * value out of range.
 */
#include "document/NativeCellRecord.h"

#include "model/AreaPropertyOp.h"
#include "model/LittleEndian.h"

namespace {

// Byte offsets of the record.
constexpr int kPropertiesOffset = 0; // SlotCount x i32
constexpr int kHasFormulaOffset = 72; // i32, 0 or 1
constexpr int kFormulaAreaOffset = 76; // CellRange, 12 bytes
// Ties the offsets to the sizes: 18 slots of 4 bytes end at 72, the flag ends at 76, and the
// 12-byte area ends at 88. A new slot without moved offsets stops the build.
static_assert(kPropertiesOffset + NativeCellRecord::SlotCount * 4 == kHasFormulaOffset);
static_assert(kFormulaAreaOffset + ReportLayout::CellRangeFields::kSize == NativeCellRecord::kSize);

// The largest value of each slot: the width of its field in the cell record.
constexpr std::array<qint32, NativeCellRecord::SlotCount> kMaxValue = {
    3,  // type
    3,  // horizontal alignment
    3,  // vertical alignment
    7,  // decimal places
    1,  // percent sign
    1,  // thousands separator
    1,  // currency symbol
    15, // background colour
    15, // foreground colour
    3,  // fill pattern
    15, // font name
    7,  // font style
    15, // font size
    7,  // right line
    7,  // bottom line
    7,  // left line
    7,  // top line
    1,  // line wrap
};

// Rows and columns count from 1 here, so 0 is refused.
bool IsCellOfTable(qint16 row, qint16 col)
{
    return row >= 1 && row <= ReportLayout::kMaxRows && col >= 1 && col <= ReportLayout::kMaxColumns;
}

// Both corners must lie in the table and be in order; a single cell, with first equal to last,
// passes.
bool IsFormulaArea(const CellRange& area)
{
    return IsCellOfTable(area.first.row, area.first.col) && IsCellOfTable(area.last.row, area.last.col) &&
           area.first.row <= area.last.row && area.first.col <= area.last.col;
}

} // namespace

// The table is indexed by slot, so its order must follow the Slot enum. An index outside 0 to 17
// gives -1 too, the same answer as the left and top lines.
int NativeCellRecord::PropertyOf(int slot)
{
    static constexpr std::array<int, SlotCount> kProperty = {
        int(AreaProperty::kDataType),  int(AreaProperty::kHAlign),    int(AreaProperty::kVAlign),
        int(AreaProperty::kDecimals),  int(AreaProperty::kPercent),   int(AreaProperty::kThousands),
        int(AreaProperty::kCurrency),  int(AreaProperty::kBackColor), int(AreaProperty::kForeColor),
        int(AreaProperty::kPattern),   int(AreaProperty::kFontFace),  int(AreaProperty::kFontStyle),
        int(AreaProperty::kFontSize),  int(AreaProperty::kRightLine), int(AreaProperty::kBottomLine),
        -1,                            -1,                            int(AreaProperty::kWrap)};
    return slot >= 0 && slot < SlotCount ? kProperty[size_t(slot)] : -1;
}

void NativeCellRecord::AppendTo(QByteArray& bytes) const
{
    char record[kSize] = {};
    for (int slot = 0; slot < SlotCount; ++slot)
        LittleEndian::Put<qint32>(record, kPropertiesOffset + 4 * slot, properties[size_t(slot)]);
    LittleEndian::Put<qint32>(record, kHasFormulaOffset, hasFormula ? 1 : 0);
    // Written even when hasFormula is false, so that the record keeps its fixed size.
    CellRangeToBytes(formulaArea, record + kFormulaAreaOffset);
    bytes.append(record, kSize);
}

std::optional<NativeCellRecord> NativeCellRecord::Read(const QByteArray& bytes, qsizetype index)
{
    // Only whole records count: 100 bytes hold one record, so index 1 is refused although 12 bytes
    // follow the first.
    if (index < 0 || index >= CountIn(bytes))
        return std::nullopt;
    const char* record = bytes.constData() + index * kSize;
    NativeCellRecord cell;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const qint32 value = LittleEndian::Get<qint32>(record, kPropertiesOffset + 4 * slot);
        // One bad slot rejects the whole record; values are not clamped. A type of 4, for example,
        // exceeds its largest value 3.
        if (value < 0 || value > kMaxValue[size_t(slot)])
            return std::nullopt;
        cell.properties[size_t(slot)] = value;
    }
    const qint32 hasFormula = LittleEndian::Get<qint32>(record, kHasFormulaOffset);
    if (hasFormula != 0 && hasFormula != 1)
        return std::nullopt;
    cell.hasFormula = hasFormula == 1;
    cell.formulaArea = CellRangeFromBytes(record + kFormulaAreaOffset);
    // The area is checked only when the flag is set; without a formula its numbers are passed on
    // as they were read.
    if (cell.hasFormula && !IsFormulaArea(cell.formulaArea))
        return std::nullopt;
    return cell;
}
