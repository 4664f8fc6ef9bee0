// The writer of the XML exchange format.
#include "exchange/XmlExchange.h"

#include "exchange/PageLayout.h"
#include "exchange/ReportFormatTables.h"
#include "model/A1Reference.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <QDate>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <map>

namespace XmlExchange {
namespace {

using namespace ReportLayout;

// Turns an open report table into one XML document holding cell geometry, values, formulas,
// formats and keyword data. ExportReportToXml finds the table and obtains the settings, and
// WriteReport then opens the target, picks the pages and hands the stream to a ReportWriter. The
// writer walks the grid row by row and emits one element per cell that is neither skipped nor
// empty in span. Keyword cells met on the way leave their year, month and day in shared maps, so
// the per-page dates can be written only after the whole grid. The target file is replaced only by
// a successful commit at the end.
constexpr int kCellMappingFailedId = 62026; // "单元转换错误！"
constexpr int kNoWriteAccessId = 62041;     // "对该目录没有写入权限,请联系支持人员"
constexpr int kConvertedId = 62042;         // "转换完成"
constexpr int kProcessingFailedId = 62043;  // "程序处理异常,请联系支持人员"
constexpr int kDateNameId = 63246;          // "日期"

// Returned by reference so that SetSettingsAsker can assign through it. The local static is built
// on first use, which keeps it independent of the initialisation order of other globals.
SettingsAsker& Asker()
{
    static SettingsAsker asker;
    return asker;
}

void Tell(int id)
{
    GlobalServices().GetUiHost()->ShowMessage(LoadResString(id));
}

// The text without the characters XML does not allow (controls other than tab, line feed and carriage return,
// lone surrogates, U+FFFE and U+FFFF).
QString XmlSafe(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A high surrogate followed by a low one is a valid character beyond U+FFFF and is copied
        // as a pair. The extra increment stops the low half from being seen again and dropped as a
        // lone surrogate.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            safe += text[i];
            safe += text[++i];
            continue;
        }
        if (QChar::isSurrogate(unit) || unit == 0xFFFE || unit == 0xFFFF)
            continue;
        if (unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r')
            continue;
        safe += text[i];
    }
    return safe;
}

// A number as plain decimal text with at most 15 significant digits.
QString NumberText(double value)
{
    QString text = QString::number(value, 'g', 15);
    // The 'g' format switches to an exponent for very large or very small values, so those are
    // formatted again in fixed notation. For example 0.00001 gives "1e-05", then
    // "0.000010000000000", and is trimmed to "0.00001".
    if (text.contains(u'e')) {
        text = QString::number(value, 'f', 15);
        // The test for a point protects the zeros of whole numbers: 1e20 loses its fraction zeros
        // and then the point, and the loop stops there. Nonzero values too small for 15 decimals
        // end up as zero.
        while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
            text.chop(1);
    }
    return text;
}

QString KeywordName(CTable& table, int kind)
{
    switch (kind) {
    case KeywordKind::kUnitName: return LoadResString(62036);
    case KeywordKind::kUnitNumber: return LoadResString(62035);
    case KeywordKind::kYear: return LoadResString(62037);
    case KeywordKind::kQuarter: return LoadResString(62038);
    case KeywordKind::kMonth: return LoadResString(62039);
    case KeywordKind::kDay: return LoadResString(62040);
    case KeywordKind::kDate: return LoadResString(kDateNameId);
    // Custom keywords and unlisted kinds both take the name stored in the table file.
    default: return table.File().GetCustomKeywordName();
    }
}

// Tells WriteKeyword which kinds carry their value in the text member instead of the number
// member. The custom kind is decided there, because it depends on the table file.
bool IsTextKeyword(int kind)
{
    return kind == KeywordKind::kUnitName || kind == KeywordKind::kUnitNumber || kind == KeywordKind::kDate;
}

QString FontStyleName(int code)
{
    // The position is the style code, and the codes are not bit flags: 3 is UNDERLINE, while bold
    // with slope is 4. Codes outside 0 to 7 fall back to NORMAL.
    static const char* const kNames[] = {"NORMAL",     "BOLD",           "SLOPE",           "UNDERLINE",
                                         "BOLD_SLOPE", "BOLD_UNDERLINE", "SLOPE_UNDERLINE", "BOLD_SLOPE_UNDERLINE"};
    return QString::fromLatin1(kNames[code >= 0 && code < 8 ? code : 0]);
}

QString FillTypeText(int fill)
{
    switch (fill) {
    case 1: return QStringLiteral("4");
    case 2: return QStringLiteral("3");
    case 3: return QStringLiteral("5");
    default: return QStringLiteral("6");
    }
}

// Holds references to the table, its file and the settings, so all three must outlive the writer.
// The date maps fill up during Write and are never cleared, so use one instance per document.
class ReportWriter
{
public:
    ReportWriter(CTable& table, const ExportSettings& settings, std::vector<int> pages)
        : m_table(table), m_file(table.File()), m_settings(settings), m_pages(std::move(pages))
    {
    }

