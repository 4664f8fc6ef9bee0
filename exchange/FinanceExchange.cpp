/*
 * Writes and reads report sets for exchange with other software: an index file that names reports
 * and describes the fields, and a tab-separated data file with one line per cell. On the way out,
 * WriteExchangeIndex records the standard field definitions and ExportExchangeDataFile writes its
 * columns in that same fixed order. On the way in, ReadExchangeIndex gives the data-file paths and
 * ReadFieldDefinitions the column positions, which ImportExchangeDataFile needs to find its
 * values, so the definitions must be read first. Both data-file functions switch the table between
 * format state and data state as they go.
 */
#include "exchange/FinanceExchange.h"

#include "exchange/PageLayout.h"
#include "exchange/ProfileFile.h"
#include "exchange/ReportFormatTables.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/ServiceHelpers.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"
#include "model/TableWriteCheck.h"
#include "model/UnicodeTextFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FinanceExchange {
namespace {

using namespace ReportLayout;

const QString kSection = QStringLiteral("报表");
const QString kReportCount = QStringLiteral("报表数");
const QString kReportKey = QStringLiteral("报表%1");
const QString kFieldCountKey = QStringLiteral("字段数");
const QString kFieldKey = QStringLiteral("字段%1");
// Entries are written with this comma; SplitAtSeparator also accepts the ASCII one when reading.
const QString kFullWidthComma = QStringLiteral("，");
constexpr int kFirstDefinitionId = 62757; // "会计年度,1,数值" ... "字型，14，字符"
constexpr int kFirstFieldNameId = 62288;  // "会计年度" ... "字型"
constexpr int kCreateFailedId = 62771;    // "创建文件失败!"
constexpr int kOpenFailedId = 62773;      // "打开文件失败。"
constexpr int kFieldErrorId = 62309;      // "字段错误。"
constexpr int kValueWidth = 15;
// Longer fields of a data line are cut to this many characters on import, not refused.
constexpr int kMaxFieldText = 256;

// Field numbers (0-based) in the standard order.
enum Field { kYearField, kPeriod, kRow, kColumn, kType, kValue, kPage, kHeight, kWidth, kLines, kAlign, kFont, kSize, kStyle };

void Tell(int id)
{
    GlobalServices().GetUiHost()->ShowMessage(LoadResString(id));
}

QString StandardName(int field)
{
    // The string ids run on in the order of Field, so kStyle (13) loads 62301. Reordering the enum
    // would pair fields with the wrong names and definitions.
    return LoadResString(kFirstFieldNameId + field);
}

QString StandardDefinition(int field)
{
    return LoadResString(kFirstDefinitionId + field);
}

// "italic underline bold" as three characters "0" or "1".
QString StyleFlags(int code)
{
    const auto flags = ReportFormatTables::FontFlagsOf(code);
    return QString(flags.italic ? u'1' : u'0') + QString(flags.underline ? u'1' : u'0') + QString(flags.bold ? u'1' : u'0');
}

int StyleCodeOf(const QString& flags)
{
    // Characters missing from a short text count as "0". The text is ordered italic, underline,
    // bold while the flags are passed bold first, hence the indexes 2, 0, 1: "011" means underline
    // and bold.
    auto set = [&](qsizetype at) { return at < flags.size() && flags[at] == u'1'; };
    return ReportFormatTables::FontStyleCodeOf({set(2), set(0), set(1)});
}

// A number in "%f" form cut to the width; the integer digits are always kept whole.
QString NumberText(double value)
{
    const QString full = QString::number(value, 'f', 6);
    const qsizetype point = full.indexOf(u'.');
    const QString cut = FormatNumberToWidth(value, kValueWidth);
    // When the integer part alone is longer than the cut text, cutting would change the magnitude.
    // A 16-digit number has its point at index 16, beyond a text of 15 characters, so all 16
    // digits are returned without decimals.
    return point > cut.size() ? full.left(point) : cut;
}

bool BreaksTheIndex(const QString& text)
{
    // In an ini file a line break ends the entry, "=" parts key from value and "[" opens a
    // section, so a name holding one of them could not be read back.
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(u'=') || text.contains(u'[');
}

} // namespace

