/*
 * Turns a worksheet into table format by walking its Table element, and checks a page's numbers
 * against the worksheet's rules. ReadTable settles the size, gives the cells their starting
 * attributes, then takes columns, rows and cells in document order. A cell gets its style and
 * merge before its text, because the merge decides which area the data type covers and where the
 * next cell starts. The period keywords come last. ReadTable also stores the table pointer that
 * the helpers and CheckDataValidation use, so it has to run before them, and the table must
 * outlive those calls.
 */
#include "exchange/XmlSpreadsheetReader.h"

#include "exchange/ReportFormatTables.h"
#include "exchange/ResourceText.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

using namespace AreaProperty;

// Both limits fit in quint16, the type in which ReadTable hands the size to the table.
constexpr int kMaxRows = 9999;
constexpr int kMaxColumns = 255;
constexpr int kMaxCellText = 254;
constexpr double kMaxMagnitude = 1e12;
constexpr int kTableSizeErrorId = 62481;  // "设置表尺寸错误！"
constexpr int kBoundsId = 62525;          // "必须大于%f小于%f"
constexpr int kCellFailureId = 62526;     // "第%d页第%d行第%d列%s"
constexpr int kTooManyDigitsId = 62527;   // "小数点前请小于12位"
// Edge codes of CTable::SetAreaLines.
constexpr int kTopEdge = 6;
constexpr int kBottomEdge = 7;
constexpr int kLeftEdge = 8;
constexpr int kRightEdge = 9;

QString Text(const pugi::xml_node& node, const char* attribute)
{
    return QString::fromUtf8(node.attribute(attribute).value());
}

// An attribute as a whole number (fractions rounded); 0 when it is missing or no number.
int Int(const pugi::xml_node& node, const char* attribute)
{
    // The clamp keeps the result within qint16, so the casts of single attributes to that type
    // lose nothing: "54.75" gives 55 and "40000" gives 32767.
    bool ok = false;
    const double value = Text(node, attribute).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? int(std::clamp(std::round(value), -32768.0, 32767.0)) : 0;
}

// Text that is no number counts as 0, so a validation rule without a Min or Max is checked against
// 0 on that side.
double Number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

// Both corners carry page 0, since format attributes are set for the table and not for one of its
// data pages.
CellRange AreaOf(int firstRow, int firstCol, int lastRow, int lastCol)
{
    return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
}

// Six decimals are what the %f places of the bounds message stand for, so 5 is shown as 5.000000.
QString Fixed6(double value)
{
    return QString::number(value, 'f', 6);
}

QString BoundsMessage(double minimum, double maximum)
{
    return ResourceText::Filled(kBoundsId, {Fixed6(minimum), Fixed6(maximum)});
}

QString CellFailure(int page, int row, int col, const QString& message)
{
    return ResourceText::Filled(kCellFailureId, {QString::number(page), QString::number(row), QString::number(col), message});
}

// One cell "R<row>C<col>" of a validation range; false when it has no "C".
bool ParseR1C1(const QString& text, int& row, int& col)
{
    // "R2C3" splits at the "C" into "R2" and "3", giving row 2 and column 3. A part that is no
    // number becomes 0 and still returns true; CheckDataValidation passes over rows and columns
    // below 1.
    const qsizetype at = text.indexOf(u'C');
    if (at < 0)
        return false;
    row = text.left(at).mid(1).toInt();
    col = text.mid(at + 1).toInt();
    return true;
}

} // namespace

int CXmlSpreadsheetReader::FontNameToIndex(const QString& name)
{
    if (name == u"Times New Roman")
        return 12;
    return ReportFormatTables::ExchangeFontIndexOf(name, 0);
}

int CXmlSpreadsheetReader::FontSizeToIndex(int points)
{
    return ReportFormatTables::FontSizeIndexOf(points, 1);
}