    // False when a cell could not be mapped.
    bool Write(QXmlStreamWriter& xml, const QString& reportName)
    {
        xml.writeStartDocument(QStringLiteral("1.0"));
        xml.writeStartElement(QStringLiteral("izaq_export"));
        xml.writeAttribute(QStringLiteral("export_type"), QStringLiteral("zaq_report"));
        xml.writeAttribute(QStringLiteral("format"), m_settings.format ? QStringLiteral("1") : QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("data"), m_settings.data ? QStringLiteral("1") : QStringLiteral("0"));
        // The three settings flags are only recorded as attributes here; the elements written for
        // each cell do not depend on them.
        xml.writeAttribute(QStringLiteral("formula"), m_settings.formula ? QStringLiteral("1") : QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("repname"), XmlSafe(reportName));
        const PageLayout layout = PageLayout::Of(m_table, m_table.UsedVarAreaLines().value_or(1));
        for (int row = 1; row <= layout.rows; ++row) {
            if (layout.SkipsRow(row))
                continue;
            const qint16 height = m_table.RowHeight(row);
            for (int col = 1; col <= layout.columns; ++col) {
                if (layout.SkipsColumn(col))
                    continue;
                int storedRow = 0, storedCol = 0;
                // Rows and columns of the laid-out grid differ from those in the file. Calls on
                // m_file take the stored position, while calls on m_table take the laid-out one.
                if (!m_file.MapToStoredCell(row, col, storedRow, storedCol)) {
                    Tell(kCellMappingFailedId);
                    // Leaves the document unfinished, with elements still open. The caller must
                    // discard the output, and need not report the failure again.
                    return false;
                }
                const CellSpan span = CombinedSpanAt(m_file, storedRow, storedCol);
                // A span without rows gets no element; its end row would otherwise come before its
                // start row.
                if (span.rows == 0)
                    continue;
                const qint16 width = m_table.ColumnWidth(col);
                WriteCell(xml, row, col, storedRow, storedCol, span, height, width);
            }
        }
        // Must follow the grid loop, because WriteKeyword collects the date parts while cells are
        // written.
        WriteKeywordDates(xml);
        xml.writeEndElement();
        xml.writeEndDocument();
        return true;
    }

private:
    // Reads one property of one cell by passing the same cell as both corners of the area. The
    // value starts at 0, so 0 is the result if the operation writes nothing.
    int Attribute(quint32 type, int row, int col)
    {
        int value = 0;
        AreaPropertyOp(m_table, 0, type, value, {{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}});
        return value;
    }

    CellValue ValueOn(int row, int col, int page)
    {
        CellValue value;
        // On failure the value is reset, so nothing left behind by the failed call reaches the
        // output.
        if (m_table.GetCellValue(value, row, col, quint32(page)) != TableStatus::kOk)
            value = CellValue();
        return value;
    }