bool SplitAtSeparator(const QString& value, QString& name, QString& rest)
{
    const qsizetype ascii = value.indexOf(u',');
    const qsizetype wide = value.indexOf(kFullWidthComma);
    qsizetype at = -1;
    // With both commas present the later first occurrence wins, so a report name may hold an ASCII
    // comma: "A,B，C" gives "A,B" and "C". With a single kind the first one cuts, so "会计年度,1,数值"
    // leaves "1,数值" to be split again.
    if (ascii >= 0 && wide >= 0)
        at = std::max(ascii, wide);
    else
        at = ascii >= 0 ? ascii : wide;
    if (at < 0)
        return false;
    name = value.left(at);
    rest = value.mid(at + 1);
    return true;
}

QString ReportNameOfDataFile(const QString& fileName)
{
    // WriteExchangeIndex appends ".txt" itself, so the ending must be gone before the name is
    // passed on, or the entry would point to "A.txt.txt".
    return fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? fileName.left(fileName.size() - 4) : fileName;
}

bool WriteExchangeIndex(const QString& indexPath, const QString& reportName)
{
    // The name is tested first, so a refused name does not leave a newly created index behind.
    if (BreaksTheIndex(reportName) || (!QFileInfo::exists(indexPath) && !CProfileFile::CreateUnicode(indexPath))) {
        Tell(kCreateFailedId);
        return false;
    }
    CProfileFile index(indexPath);
    // A new index has no count and reads as 0, which makes its first report number 1. The name is
    // not compared with earlier entries; a repeated one gets a number of its own.
    const int count = index.GetInt(kSection, kReportCount, 0) + 1;
    const QString folder = QFileInfo(indexPath).absolutePath() + u'/';
    // The count goes in before the entry, and && stops at the first failed write. Should the entry
    // fail, ReadExchangeIndex finds no value under the new number and passes over it.
    bool written = index.WriteString(kSection, kReportCount, QString::number(count)) &&
                   index.WriteString(kSection, kReportKey.arg(count),
                                     reportName + kFullWidthComma + QDir::toNativeSeparators(folder) + reportName +
                                         QStringLiteral(".txt"));
    // No field count means that the index has no field list yet, so the whole standard list is
    // written, with keys numbered from 1.
    const int fields = index.GetInt(kSection, kFieldCountKey, 0);
    if (fields == 0) {
        written = written && index.WriteString(kSection, kFieldCountKey, QString::number(kFieldCount));
        for (int field = 0; field < kFieldCount && written; ++field)
            written = index.WriteString(kSection, kFieldKey.arg(field + 1), StandardDefinition(field));
    } else {
        // An existing list keeps its key numbers, but each recognised entry is replaced by the
        // standard definition, whose position matches the column order of ExportExchangeDataFile.
        // Entries with unknown names stay as they are.
        std::array<bool, kFieldCount> found{};
        for (int number = 1; number <= fields && written; ++number) {
            QString name, rest;
            if (!SplitAtSeparator(index.GetString(kSection, kFieldKey.arg(number)), name, rest))
                continue;
            for (int field = 0; field < kFieldCount; ++field)
                if (name == StandardName(field)) {
                    written = index.WriteString(kSection, kFieldKey.arg(number), StandardDefinition(field));
                    found[size_t(field)] = true;
                }
        }
        int next = fields;
        for (int field = 0; field < kFieldCount && written; ++field)
            if (!found[size_t(field)])
                written = index.WriteString(kSection, kFieldKey.arg(++next), StandardDefinition(field));
    }
    if (!written)
        Tell(kCreateFailedId);
    return written;
}

