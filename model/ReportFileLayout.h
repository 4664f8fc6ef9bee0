#pragma once
// The byte layout of a report file, every offset, size, bit field, marker and version text in one
// place. All integers are little-endian; offsets count from the start of the stream or record.
#include <QtGlobal>

#include <array>
#include <string_view>

namespace ReportLayout {

// Streams of the report's compound file, all at its root.
inline constexpr char16_t kRepStream[] = u"ZAQ~REP";     // header, format area, page slots
inline constexpr char16_t kVepStream[] = u"ZAQ~VEP";     // variable-area lines of the pages
inline constexpr char16_t kPageExStream[] = u"PAGEEX";   // long keyword texts, one record a page
inline constexpr char16_t kStringExStream[] = u"STRINGEX";
inline constexpr char16_t kOthersStream[] = u"OTHERS";
// Temporary names while a stream or the whole file is rebuilt.
inline constexpr char16_t kVepRebuildStream[] = u"$$ZAQ~VEP";
inline constexpr char16_t kRepRewriteStream[] = u"$ZAQ~REP";
inline constexpr char16_t kVepRewriteStream[] = u"$ZAQ~VEP";
inline constexpr char16_t kPageExRewriteStream[] = u"$PageEx";

// Version texts: every write stores the current one; the others are read as older versions.
inline constexpr std::string_view kCurrentVersion = "ZAQ8.61";
inline constexpr std::string_view kAuditLibraryVersion = "ZAQ8.00"; // new files of the audit library
inline constexpr std::array<std::string_view, 4> kAcceptedVersions = {"ZAQ8.61", "ZAQ5.10", "ZAQ7.xx", "ZAQ8.00"};

// Layout marker at the end of the header: with the first value the format area always keeps
// twelve chart slots, with the second exactly as many as counted.
inline constexpr double kMarkerTwelveCharts = 3.1425927;
inline constexpr double kMarkerCountedCharts = 3.1425926;

// The fixed title text of the file format at header offset 11: "ZAQ-W8 电子报表文件" in code page
// 936, 19 bytes and a NUL (the rest of the field zero).
inline constexpr char kTitleText[] = "ZAQ-W8 \xB5\xE7\xD7\xD3\xB1\xA8\xB1\xED\xCE\xC4\xBC\xFE";

// Shortest "ZAQ~REP" stream that holds a readable file; an empty one is a new file.
inline constexpr qint64 kMinimumRepStreamSize = 4136;

// Header of "ZAQ~REP".
namespace Header {
inline constexpr int kSize = 1816;
inline constexpr int kInUse = 0;                 // byte: 1 while a computer holds the report
inline constexpr int kVersion = 1;               // 10 bytes, 8-bit, NUL-terminated
inline constexpr int kVersionSize = 10;
inline constexpr int kTitle = 11;                // 30 bytes
inline constexpr int kTitleSize = 30;
inline constexpr int kPageCount = 44;            // u32
inline constexpr int kPageDataStart = 48;        // u32
inline constexpr int kCustomKeywordName = 116;   // 60 bytes UTF-16 ("$" appended for text type)
inline constexpr int kCustomKeywordNameSize = 60;
inline constexpr int kChartCount = 176;          // i16, 0-12
inline constexpr int kPasswordPresent0 = 178;    // byte
inline constexpr int kPasswordSlot0 = 179;       // 110 bytes
inline constexpr int kPasswordPresent1 = 289;
inline constexpr int kPasswordSlot1 = 290;
inline constexpr int kPasswordSlotSize = 110;
inline constexpr int kOldCustomKeywordName = 400; // 10 bytes, 8-bit, older versions
inline constexpr int kOldCustomKeywordNameSize = 10;
inline constexpr int kKeywordOffsets = 410;      // 7 x i16, kinds 0-6
inline constexpr int kKeywordRows = 424;         // 7 x i16
inline constexpr int kKeywordCols = 438;         // 7 x i16
inline constexpr int kRowCount = 452;            // i16
inline constexpr int kColumnCount = 454;         // i16
inline constexpr int kTextBlock1Length = 464;    // u32, UTF-16 units (rounding-balance formulas)
inline constexpr int kTextBlock2Length = 472;    // u32
inline constexpr int kTextBlock3Length = 480;    // u32 (audit formulas)
inline constexpr int kFormulaBlockLength = 488;  // u32 bytes
inline constexpr int kVarAreaKind = 496;         // i32: 0 none, 1 rows, 2 columns
inline constexpr int kVarLineSize = 500;         // i32
inline constexpr int kVarAreaStart = 504;        // i16
inline constexpr int kVarAreaCapacity = 506;     // i16
inline constexpr int kTableStyleLength = 508;    // u32 bytes
inline constexpr int kDiagonalLineCount = 512;   // i32
inline constexpr int kPageStride = 516;          // u32
inline constexpr int kPageSetup = 520;           // 7 x i32, 4 x i32 margins, f32 scale
inline constexpr int kPageSetupSize = 48;
inline constexpr int kMargins = 548;
inline constexpr int kPrintScale = 564;
inline constexpr int kViewState = 1608;          // four 32-bit words
inline constexpr int kViewStateSize = 16;
inline constexpr int kViewRowHeight = 1608;      // i16
inline constexpr int kViewColumnUnit = 1610;     // i16
inline constexpr int kGridColor = 1612;          // u32 RGB
inline constexpr int kViewFlags = 1616;          // byte
inline constexpr int kZoom = 1620;               // f32, 1.4 is 100 %
inline constexpr int kLockingComputer = 1624;    // 30 bytes UTF-16 (15 units)
inline constexpr int kLockingComputerSize = 30;
inline constexpr int kDateKeywordOffset = 1802;  // i16
inline constexpr int kDateKeywordRow = 1804;     // i16
inline constexpr int kDateKeywordCol = 1806;     // i16
inline constexpr int kMarker = 1808;             // f64

// Values of a new file.
inline constexpr std::array<qint32, 4> kDefaultMargins = {25, 30, 25, 30};
inline constexpr float kDefaultPrintScale = 1.0f;
inline constexpr quint32 kDefaultGridColor = 0xC0C0C0;
inline constexpr float kDefaultZoom = 1.4f;
} // namespace Header

// Format area, right after the header.
namespace Format {
inline constexpr int kRowRecordSize = 16;
inline constexpr int kColumnRecordSize = 12;
inline constexpr int kCellRecordSize = 12;
inline constexpr int kChartRecordSize = 360;
inline constexpr int kChartSlots = 12;
inline constexpr int kDiagonalLineRecordSize = 20;
inline constexpr int kTableStyleEntrySize = 76;
inline constexpr int kFormulaRecordFixedSize = 22;
// Header and twelve chart slots: the constant part of the format-area size.
inline constexpr qint64 kFixedSize = Header::kSize + kChartSlots * kChartRecordSize; // 6136
// Room left between the format area and the pages when the page-data start has to move.
inline constexpr qint64 kPageDataReserve = 12000;
// Old-version chart records carry five 20-byte 8-bit texts at these offsets.
inline constexpr std::array<int, 5> kChartTextOffsets = {132, 153, 174, 195, 216};
inline constexpr int kChartTextSize = 20;
} // namespace Format

namespace RowFields {
inline constexpr int kHeight = 0;     // i32 pixels at 100 %
inline constexpr int kEdgeLine = 4;   // i8: line left of column 1
inline constexpr int kDataOffset = 8; // i32 within the page data
inline constexpr int kDataSize = 12;  // i32
} // namespace RowFields

namespace ColumnFields {
inline constexpr int kWidth = 0;      // i32 pixels at 100 %
inline constexpr int kTextWidth = 4;  // byte: characters of a character cell
inline constexpr int kEdgeLine = 5;   // i8: line above row 1
inline constexpr int kVarDataSize = 8; // i32: data of the variable column, else 0
inline constexpr int kDefaultTextWidth = 32;
} // namespace ColumnFields

// Cell record: a u32 id, then bit fields (bit 0 is the least significant bit of its byte).
namespace CellFields {
inline constexpr int kId = 0;
struct BitField
{
    int byte;
    int shift;
    int width;
};
inline constexpr BitField kType = {4, 0, 2};
inline constexpr BitField kHAlign = {4, 2, 2};
inline constexpr BitField kVAlign = {4, 4, 2};
inline constexpr BitField kDecimals = {5, 0, 3};
inline constexpr BitField kPercent = {5, 3, 1};
inline constexpr BitField kThousands = {5, 4, 1};
inline constexpr BitField kCurrency = {5, 5, 1};
inline constexpr BitField kFormulaMark = {5, 6, 1};
inline constexpr BitField kForeColor = {6, 0, 4};
inline constexpr BitField kBackColor = {6, 4, 4};
inline constexpr BitField kFontFace = {7, 0, 4};
inline constexpr BitField kFontSize = {7, 4, 4};
inline constexpr BitField kFontStyle = {8, 0, 3};
inline constexpr BitField kPattern = {8, 3, 2};
inline constexpr BitField kRightLine = {8, 5, 3};
inline constexpr BitField kBottomLine = {9, 0, 3};
inline constexpr BitField kCombinedCode = {9, 3, 4};
inline constexpr BitField kWrap = {9, 7, 1};
inline constexpr int kAttributeSeen = 11; // byte: 1 once a reader met a non-default attribute

// Values of a new cell.
inline constexpr int kDefaultDecimals = 2;
inline constexpr int kDefaultBackColor = 1;
inline constexpr int kDefaultFontSize = 3;
inline constexpr int kDefaultFontFace = 0;
inline constexpr int kEnglishFontFace = 12; // when the interface language is "EN-US"

// Cell types.
inline constexpr int kTypeEmpty = 0;
inline constexpr int kTypeNumeric = 1;
inline constexpr int kTypeCharacter = 2;
inline constexpr int kTypeTableStyle = 3;
} // namespace CellFields

// A cell area: two corners of {byte flags, byte pad, i16 row, i16 column}.
namespace CellRangeFields {
inline constexpr int kSize = 12;
inline constexpr int kCornerSize = 6;
inline constexpr int kFlags = 0;
inline constexpr int kRow = 2;
inline constexpr int kColumn = 4;
} // namespace CellRangeFields

namespace DiagonalLineFields {
inline constexpr int kArea = 0;      // CellRange
inline constexpr int kStyle = 12;    // i32, 1-7
inline constexpr int kDirection = 16; // i32, low 16 bits compared
inline constexpr int kMaxSpan = 30;  // last minus first, rows and columns
} // namespace DiagonalLineFields

namespace TableStyleFields {
inline constexpr int kKey = 0;       // u32
inline constexpr int kText = 4;      // 64 bytes UTF-16, at most 31 characters
inline constexpr int kTextUnits = 32;
inline constexpr int kStoredSize = 72; // the entry without its key, as the table keeps it
} // namespace TableStyleFields

namespace FormulaFields {
inline constexpr int kKey = 0;       // u32
inline constexpr int kArea = 4;      // CellRange
inline constexpr int kFlags = 16;    // i32
inline constexpr int kLength = 20;   // u16 units (bytes in older versions)
inline constexpr int kText = 22;
inline constexpr int kMaxLength = 6000;
} // namespace FormulaFields

// Page slot in "ZAQ~REP": page header, page data, 64 spare bytes.
namespace PageSlot {
inline constexpr int kHeaderSize = 116;
inline constexpr int kSpareSize = 64;
inline constexpr int kStrideOverhead = kHeaderSize + kSpareSize; // 180
inline constexpr quint8 kUnsetByte = 0x75;
inline constexpr int kNumericValueSize = 8;
} // namespace PageSlot

namespace PageHeader {
inline constexpr int kUnitNumber = 0;   // 10 bytes UTF-16, short form
inline constexpr int kUnitName = 10;    // 30 bytes
inline constexpr int kYear = 40;        // i16
inline constexpr int kQuarter = 42;
inline constexpr int kMonth = 44;
inline constexpr int kDay = 46;
inline constexpr int kCustomNumber = 48;
inline constexpr int kCustomText = 50;  // 28 bytes
inline constexpr int kUsedVarLines = 78; // u16
inline constexpr int kTickLineArea = 80; // CellRange
inline constexpr int kDataSize = 92;    // u32: stride - 116
inline constexpr int kVarPartSize = 100; // u32: used lines x line size + 64
inline constexpr int kNoCalcMark = 108; // byte
} // namespace PageHeader

namespace PageExRecord {
inline constexpr int kSize = 2048;
inline constexpr int kUnitNumber = 0;   // 200 bytes
inline constexpr int kUnitName = 200;
inline constexpr int kCustomText = 400;
inline constexpr int kDate = 600;       // 20 bytes
inline constexpr int kLongTextSize = 200;
inline constexpr int kDateSize = 20;
} // namespace PageExRecord

namespace VepStream {
inline constexpr int kCount = 0;         // u32 pages the stream is laid out for
inline constexpr int kDirectory = 4;
inline constexpr int kEntrySize = 8;     // u32 offset, u16 free mark, u16 reserved
inline constexpr int kEntryFreeMark = 4;
} // namespace VepStream

// Keyword kinds of a table page.
namespace KeywordKind {
inline constexpr int kUnitName = 0;
inline constexpr int kUnitNumber = 1;
inline constexpr int kYear = 2;
inline constexpr int kQuarter = 3;
inline constexpr int kMonth = 4;
inline constexpr int kDay = 5;
inline constexpr int kCustom = 6;
inline constexpr int kCustomText = 7; // stored and placed as kCustom
inline constexpr int kDate = 8;
inline constexpr int kCount = 9;
inline constexpr char16_t kTextTypeMarker = u'$';
} // namespace KeywordKind

// Variable-area kinds.
namespace VarArea {
inline constexpr int kNone = 0;
inline constexpr int kRows = 1;
inline constexpr int kColumns = 2;
} // namespace VarArea

// "OTHERS": the file password and the document's settings. Each field after the password is
// present only when the stream reaches its end; the protection block runs on as counted texts.
namespace OthersFields {
inline constexpr int kFilePassword = 0;      // 100 bytes: 50 UTF-16 units (older versions: 8-bit)
inline constexpr int kFilePasswordSize = 100;
inline constexpr int kPrintSettings = 100;   // 188 bytes of the document's print choices
inline constexpr int kPrintSettingsSize = 188;
inline constexpr int kPrintCopies = 160;     // i16 inside the print choices
// The other fields of the print choices that printing reads, just before the copies: the option flags (u32)
// and the chosen first and last page (u16).
inline constexpr int kPrintFlags = 148;
inline constexpr int kPrintFromPage = 152;
inline constexpr int kPrintToPage = 154;
inline constexpr quint32 kPrintFlagSelection = 0x1;
inline constexpr quint32 kPrintFlagPageNumbers = 0x2;
inline constexpr quint32 kPrintFlagCollate = 0x10;
inline constexpr int kPageBreaks = 288;      // 50 entries of 6 bytes
inline constexpr int kPageBreakCount = 50;
inline constexpr int kPageBreakSize = 6;     // kind byte, filler byte, two i16 positions
inline constexpr int kReportKind = 588;      // i32
inline constexpr qint32 kConsolidationClientKind = 20041014;
inline constexpr int kTableValue = 592;      // i16
inline constexpr int kProtectionPresent = 594; // i32: 0 ends the stream
inline constexpr int kProtectionFlag = 598;  // i32: the read-only password is the format password
inline constexpr int kProtectionPassword = 602; // i32 n, then 2n bytes of UTF-16
// After the password: i32 count of locked flags, count i32 flags, i32 m, 2m bytes of the
// editable-cell list.
inline constexpr int kWrittenOperationCount = 7;
} // namespace OthersFields

inline constexpr int kMaxRows = 9999;
inline constexpr int kMaxColumns = 255;
inline constexpr quint32 kMaxPages = 99999;

// Size of the format area: the header, twelve chart slots, the row, column and cell records,
// the text blocks (in UTF-16 units), the diagonal lines, the table-style and formula blocks.
constexpr qint64 FormatAreaSize(qint64 rows, qint64 columns, qint64 textUnits, qint64 diagonalLines,
                                qint64 tableStyleBytes, qint64 formulaBytes)
{
    return Format::kFixedSize + Format::kRowRecordSize * rows + Format::kColumnRecordSize * columns * (rows + 1) +
           2 * textUnits + Format::kDiagonalLineRecordSize * diagonalLines + tableStyleBytes + formulaBytes;
}

// Stream offset of page `page` (1-based) in "ZAQ~REP".
constexpr qint64 PageOffset(qint64 pageDataStart, qint64 stride, qint64 page)
{
    return pageDataStart + stride * (page - 1);
}

} // namespace ReportLayout