    // A carriage return is written as a character reference, so that readers do not take it for a line end.
    static void Element(QXmlStreamWriter& xml, const QString& name, const QString& text)
    {
        const QString safe = XmlSafe(text);
        if (!safe.contains(u'\r')) {
            xml.writeTextElement(name, safe);
            return;
        }
        xml.writeStartElement(name);
        const QStringList parts = safe.split(u'\r');
        // The reference goes before each part but the first, so empty parts keep neighbouring
        // carriage returns: "a\r\rb" splits into "a", "" and "b" and gets two references.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                xml.writeEntityReference(QStringLiteral("#13"));
            xml.writeCharacters(parts[i]);
        }
        xml.writeEndElement();
    }
    static void Element(QXmlStreamWriter& xml, const QString& name, int number)
    {
        xml.writeTextElement(name, QString::number(number));
    }

    void WriteCell(QXmlStreamWriter& xml, int row, int col, int storedRow, int storedCol, const CellSpan& span,
                   int height, int width)
    {
        using namespace AreaProperty;
        xml.writeStartElement(QStringLiteral("cell_property"));
        Element(xml, QStringLiteral("height"), height);
        Element(xml, QStringLiteral("width"), width);
        Element(xml, QStringLiteral("start_row"), row);
        Element(xml, QStringLiteral("start_col"), col);
        // End positions are inclusive: a cell starting at row 3 with a span of 2 rows ends at row
        // 4.
        Element(xml, QStringLiteral("end_row"), row + span.rows - 1);
        Element(xml, QStringLiteral("end_col"), col + span.columns - 1);
        // Page 1 decides the data type for the whole cell, even when page 1 is not among the
        // exported pages.
        const CellValue first = ValueOn(row, col, 1);
        const bool fixed = first.type == CellValue::TableStyle;
        const bool numeric = first.type == CellValue::Empty || first.type == CellValue::Number;
        Element(xml, QStringLiteral("data_type"), fixed ? QStringLiteral("5") : numeric ? QStringLiteral("14") : QStringLiteral("15"));
        const QString fixedText = fixed ? m_table.StripVersionMarker(first.text) : QString();
        // A leading entry comes before the page entries, so three exported pages give four
        // cell_value elements. It holds the text of a fixed cell and is empty for others.
        Element(xml, QStringLiteral("cell_value"), fixedText);
        for (int page : m_pages) {
            if (fixed) {
                Element(xml, QStringLiteral("cell_value"), fixedText);
                continue;
            }
            const CellValue value = ValueOn(row, col, page);
            // Each page's value is formatted by its own type, not by the type found on page 1.
            // Types other than number and text give an empty element, which keeps the entries in
            // step with the pages.
            Element(xml, QStringLiteral("cell_value"),
                    value.type == CellValue::Number ? NumberText(value.number)
                    : value.type == CellValue::Text ? m_table.StripVersionMarker(value.text)
                                                    : QString());
        }
        Element(xml, QStringLiteral("decimal_digits"), Attribute(kDecimals, row, col));
        Element(xml, QStringLiteral("has_comma"), Attribute(kThousands, row, col) ? QStringLiteral("true") : QStringLiteral("false"));
        Element(xml, QStringLiteral("currency_symbol"), Attribute(kCurrency, row, col) ? 1 : 0);
        Element(xml, QStringLiteral("has_percent"), Attribute(kPercent, row, col) ? QStringLiteral("true") : QStringLiteral("false"));
        Element(xml, QStringLiteral("multi_line"), Attribute(kWrap, row, col) ? 1 : 0);
        Element(xml, QStringLiteral("font_name_index"), ReportFormatTables::ExchangeFontName(Attribute(kFontFace, row, col)));
        Element(xml, QStringLiteral("font_style"), FontStyleName(Attribute(kFontStyle, row, col)));
        Element(xml, QStringLiteral("font_size"), ReportFormatTables::FontSizePoints(Attribute(kFontSize, row, col)));
        CellFormulaRecord formula;
        if (m_table.GetCellFormula(row, col, formula)) {
            Element(xml, QStringLiteral("formula"), formula.text);
            // CellName takes the column first, and both positions are lowered by one: column 3,
            // row 2 is passed as (2, 1).
            Element(xml, QStringLiteral("formula_area"), CellName(formula.area.first.col - 1, formula.area.first.row - 1));
        }
        // The lookup uses the stored position; a negative kind means the cell holds no keyword.
        if (const int kind = KeywordKindAt(m_file, storedRow, storedCol); kind >= 0)
            WriteKeyword(xml, kind);
        // Without an explicit alignment of 1 to 3, numeric and empty cells go right and all others
        // left, using the type taken from page 1.
        const int horizontal = Attribute(kHAlign, row, col);
        Element(xml, QStringLiteral("horizontal_alignment"),
                horizontal == 1   ? QStringLiteral("left")
                : horizontal == 2 ? QStringLiteral("center")
                : horizontal == 3 ? QStringLiteral("right")
                : numeric         ? QStringLiteral("right")
                                  : QStringLiteral("left"));
        const int vertical = Attribute(kVAlign, row, col);
        Element(xml, QStringLiteral("vertical_alignment"),
                vertical == 1 ? QStringLiteral("top") : vertical == 2 ? QStringLiteral("middle") : QStringLiteral("bottom"));
        Element(xml, QStringLiteral("right_line_type"), Attribute(kRightLine, row, col));
        Element(xml, QStringLiteral("bottom_line_type"), Attribute(kBottomLine, row, col));
        // Only the first row and first column take their outer edge from the table. Elsewhere 0 is
        // written, and the line between two cells appears as the bottom or right line of the cell
        // above or to the left.
        Element(xml, QStringLiteral("top_line_type"), row == 1 ? m_table.ColumnEdgeLine(col) : 0);
        Element(xml, QStringLiteral("left_line_type"), col == 1 ? m_table.RowEdgeLine(row) : 0);
        Element(xml, QStringLiteral("background_color"), ReportFormatTables::PaletteName(Attribute(kBackColor, row, col)));
        Element(xml, QStringLiteral("foreground_color"), ReportFormatTables::PaletteName(Attribute(kForeColor, row, col)));
        Element(xml, QStringLiteral("fill_type"), FillTypeText(Attribute(kPattern, row, col)));
        xml.writeEndElement();
    }