int ReadExchangeIndex(const QString& indexPath, QStringList& names, QStringList& paths)
{
    CProfileFile index(indexPath);
    // Both lists are appended to, not cleared, and always together, so names and paths added here
    // match by index.
    const int count = index.GetInt(kSection, kReportCount, 0);
    if (count <= 0)
        return 0;
    const QDir folder = QFileInfo(indexPath).absoluteDir();
    for (int number = 1; number <= count; ++number) {
        QString name, path;
        // The default text holds no comma, so a number without an entry fails the split and is
        // skipped instead of ending the loop.
        if (!SplitAtSeparator(index.GetString(kSection, kReportKey.arg(number), QStringLiteral("报表1")), name, path))
            continue;
        path = path.trimmed();
        const bool windowsPath = path.contains(u'\\');
        // A bare file name belongs to the index's folder: "a.txt" in the index /data/x.ini means
        // /data/a.txt. A path with "/" and no backslash is kept as written.
        if (!path.contains(u'/') && !windowsPath) {
            path = folder.filePath(path);
        } else if (windowsPath && !QFileInfo::exists(path)) {
            // A set written on Windows and carried here: its data files lie beside the index.
            path = folder.filePath(path.mid(path.lastIndexOf(u'\\') + 1));
        }
        names.append(name);
        paths.append(path);
    }
    return 1;
}

int ReadFieldDefinitions(const QString& indexPath, FieldDefinitions& fields)
{
    CProfileFile index(indexPath);
    const int count = index.GetInt(kSection, kFieldCountKey, 0);
    if (count <= 0)
        return kFieldErrorId;
    // Start with position 0 for all fields. A field that the index does not list keeps it, and the
    // import takes 0 as "column absent".
    for (int field = 0; field < kFieldCount; ++field)
        fields[size_t(field)] = {StandardName(field), 0, QString()};
    for (int number = 1; number <= count; ++number) {
        QString name, rest;
        if (!SplitAtSeparator(index.GetString(kSection, kFieldKey.arg(number)), name, rest))
            continue;
        QString position, type;
        // An entry without a type word has no second comma: "name,3" leaves "3" as the rest, which
        // is then the position, and the type stays empty.
        if (!SplitAtSeparator(rest, position, type))
            position = rest;
        // Names are compared trimmed. If two entries name the same field, the later one replaces
        // the earlier; unknown names are ignored.
        for (int field = 0; field < kFieldCount; ++field)
            if (name.trimmed() == StandardName(field))
                fields[size_t(field)] = {name.trimmed(), TextToInteger(position), type.trimmed()};
    }
    return 0;
}

int LoginYear()
{
    bool ok = false;
    const int year = GlobalServices().GetLoginService()->GetLoginProperty(QStringLiteral("CIYear")).toInt(&ok);
    // A missing, non-numeric or non-positive login year falls back to the system clock.
    return ok && year > 0 ? year : QDate::currentDate().year();
}