// Picks the last of the sorted names that is not above the colour in text order. A listed colour
// thus gets its own code, and another takes that of its nearest lower neighbour: "#123456" falls
// after "#00FFFF" and gives 11. An empty colour gives 0. The comparison is case-sensitive and the
// names use upper-case hex digits.
int CXmlSpreadsheetReader::ColourToIndex(const QString& colour)
{
    static const auto kNames = [] {
        std::array<std::pair<QString, int>, 16> names = {{
            {QStringLiteral("#000000"), 0}, {QStringLiteral("#FFFFFF"), 1}, {QStringLiteral("#808080"), 2},
            {QStringLiteral("#800000"), 3}, {QStringLiteral("#808000"), 4}, {QStringLiteral("#008000"), 5},
            {QStringLiteral("#008080"), 6}, {QStringLiteral("#000080"), 7}, {QStringLiteral("#800080"), 8},
            {QStringLiteral("#FFFF00"), 9}, {QStringLiteral("#00FF00"), 10}, {QStringLiteral("#00FFFF"), 11},
            {QStringLiteral("#0000FF"), 12}, {QStringLiteral("#FF00FF"), 13}, {QStringLiteral("#FF0000"), 14},
            {QStringLiteral("#C0C0C0"), 15},
        }};
        // The loop below keeps the last name that fits, so it depends on ascending order; the
        // table above is written in the order of the codes.
        std::sort(names.begin(), names.end());
        return names;
    }();
    int index = 0;
    for (const auto& [name, value] : kNames)
        if (name <= colour)
            index = value;
    return index;
}

// Operation 1 writes the attribute, while the calls with 0 elsewhere read it back into their
// variable. Taking the value by copy lets callers pass constants.
void CXmlSpreadsheetReader::Set(quint32 property, int value, const CellRange& area)
{
    AreaPropertyOp(*m_pTable, 1, property, value, area);
}

bool CXmlSpreadsheetReader::ReadTable(Element worksheet, CTable& table, bool applySizes)
{
    // Set before the test for a Table element, so that CheckDataValidation has a table even after
    // a worksheet without one.
    m_pTable = &table;
    const pugi::xml_node sheetTable = worksheet.child("Table");
    if (!sheetTable)
        return true;
    int columns = Int(sheetTable, "ss:ExpandedColumnCount");
    int rows = Int(sheetTable, "ss:ExpandedRowCount");
    if (columns == 0 || rows == 0)
        for (const pugi::xml_node& child : sheetTable.children()) {
            if (std::strcmp(child.name(), "Column") == 0)
                ++columns;
            else if (std::strcmp(child.name(), "Row") == 0)
                ++rows;
        }
    // The report's own limits bound the size, as the view's size operation does.
    if (rows >= 1 && columns >= 1) {
        // The limits are applied before the narrowing to quint16, which would otherwise wrap a
        // large count into a small one.
        quint16 rowCount = quint16(std::min(rows, kMaxRows));
        quint16 columnCount = quint16(std::min(columns, kMaxColumns));
        // A size the table refuses leaves it as it was: the sheet is read into the lines the table has.
        (void)table.AccessTableSize(1, rowCount, columnCount);
    }
    // Read back from the table because it may have refused the requested size; the loops below
    // must keep to the lines that really exist.
    rows = table.File().GetRowCount();
    columns = table.File().GetColumnCount();
    // These are starting values for the whole table, including cells the worksheet leaves out.
    // They have to come before the styles and texts, which overwrite them.
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col) {
            Set(kThousands, 1, AreaOf(row, col, row, col));
            if (applySizes)
                Set(kDataType, 1, AreaOf(row, col, row, col));
        }

    int lastColumn = 0;
    int rowIndex = 0; // 0-based
    for (const pugi::xml_node& child : sheetTable.children()) {
        if (std::strcmp(child.name(), "Column") == 0) {
            const int index = Int(child, "ss:Index");
            // Columns without an index follow the previous one. An index counts only when it moves
            // forward: after column 2, an index of 5 gives 5 and the next column without one gives
            // 6.
            lastColumn = index > lastColumn ? index : lastColumn + 1;
            qint16 width = qint16(Int(child, "ss:Width"));
            // A column past the table's last is refused and left out, as its cells are.
            if (width > 0 && applySizes)
                (void)table.AccessRowColSize(1, 1, lastColumn, width);
        } else if (std::strcmp(child.name(), "Row") == 0) {
            // Ends the walk over the worksheet, not just this row, once the table's rows are used
            // up.
            if (rowIndex >= rows)
                break;
            // The attribute counts from 1 and rowIndex from 0. After two rows rowIndex is 2, so an
            // index of 5 skips to 4, the fifth row, and leaves rows 3 and 4 with their starting
            // values.
            if (const int index = Int(child, "ss:Index"); index > rowIndex)
                rowIndex = index - 1;
            qint16 height = qint16(Int(child, "ss:Height"));
            if (height > 0 && applySizes)
                (void)table.AccessRowColSize(1, 0, rowIndex + 1, height); // the row lies inside the table
            int columnCounter = 0;
            for (const pugi::xml_node& cell : child.children("Cell")) {
                const int index = Int(cell, "ss:Index");
                const int col = index > 0 ? index : columnCounter + 1;
                CellRange area = AreaOf(rowIndex + 1, col, rowIndex + 1, col);
                // Widens the area when the cell is merged, so the column test, the data type and
                // the column counter below all work with the merged size.
                ApplyCellStyle(area, cell);
                if (area.last.col > columns)
                    break;
                SetCellData(area, cell.child("Data"), GetNodeText(cell));
                // Counts the columns a merge covers: a cell in column 2 merged across 2 more ends
                // in column 4, and the next cell without an index goes to 5.
                columnCounter = area.last.col;
            }
            ++rowIndex;
        }
    }
    PlacePeriodKeywords(rows, columns);
    return true;
}