    void WriteKeyword(QXmlStreamWriter& xml, int kind)
    {
        // An empty leading entry matches the layout of cell_value, so the page entries sit at the
        // same positions in both lists.
        Element(xml, QStringLiteral("keyword_value"), QString());
        for (int page : m_pages) {
            CellValue value;
            if (m_table.GetPageKeyword(kind, value, quint32(page)) != TableStatus::kOk)
                value = CellValue();
            const bool text = IsTextKeyword(kind) || (kind == KeywordKind::kCustom && !m_file.IsCustomKeywordNumeric());
            Element(xml, QStringLiteral("keyword_value"), text ? value.text : QString::number(value.number, 'f', 0));
            // Parts are stored per page, but the flag counts for the whole report. Since this loop
            // visits every exported page, a set flag means each of them has an entry. A second
            // cell with the same keyword just overwrites it.
            if (kind == KeywordKind::kYear || kind == KeywordKind::kMonth || kind == KeywordKind::kDay) {
                m_dateParts[{page, kind}] = int(value.number);
                m_hasDatePart[kind == KeywordKind::kYear ? 0 : kind == KeywordKind::kMonth ? 1 : 2] = true;
            }
        }
        Element(xml, QStringLiteral("keyword_name"), KeywordName(m_table, kind));
    }

    // Writes one date per exported page, filling missing parts with the current year, December and
    // the last day of the month. With year 2024 alone the result is 2024-12-31; with month 2 as
    // well it is 2024-02-29.
    void WriteKeywordDates(QXmlStreamWriter& xml)
    {
        const int thisYear = QDate::currentDate().year();
        for (int page : m_pages) {
            const int year = m_hasDatePart[0] ? m_dateParts[{page, KeywordKind::kYear}] : thisYear;
            const int month = m_hasDatePart[1] ? m_dateParts[{page, KeywordKind::kMonth}] : 12;
            int day = m_hasDatePart[2] ? m_dateParts[{page, KeywordKind::kDay}] : 0;
            // The month is checked before a date is built from it. For a month such as 0 the day
            // stays 0, the date is invalid and the zero date is written.
            if (!m_hasDatePart[2] && month >= 1 && month <= 12)
                day = QDate(year, month, 1).daysInMonth();
            const QDate date(year, month, day);
            Element(xml, QStringLiteral("keyword_date"),
                    date.isValid() && year > 0 && year <= 9999
                        ? QStringLiteral("%1-%2-%3").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'))
                        : QStringLiteral("0000-00-00"));
        }
    }