bool ExportExchangeDataFile(const QString& dataPath, CTable& table, int fiscalYear)
{
    // State and page are noted before anything changes, because the export has to leave the format
    // state and turn through the pages; the end of the function puts them back.
    const bool wasFormat = table.IsInFormatState();
    const quint32 pageBefore = table.GetCurrentPage();
    if (wasFormat && !CheckTableWrite(table.LeaveFormatState(1)))
        return false;
    // A report without pages gets one, so that the page loop below still writes its cells.
    if (table.GetPageCount() == 0 && !CheckTableWrite(table.AppendRowsColsPages(1, TableStructure::kPages)))
        return false;
    // QSaveFile collects the output in a temporary file and replaces the target on commit, so a
    // cancelled or failed export leaves an earlier data file untouched.
    QSaveFile file(dataPath);
    if (!file.open(QIODevice::WriteOnly)) {
        Tell(kCreateFailedId);
        return false;
    }
    file.write(QByteArray("\xFF\xFE", 2));
    const CUiFontHelper* fonts = GlobalServices().GetUiFontHelper();
    const bool monthPlaced = table.KeywordCell(KeywordKind::kMonth).has_value();
    bool pagesRead = true;
    for (quint32 page = 1; page <= table.GetPageCount(); ++page) {
        // Turning the page writes the one left; a data file without the later pages is not written.
        if (!CheckTableWrite(table.SetCurrentPage(page))) {
            pagesRead = false;
            break;
        }
        QString period;
        // The period comes from the page's month keyword. It stays empty if the report has no such
        // cell, or if the month cannot be read or lies outside 1 to 12.
        if (monthPlaced) {
            CellValue month;
            if (table.GetPageKeyword(KeywordKind::kMonth, month, page) == TableStatus::kOk && month.number >= 1 &&
                month.number <= 12)
                period = QString::number(int(month.number));
        }
        const PageLayout layout = PageLayout::Of(table, table.UsedVarAreaLines().value_or(1));
        QString text;
        // Skipped rows and columns are left out, but the others keep their own numbers: with row 3
        // skipped, row 4 follows row 2.
        for (int row = 1; row <= layout.rows; ++row) {
            if (layout.SkipsRow(row))
                continue;
            const qint16 height = table.RowHeight(row);
            for (int col = 1; col <= layout.columns; ++col) {
                if (layout.SkipsColumn(col))
                    continue;
                using namespace AreaProperty;
                CellValue value;
                // A cell whose value cannot be read still gets its line, with a default value, so
                // its size and formats are not lost.
                if (table.GetCellValue(value, row, col, page) != TableStatus::kOk)
                    value = CellValue();
                const qint16 width = table.ColumnWidth(col);
                // A cell stores its right and bottom lines only. Its left line is the right line
                // of the neighbour before it and its top line the bottom line of the cell above;
                // the first column and row have no neighbour and use the table's edge lines.
                const int left = col == 1 ? table.RowEdgeLine(row) : CellAttribute(table, kRightLine, row, col - 1);
                const int top = row == 1 ? table.ColumnEdgeLine(col) : CellAttribute(table, kBottomLine, row - 1, col);
                const bool number = value.type == CellValue::Number;
                const bool hasText = value.type == CellValue::Text || value.type == CellValue::TableStyle;
                // The order must stay that of Field and of the standard definitions. The lines
                // entry packs four digits as left, right, top, bottom: "1012" is left 1, right 0,
                // top 1, bottom 2.
                const QStringList fields = {
                    QString::number(fiscalYear),
                    period,
                    QString::number(row),
                    QString::number(col),
                    number ? QStringLiteral("1") : hasText ? QStringLiteral("2") : QString(),
                    number ? NumberText(value.number) : hasText ? table.StripVersionMarker(value.text) : QString(),
                    QString::number(page),
                    QString::number(height),
                    QString::number(width),
                    QString::number(left) + QString::number(CellAttribute(table, kRightLine, row, col)) +
                        QString::number(top) + QString::number(CellAttribute(table, kBottomLine, row, col)),
                    QString::number(CellAttribute(table, kHAlign, row, col)),
                    fonts->FontName(CellAttribute(table, kFontFace, row, col)),
                    QString::number(ReportFormatTables::FontSizePoints(CellAttribute(table, kFontSize, row, col))),
                    StyleFlags(CellAttribute(table, kFontStyle, row, col)),
                };
                text += fields.join(u'\t') + QStringLiteral("\r\n");
            }
        }
        file.write(CUnicodeTextFile::ToUtf16Le(text));
    }
    if (!pagesRead)
        file.cancelWriting();
    // A failed write is remembered by QSaveFile and makes the commit fail, so the writes above
    // need no test of their own.
    const bool committed = pagesRead && file.commit();
    if (pagesRead && !committed)
        Tell(kCreateFailedId);
    if (wasFormat && !CheckTableWrite(table.EnterFormatState()))
        return false;
    // Page 0 means that there was no current page to return to. A failed return gives false even
    // though the data file has been committed by then.
    if (!wasFormat && pageBefore != 0 && !CheckTableWrite(table.SetCurrentPage(pageBefore)))
        return false;
    return committed;
}