// Derives the period kind from the number of children of Period: 4 is quarterly, 12 monthly, 2
// half-yearly, and other counts annual. The half-yearly kind uses the month keyword too. Without
// children nothing is placed and the kind stays as it was, kNoPeriod on a fresh reader.
void CXmlSpreadsheetReader::PlacePeriodKeywords(int rows, int columns)
{
    const pugi::xml_node period = GetRootElement().child("Period");
    const auto count = period ? std::distance(period.children().begin(), period.children().end()) : 0;
    if (count < 1)
        return;
    namespace Kind = ReportLayout::KeywordKind;
    // The keywords go to row 2, the year in column 2 and the quarter or month in column 3. A
    // narrower table pulls the columns back to its last one, and a single row gives row 0, which
    // is no cell.
    const int row = rows >= 2 ? 2 : rows - 1;
    const int col = std::min(2, columns);
    auto place = [&](int kind, int keywordCol) {
        // Fresh copies for each keyword, so the call works on variables of its own and the shared
        // row stays unchanged.
        int placedRow = row, placedCol = keywordCol;
        m_pTable->File().SetKeywordOffset(kind, 0);
        // A one-row table has no cell for the keyword, which then stays unplaced.
        (void)m_pTable->AccessKeywordCell(1, kind, placedRow, placedCol);
    };
    place(Kind::kYear, col);
    m_nPeriodKind = kAnnual;
    if (count == 4) {
        place(Kind::kQuarter, std::min(col + 1, columns));
        m_nPeriodKind = kQuarterly;
    } else if (count == 2 || count == 12) {
        place(Kind::kMonth, std::min(col + 1, columns));
        m_nPeriodKind = count == 2 ? kHalfYearly : kMonthly;
    }
}

// Searches from the document root, so any node of the document will do as a start. The query runs
// anew on each call, which means once for each cell read. An empty element is returned when no
// style has the id.
CXmlDoc::Element CXmlSpreadsheetReader::FindStyle(Element node, const QString& id) const
{
    const QByteArray wanted = id.toUtf8();
    for (const pugi::xpath_node& found : node.root().select_nodes("//Styles/*")) {
        const pugi::xml_node style = found.node();
        if (std::strcmp(style.name(), "Style") == 0 && wanted == style.attribute("ss:ID").value())
            return style;
    }
    return {};
}

// The area is both input and result: it comes in as a single cell and leaves with the merge added.
// Row 2, column 2 with MergeAcross 2 and MergeDown 1 becomes rows 2 to 3 and columns 2 to 4.
void CXmlSpreadsheetReader::ApplyCellStyle(CellRange& area, Element cell)
{
    const pugi::xml_node style = FindStyle(cell, Text(cell, "ss:StyleID"));
    if (!style)
        return;
    const int across = Int(cell, "ss:MergeAcross");
    const int down = Int(cell, "ss:MergeDown");
    area.last.col = qint16(area.last.col + across);
    area.last.row = qint16(area.last.row + down);
    if (across != 0 || down != 0) {
        (void)m_pTable->CombineCells(area); // one over the variable area's line stays cells of their own
        // After combining, the style goes to the top left cell alone, which is also where
        // SetCellData stores the text.
        ApplyStyle(AreaOf(area.first.row, area.first.col, area.first.row, area.first.col), style);
    } else {
        ApplyStyle(area, style);
    }
}