    CTable& m_table;
    CTableFile& m_file;
    const ExportSettings& m_settings;
    std::vector<int> m_pages;
    std::map<std::pair<int, int>, int> m_dateParts; // (page, kind) -> value
    std::array<bool, 3> m_hasDatePart = {false, false, false}; // year, month, day
};

// The report's name: the file name without folder, cut before its first ".".
QString ReportNameOf(const QString& reportPath)
{
    // Cutting the folder first keeps dots in folder names out of the search. Without a separator
    // both searches give -1, so the whole path is the name.
    QString name = reportPath.mid(std::max(reportPath.lastIndexOf(u'\\'), reportPath.lastIndexOf(u'/')) + 1);
    const qsizetype dot = name.indexOf(u'.');
    // "sales.v2.rep" becomes "sales", while a name without any dot gives an empty string.
    return dot < 0 ? QString() : name.left(dot);
}

// Chosen pages outside 1 to the page count are dropped; order and duplicates are kept. With 3
// pages, a choice of 5, 2, 2 yields 2, 2.
std::vector<int> ExportedPages(CTable& table, const ExportSettings& settings)
{
    std::vector<int> pages;
    if (settings.allPages) {
        for (int page = 1; page <= int(table.GetPageCount()); ++page)
            pages.push_back(page);
    } else {
        for (int page : settings.pages)
            if (page >= 1 && page <= int(table.GetPageCount()))
                pages.push_back(page);
    }
    // A choice that leaves no page falls back to page 1. When all pages are wanted and the table
    // has none, the list stays empty, so cells get only their leading entries and no dates are
    // written.
    if (pages.empty() && !settings.allPages)
        pages.push_back(1);
    return pages;
}

} // namespace

// Replaces the previous asker. With an empty one, ExportReportToXml runs on default settings
// without asking.
void SetSettingsAsker(SettingsAsker asker)
{
    Asker() = std::move(asker);
}

// Returns 0 only when a cell could not be mapped. A file that cannot be opened or committed is
// reported to the user and still gives 1, so 1 does not prove that a file was written.
int WriteReport(CTable& table, const QString& reportPath, const ExportSettings& settings, const QString& targetPath)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed export
    // leaves an existing target as it was.
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly)) {
        Tell(file.error() == QFileDevice::PermissionsError || file.error() == QFileDevice::OpenError
                 ? kNoWriteAccessId
                 : kProcessingFailedId);
        return 1;
    }
    QXmlStreamWriter xml(&file);
    ReportWriter writer(table, settings, ExportedPages(table, settings));
    if (!writer.Write(xml, ReportNameOf(reportPath))) {
        file.cancelWriting();
        return 0;
    }
    // The stream error is tested first, so a document with failed writes is never committed; the
    // temporary file is then dropped when the object is destroyed.
    if (xml.hasError() || !file.commit()) {
        Tell(kProcessingFailedId);
        return 1;
    }
    Tell(kConvertedId);
    return 1;
}

// Works only on a report that is already open, and returns 0 otherwise.
int ExportReportToXml(const QString& targetPath, const QString& reportPath)
{
    CTable* table = CTable::FindOpenTable(reportPath);
    if (!table)
        return 0;
    ExportSettings settings;
    // A refusal by the asker ends the export with 1, before the target is touched and without a
    // message.
    if (Asker() && !Asker()(*table, settings))
        return 1;
    return WriteReport(*table, reportPath, settings, targetPath);
}

} // namespace XmlExchange