namespace {

// One line of the data file, cut at its tabs. Field looks a value up by the position given in the
// index, counted from 1; position 0 or one past the end of a short line gives an empty string.
struct DataLine
{
    QStringList fields;
    QString Field(const FieldDefinitions& definitions, int field) const
    {
        const int position = definitions[size_t(field)].position;
        return position >= 1 && position <= fields.size() ? fields[position - 1] : QString();
    }
};

} // namespace

bool ImportExchangeDataFile(const QString& dataPath, CTable& table, const FieldDefinitions& fields)
{
    QFile file(dataPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(kOpenFailedId);
        return false;
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xFF\xFE"))
        bytes.remove(0, 2);
    // Two bytes make one UTF-16 unit, so an odd last byte is dropped: 7 bytes give 3 units.
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    // With LF removed, CR alone ends a line, and no LF is left in front of the next line's first
    // field.
    text.remove(u'\n');
    std::vector<DataLine> lines;
    for (const QString& line : text.split(u'\r', Qt::SkipEmptyParts)) {
        DataLine data;
        // Empty parts are kept here, unlike empty lines above: an empty period must still take its
        // place or the fields after it would shift.
        for (const QString& field : line.split(u'\t'))
            data.fields.append(field.left(kMaxFieldText));
        lines.push_back(std::move(data));
    }
    // Without a page column all values go to page 1.
    const bool pages = fields[kPage].position > 0;
    // First pass: find the table size and page count from the lines, so that the table is large
    // enough before formats and values are set. Lines whose row is outside 1 to 9998 or column
    // outside 1 to 255 are counted and left out.
    int rows = 0, columns = 0, pageCount = 1, refused = 0;
    for (const DataLine& line : lines) {
        const int row = TextToInteger(line.Field(fields, kRow));
        const int col = TextToInteger(line.Field(fields, kColumn));
        if (row < 1 || row > 9998 || col < 1 || col > 255) {
            ++refused;
            continue;
        }
        rows = std::max(rows, row);
        columns = std::max(columns, col);
        if (pages)
            pageCount = std::max(pageCount, std::clamp(TextToInteger(line.Field(fields, kPage)), 1, 99999));
    }
    if (!table.IsInFormatState() && table.EnterFormatState() != TableStatus::kOk)
        return false;
    // Counts are kept to the table's limits when read, so only memory can refuse them.
    if ((rows > 0 && table.File().SetRowCount(rows) != TableStatus::kOk) ||
        (columns > 0 && table.File().SetColumnCount(columns) != TableStatus::kOk))
        return false;
    // The counts were set on the underlying file, so the table itself has to be told that its
    // structure changed.
    table.MarkStructureChanged();
    const CUiFontHelper* fonts = GlobalServices().GetUiFontHelper();
    using namespace AreaProperty;
    // Also keeps out the lines refused in the first pass: each of them has a row or column below 1
    // or above the limits, and rows and columns never exceed those limits.
    auto valid = [&](int row, int col) { return row >= 1 && row <= rows && col >= 1 && col <= columns; };
    // Second pass: formats, set in the format state. They carry no page, so for a cell listed on
    // several pages the last line decides.
    for (const DataLine& line : lines) {
        const int row = TextToInteger(line.Field(fields, kRow));
        const int col = TextToInteger(line.Field(fields, kColumn));
        if (!valid(row, col))
            continue;
        const QString type = line.Field(fields, kType);
        if (type == u"1" || type == u"2")
            SetCellAttribute(table, kDataType, type == u"1" ? 1 : 2, row, col);
        // The cell lies inside the table (valid), the only place where sizes and edge lines are taken.
        if (fields[kHeight].position > 0) {
            qint16 height = qint16(TextToInteger(line.Field(fields, kHeight)));
            (void)table.AccessRowColSize(1, 0, row, height);
        }
        if (fields[kWidth].position > 0) {
            qint16 width = qint16(TextToInteger(line.Field(fields, kWidth)));
            (void)table.AccessRowColSize(1, 1, col, width);
        }
        const QString lineTypes = line.Field(fields, kLines);
        // Needs exactly the four digits of the export. Left and top are used in the first column
        // and row alone, since elsewhere the neighbour's own line supplies them.
        if (lineTypes.size() == 4) {
            int left = lineTypes[0].digitValue(), top = lineTypes[2].digitValue();
            SetCellAttribute(table, kRightLine, lineTypes[1].digitValue(), row, col);
            SetCellAttribute(table, kBottomLine, lineTypes[3].digitValue(), row, col);
            if (col == 1)
                (void)table.AccessEdgeLineType(1, 0, row, left);
            if (row == 1)
                (void)table.AccessEdgeLineType(1, 1, col, top);
        }
        if (fields[kAlign].position > 0)
            SetCellAttribute(table, kHAlign, TextToInteger(line.Field(fields, kAlign)), row, col);
        if (fields[kFont].position > 0) {
            const QString face = line.Field(fields, kFont);
            // A font name that the helper does not know leaves the cell's font unchanged.
            for (int index = 0; index < CUiFontHelper::kFontCount; ++index)
                if (fonts->FontName(index) == face)
                    SetCellAttribute(table, kFontFace, index, row, col);
        }
        if (fields[kSize].position > 0)
            SetCellAttribute(table, kFontSize, ReportFormatTables::FontSizeIndexOf(TextToInteger(line.Field(fields, kSize)), 0), row, col);
        if (fields[kStyle].position > 0)
            SetCellAttribute(table, kFontStyle, StyleCodeOf(line.Field(fields, kStyle)), row, col);
    }
    // Formats are complete; pages and values follow outside the format state.
    if (table.LeaveFormatState(0) != TableStatus::kOk)
        return false;
    // Adds just the missing pages: with 1 present and 3 needed, 2 are appended. Surplus pages are
    // not removed.
    if (int(table.GetPageCount()) < pageCount &&
        !CheckTableWrite(table.AppendRowsColsPages(pageCount - int(table.GetPageCount()), TableStructure::kPages)))
        return false;
    for (const DataLine& line : lines) {
        const int row = TextToInteger(line.Field(fields, kRow));
        const int col = TextToInteger(line.Field(fields, kColumn));
        if (!valid(row, col))
            continue;
        // The same clamp as in the first pass, so the page cannot exceed the count provided for.
        const quint32 page = pages ? quint32(std::clamp(TextToInteger(line.Field(fields, kPage)), 1, 99999)) : 1;
        const QString type = line.Field(fields, kType);
        const QString value = line.Field(fields, kValue);
        // Lines without a type, and texts without a value, write nothing and pass the check below
        // as kOk.
        int status = TableStatus::kOk;
        if (type == u"1")
            status = table.SetCellValue(CellValue::OfNumber(TextToNumber(value)), row, col, page, false);
        else if (type == u"2" && !value.isEmpty())
            status = table.SetCellValue(CellValue::OfText(value), row, col, page, false);
        if (!CheckTableStorage(status)) // a value its cell does not take is left out
            return false;
    }
    if (!CheckTableWrite(table.SetCurrentPage(1)))
        return false;
    // Refused lines do not fail the import; their number goes to the error log.
    if (refused > 0)
        GlobalServices().GetLogWriter()->WriteErrorLog(QStringLiteral("\r\n%1").arg(refused));
    return true;
}

} // namespace FinanceExchange