// A part missing from the style leaves those attributes of the area untouched. Within a part that
// is present, unknown or missing values fall back to a default, such as left and bottom for the
// alignment.
void CXmlSpreadsheetReader::ApplyStyle(const CellRange& area, Element style)
{
    if (const pugi::xml_node alignment = style.child("Alignment")) {
        const QString horizontal = Text(alignment, "ss:Horizontal");
        Set(kHAlign, horizontal == u"Center" ? 2 : horizontal == u"Right" ? 3 : 1, area);
        const QString vertical = Text(alignment, "ss:Vertical");
        Set(kVAlign, vertical == u"Top" ? 1 : vertical == u"Center" ? 2 : 3, area);
        if (Int(alignment, "ss:WrapText") != 0)
            Set(kWrap, 1, area);
    }
    if (const pugi::xml_node borders = style.child("Borders")) {
        for (const pugi::xml_node& border : borders.children("Border")) {
            int line = 0;
            if (Text(border, "ss:LineStyle") == u"Continuous")
                line = Int(border, "ss:Weight") >= 2 ? 6 : 1;
            const QString position = Text(border, "ss:Position");
            const int edge = position == u"Top"      ? kTopEdge
                             : position == u"Bottom" ? kBottomEdge
                             : position == u"Left"   ? kLeftEdge
                             : position == u"Right"  ? kRightEdge
                                                     : 0;
            // Positions other than the four sides, such as diagonals, have no edge code and are
            // skipped.
            if (edge != 0)
                (void)m_pTable->SetAreaLines(area, line, edge); // lines the protection keeps stay as they are
        }
    }
    if (const pugi::xml_node font = style.child("Font")) {
        Set(kPattern, 0, area);
        Set(kFontFace, FontNameToIndex(Text(font, "ss:FontName")), area);
        Set(kForeColor, ColourToIndex(Text(font, "ss:Color")), area);
        Set(kFontSize, FontSizeToIndex(Int(font, "ss:Size")), area);
        ReportFormatTables::FontFlags flags;
        flags.bold = Int(font, "ss:Bold") != 0;
        flags.italic = Int(font, "ss:Italic") != 0;
        flags.underline = !Text(font, "ss:Underline").isEmpty();
        Set(kFontStyle, ReportFormatTables::FontStyleCodeOf(flags), area);
    }
    if (const pugi::xml_node numberFormat = style.child("NumberFormat")) {
        const QString format = Text(numberFormat, "ss:Format");
        if (format == u"Percent") {
            Set(kPercent, 1, area);
            Set(kDecimals, 4, area);
        }
        if (format.contains(QStringLiteral("#,##")))
            Set(kThousands, 1, area);
        // Counts the decimals from the distance between the two marks. In "#,##0.00_ " they stand
        // at 7 and 4, so 7 - 4 - 1 gives 2. If "0_" comes first the result is negative and the
        // clamp turns it into 0.
        if (format.contains(QStringLiteral("0_")) && format.contains(QStringLiteral("0.0"))) {
            int percent = 0;
            // A format reaching this point is not "Percent", so a flag found here was already on
            // the cells. Percent cells hold fractions of one, hence two more decimals: 2 shown
            // become 4 stored.
            AreaPropertyOp(*m_pTable, 0, kPercent, percent, area);
            const int decimals = int(format.indexOf(QStringLiteral("0_")) - format.indexOf(QStringLiteral("0.0"))) - 1 +
                                 (percent == 1 ? 2 : 0);
            Set(kDecimals, std::clamp(decimals, 0, 7), area);
        }
        // One match is enough, as the attribute records that there is a currency sign and not
        // which one.
        for (const QString& sign : {QStringLiteral("$"), LoadResString(62437), LoadResString(62519),
                                    LoadResString(62520), LoadResString(62521), LoadResString(62522)})
            if (format.contains(sign)) {
                Set(kCurrency, 1, area);
                break;
            }
    }
}

void CXmlSpreadsheetReader::SetCellData(const CellRange& area, Element data, const QString& text)
{
    // An empty cell gets data type 1 and no text, whereas a cell with Data becomes type 3, the
    // fixed text, over its whole merged area.
    if (!data) {
        Set(kDataType, 1, area);
        return;
    }
    Set(kDataType, 3, area);
    int storedRow = 0, storedCol = 0;
    // Texts are stored under stored coordinates, not the displayed ones; a cell without a stored
    // counterpart keeps its attributes but gets no text.
    if (!m_pTable->File().MapToStoredCell(area.first.row, area.first.col, storedRow, storedCol))
        return;
    const QString cut = text.left(kMaxCellText);
    // Starts as the cut text so that one under 32 characters, which skips the marker, is stored
    // unchanged.
    QString cellText = cut;
    if (cut.size() >= 32)
        m_pTable->InsertVersionMarker(cut, cellText);
    m_pTable->File().SetTableStyleText(storedRow, storedCol, cellText);
}

// Applies the rules in document order and then the size limit to the whole page, stopping at the
// first failure with one message. It only reads the table.
bool CXmlSpreadsheetReader::CheckDataValidation(Element worksheet, int page)
{
    if (!worksheet)
        return true;
    if (!m_pTable) {
        ShowMessageBox(LoadResString(kTableSizeErrorId));
        return true;
    }
    CTable& table = *m_pTable;
    const int rows = table.File().GetRowCount();
    const int columns = table.File().GetColumnCount();
    // Cells that cannot be read or hold no number report false and so pass both checks.
    auto numberAt = [&](int row, int col, double& number) {
        CellValue value;
        if (table.GetCellValue(value, row, col, quint32(page)) != TableStatus::kOk || value.type != CellValue::Number)
            return false;
        number = value.number;
        return true;
    };
    for (const pugi::xml_node& rule : worksheet.children("DataValidation")) {
        const QString range = QString::fromUtf8(rule.child("Range").text().get());
        const qsizetype colon = range.indexOf(u':');
        int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
        // A range needs two corners, so a rule for one cell has to be written like "R2C3:R2C3";
        // other forms skip the rule.
        if (colon < 0 || !ParseR1C1(range.left(colon), firstRow, firstCol) ||
            !ParseR1C1(range.mid(colon + 1), lastRow, lastCol))
            continue;
        firstRow = std::min(firstRow, rows);
        // A rule for a whole column may end far below the table, at row 65536 for example; cutting
        // it here keeps the loops on existing cells.
        lastRow = std::min(lastRow, rows);
        firstCol = std::min(firstCol, columns);
        lastCol = std::min(lastCol, columns);
        double minimum = Number(QString::fromUtf8(rule.child("Min").text().get()));
        double maximum = Number(QString::fromUtf8(rule.child("Max").text().get()));
        QString message = QString::fromUtf8(rule.child("ErrorMessage").text().get());
        if (message.isEmpty())
            message = BoundsMessage(minimum, maximum);
        // A percent range holds hundredths: its bounds are scaled once for the whole rule.
        int percent = 0;
        AreaPropertyOp(table, 0, kPercent, percent, AreaOf(firstRow, firstCol, lastRow, lastCol));
        // Bounds of 0 and 1 become 0 and 100. The message is built anew to show the scaled
        // numbers, and this replaces the rule's own ErrorMessage as well.
        if (percent == 1) {
            minimum *= 100;
            maximum *= 100;
            message = BoundsMessage(minimum, maximum);
        }
        for (int row = firstRow; row <= lastRow; ++row)
            for (int col = firstCol; col <= lastCol; ++col) {
                double number = 0;
                if (row >= 1 && col >= 1 && numberAt(row, col, number) && (number < minimum || number > maximum)) {
                    ShowMessageBox(CellFailure(page, row, col, message));
                    return false;
                }
            }
    }
    // Covers all cells, whether or not a rule names them. The limit itself passes: 1e12 is
    // accepted and anything beyond it in either direction is not.
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col) {
            double number = 0;
            if (numberAt(row, col, number) && std::abs(number) > kMaxMagnitude) {
                ShowMessageBox(CellFailure(page, row, col, LoadResString(kTooManyDigitsId)));
                return false;
            }
        }
    return true;
}

QString CXmlSpreadsheetReader::GetSampleId() const
{
    return Text(GetRootElement(), "SampleID");
}

QString CXmlSpreadsheetReader::GetSampleName() const
{
    return Text(GetRootElement(), "SampleName");
}

bool CXmlSpreadsheetReader::ListWorksheets(Element element)
{
    for (const pugi::xml_node& workbook : element.children("Workbook"))
        (void)workbook;
    return true;
}

// The elements are handles into the loaded document, not copies, so they are valid only while this
// reader keeps it.
std::vector<CXmlDoc::Element> CXmlSpreadsheetReader::Worksheets() const
{
    std::vector<Element> sheets;
    for (const pugi::xml_node& sheet : GetRootElement().children("Worksheet"))
        sheets.push_back(sheet);
    return sheets;
}
