// The reader of the XML exchange format.
#include "exchange/XmlExchange.h"

#include "exchange/ReportFormatTables.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"
#include "model/TableWriteCheck.h"

#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <algorithm>
#include <optional>

namespace XmlExchange {
namespace {

using namespace ReportLayout;

// Ids into the string table; Tell loads the text and shows it through the UI host.
constexpr int kUnsupportedXmlId = 62017;   // "不支持该格式的XML文件"
constexpr int kAppendRowsFailedId = 62044; // "追加行失败！"
constexpr int kBadCommaId = 62045;
constexpr int kBadPercentId = 62046;
constexpr int kBadDataTypeId = 62047;
constexpr int kBadXmlId = 62060; // "程序处理异常,请检查XML文件"
// Longest text, in characters, taken from the file for a fixed text or a text value; the rest is
// cut off.
constexpr int kMaxText = 255;

// A function-local static is built on first use, so it does not depend on initialisation order.
// The import does not read it: ImportReportFromXml gets its path as an argument.
QString& PendingPath()
{
    static QString path;
    return path;
}

void Tell(int id)
{
    GlobalServices().GetUiHost()->ShowMessage(LoadResString(id));
}

// A number of the file that does not convert ends the pass.
struct BadNumber
{
};

// A missing child gives a null node, whose child_value is an empty string, so callers see absent
// and empty elements alike.
QString TextOf(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.child_value());
}

// Reads through double, so "2.0" is accepted as 2, and lround takes halves away from zero: "2.5"
// gives 3. Empty text does not convert, so a missing mandatory child also throws BadNumber.
int IntegerOf(const pugi::xml_node& node)
{
    bool ok = false;
    const QString text = TextOf(node).trimmed();
    const double value = text.toDouble(&ok);
    if (!ok)
        throw BadNumber{};
    return int(std::lround(value));
}

double NumberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw BadNumber{};
    return value;
}

// An absent or empty attribute counts as on, so a file without these attributes is read in full.
// Text other than "1" turns the part off, "true" included.
bool Flag(const pugi::xml_node& root, const char* name)
{
    const pugi::xml_attribute attribute = root.attribute(name);
    const QString text = QString::fromUtf8(attribute.value());
    return text.isEmpty() || text == u"1";
}

CellRange Area(int firstRow, int firstCol, int lastRow, int lastCol)
{
    return {{0, qint16(firstRow), qint16(firstCol)}, {0, qint16(lastRow), qint16(lastCol)}};
}

// The names are compared with the string table's texts, so recognition depends on the loaded
// strings. A name that matches none of them is taken as a custom keyword, not as an error.
int KeywordKindOfName(const QString& name)
{
    static const std::pair<int, int> kNames[] = {{62036, KeywordKind::kUnitName}, {62035, KeywordKind::kUnitNumber},
                                                 {62037, KeywordKind::kYear},     {62038, KeywordKind::kQuarter},
                                                 {62039, KeywordKind::kMonth},    {62040, KeywordKind::kDay},
                                                 {63246, KeywordKind::kDate}};
    for (const auto& [id, kind] : kNames)
        if (LoadResString(id) == name)
            return kind;
    return KeywordKind::kCustom;
}

// The first match wins; a name not in the table gives `missing`, so an unknown name never stops
// the pass.
int IndexOfName(const QString& name, const std::function<QString(int)>& nameOf, int missing)
{
    for (int index = 0; index < ReportFormatTables::kEntries; ++index)
        if (nameOf(index) == name)
            return index;
    return missing;
}

// The position in the list is the stored code, so the order must not change: "BOLD_SLOPE" is 4. An
// unknown name reads as NORMAL.
int FontStyleOfName(const QString& name)
{
    static const char* const kNames[] = {"NORMAL",     "BOLD",           "SLOPE",           "UNDERLINE",
                                         "BOLD_SLOPE", "BOLD_UNDERLINE", "SLOPE_UNDERLINE", "BOLD_SLOPE_UNDERLINE"};
    for (int code = 0; code < 8; ++code)
        if (name == QLatin1String(kNames[code]))
            return code;
    return 0;
}

// Ten points is settled here as index 1, ahead of the table lookup.
int FontSizeIndexOfPoints(int points)
{
    return points == 10 ? 1 : ReportFormatTables::FontSizeIndexOf(points, 1);
}

// The file numbers patterns differently from the table: 4 becomes 1, 3 becomes 2 and 5 becomes 3.
// Other values fall to 0 and are not refused.
int FillTypeOf(int value)
{
    return value == 3 ? 2 : value == 4 ? 1 : value == 5 ? 3 : 0;
}

// "true" or "false" in any case; nullopt for anything else.
std::optional<int> TruthOf(const pugi::xml_node& node)
{
    const QString text = TextOf(node).toLower();
    if (text == u"true")
        return 1;
    if (text == u"false")
        return 0;
    return std::nullopt;
}

// Carries out one pass over the root's cell_property elements. The format pass has to run before
// the data pass, because only it adds rows and columns; the data pass adds pages and writes to
// positions it expects to exist. The three flags are read once, in the constructor, and decide
// which parts of each element are applied.
class PassReader
{
public:
    PassReader(CTable& table, const pugi::xml_node& root) : m_table(table), m_root(root)
    {
        m_format = Flag(root, "format");
        m_data = Flag(root, "data");
        m_formulas = Flag(root, "formula");
    }

    // Grows the table as the areas require, formats each area, then cuts the surplus lines. A
    // return of 0 undoes nothing: cells handled before the error keep their new format.
    int FormatPass()
    {
        CTableFile& file = m_table.File();
        if (!m_table.IsInFormatState() && m_table.EnterFormatState() != TableStatus::kOk)
            return 0;
        // Local copies of the size, kept in step with each append. With 20 rows and an area ending
        // in row 25, five rows are added and the count becomes 25.
        int rows = file.GetRowCount();
        int columns = file.GetColumnCount();
        int lastRow = 0, lastColumn = 0;
        for (pugi::xml_node cell = m_root.child("cell_property"); cell; cell = cell.next_sibling("cell_property")) {
            const CellRange area = AreaOf(cell);
            const int endRow = area.last.row, endCol = area.last.col;
            // Checked before anything is appended, so a bad area cannot enlarge the table. The
            // area must start at row and column 1 or later, end by row 9999 and column 255, and
            // not run backwards.
            if (endRow < 1 || endCol < 1 || endRow > 9999 || endCol > 255 || area.first.row < 1 ||
                area.first.col < 1 || area.first.row > endRow || area.first.col > endCol) {
                Tell(kBadXmlId);
                return 0;
            }
            if (endRow > rows) {
                if (m_table.AppendRowsColsPages(endRow - rows, TableStructure::kRows) != TableStatus::kOk) {
                    Tell(kAppendRowsFailedId);
                    return 0;
                }
                rows = endRow;
            }
            if (endCol > columns) {
                if (m_table.AppendRowsColsPages(endCol - columns, TableStructure::kColumns) != TableStatus::kOk) {
                    Tell(kAppendRowsFailedId);
                    return 0;
                }
                columns = endCol;
            }
            lastRow = std::max(lastRow, endRow);
            lastColumn = std::max(lastColumn, endCol);
            // Comes after the appends, since it writes to cells that may only just have been
            // created.
            if (!FormatCell(cell, area))
                return 0;
        }
        // The table ends at the largest end row and column (the last element need not hold them).
        // Lines of the format (format state): the cut cannot fail on the storage; a cut the table refuses (through
        // a combined cell) keeps the lines.
        if (lastRow > 0 && lastRow < rows)
            (void)m_table.DeleteRowsColsPages(lastRow + 1, rows - lastRow, TableStructure::kRows);
        // With 10 columns and a largest end column of 6, the 4 columns from 7 on are deleted. A
        // file without cell_property elements leaves the maximum at 0, and then nothing is cut.
        if (lastColumn > 0 && lastColumn < columns)
            (void)m_table.DeleteRowsColsPages(lastColumn + 1, columns - lastColumn, TableStructure::kColumns);
        return 1;
    }

    // Leaves the format state, makes sure there are enough pages, then writes values and keywords
    // page by page. Pages are only added; surplus ones stay.
    int DataPass()
    {
        if (m_table.IsInFormatState() && m_table.LeaveFormatState(0) != TableStatus::kOk)
            return 0;
        // The root's first child alone decides the page count, so it has to carry a value for each
        // page.
        const pugi::xml_node first = m_root.first_child();
        int values = 0;
        for (pugi::xml_node value = first.child("cell_value"); value; value = value.next_sibling("cell_value"))
            ++values;
        // The first cell_value is not a page but the slot of the fixed text, hence the minus one:
        // four values mean three pages. A cell with one value or none still gives one page.
        const int pages = std::max(1, values - 1);
        if (int(m_table.GetPageCount()) < pages) {
            const int code = m_table.AppendRowsColsPages(pages - int(m_table.GetPageCount()), TableStructure::kPages);
            if (code != TableStatus::kOk) {
                Tell(code == 1035 ? 62050 : code == 1040 ? 62051 : code == 1090 ? 62049 : 62052);
                return 0;
            }
        }
        for (pugi::xml_node cell = m_root.child("cell_property"); cell; cell = cell.next_sibling("cell_property")) {
            const CellRange area = AreaOf(cell);
            // The data flag holds back cell values only; keyword values are written either way.
            if (m_data)
                WriteValues(cell, area);
            if (cell.child("keyword_name") && !WriteKeywords(cell))
                return 0;
        }
        // Writing went through the pages, so the table is put back on page 1, and the outcome of
        // that decides the result of the pass.
        return CheckTableWrite(m_table.SetCurrentPage(1)) ? 1 : 0;
    }

private:
    // All four corners are mandatory: a missing or non-numeric one throws BadNumber and ends the
    // pass.
    CellRange AreaOf(const pugi::xml_node& cell) const
    {
        return Area(IntegerOf(cell.child("start_row")), IntegerOf(cell.child("start_col")),
                    IntegerOf(cell.child("end_row")), IntegerOf(cell.child("end_col")));
    }

    void Set(quint32 type, int value, const CellRange& area)
    {
        AreaPropertyOp(m_table, 1, type, value, area);
    }

    // Applies `apply` to the child's integer when the child is there.
    template <typename Apply>
    void IfChild(const pugi::xml_node& cell, const char* name, Apply apply)
    {
        if (const pugi::xml_node child = cell.child(name))
            apply(child);
    }

    // The data type is set whatever the flags say; sizes, merging and appearance depend on the
    // format flag, formulas on their own. Only an unknown data type or an unreadable comma or
    // percent flag returns false, after its message.
    bool FormatCell(const pugi::xml_node& cell, const CellRange& area)
    {
        using namespace AreaProperty;
        // A size, edge line or keyword refused for a cell the table does not have is left out, as the cell is.
        if (m_format) {
            IfChild(cell, "height", [&](const pugi::xml_node& node) {
                // Only the first row of the area gets the height: for rows 3 to 5 it goes to row
                // 3. Width treats the first column the same way.
                qint16 height = qint16(IntegerOf(node));
                (void)m_table.AccessRowColSize(1, 0, area.first.row, height);
            });
            IfChild(cell, "width", [&](const pugi::xml_node& node) {
                qint16 width = qint16(IntegerOf(node));
                (void)m_table.AccessRowColSize(1, 1, area.first.col, width);
            });
            // A combined cell the table refuses (over the variable area's line) stays cells of their own.
            if (area.first.row != area.last.row || area.first.col != area.last.col)
                (void)m_table.CombineCells(area);
        }
        const pugi::xml_node typeNode = cell.child("data_type");
        // The file's codes are 5 for fixed text, 14 for a number and 15 for text, stored as 3, 1
        // and 2. A cell without data_type counts as a number, and WriteValues must keep the same
        // default.
        const int dataType = typeNode ? IntegerOf(typeNode) : 14;
        if (dataType == 5) {
            Set(kDataType, 3, area);
            // child() returns the first cell_value, which is the slot that WriteValues skips.
            SetFixedText(area.first.row, area.first.col, TextOf(cell.child("cell_value")).left(kMaxText));
        } else if (dataType == 14) {
            Set(kDataType, 1, area);
        } else if (dataType == 15) {
            Set(kDataType, 2, area);
        } else {
            Tell(kBadDataTypeId);
            return false;
        }
        // These properties are read for number cells only; on text cells the elements are ignored,
        // even when malformed.
        if (dataType == 14 && m_format) {
            if (const pugi::xml_node node = cell.child("has_comma")) {
                const auto truth = TruthOf(node);
                if (!truth) {
                    Tell(kBadCommaId);
                    return false;
                }
                Set(kThousands, *truth, area);
            }
            if (const pugi::xml_node node = cell.child("has_percent")) {
                const auto truth = TruthOf(node);
                if (!truth) {
                    Tell(kBadPercentId);
                    return false;
                }
                Set(kPercent, *truth, area);
            }
            IfChild(cell, "decimal_digits", [&](const pugi::xml_node& node) {
                const int digits = IntegerOf(node);
                // Digits outside 0 to 7 become 2, so 9 gives two decimals.
                Set(kDecimals, digits >= 0 && digits <= 7 ? digits : 2, area);
            });
            IfChild(cell, "currency_symbol", [&](const pugi::xml_node& node) {
                const int currency = IntegerOf(node);
                Set(kCurrency, currency == 1 ? 1 : 0, area);
            });
            IfChild(cell, "multi_line", [&](const pugi::xml_node& node) { Set(kWrap, IntegerOf(node), area); });
        }
        if (m_format) {
            IfChild(cell, "font_name_index", [&](const pugi::xml_node& node) {
                Set(kFontFace, ReportFormatTables::ExchangeFontIndexOf(TextOf(node), 0), area);
            });
            IfChild(cell, "font_style", [&](const pugi::xml_node& node) { Set(kFontStyle, FontStyleOfName(TextOf(node)), area); });
            IfChild(cell, "font_size", [&](const pugi::xml_node& node) { Set(kFontSize, FontSizeIndexOfPoints(IntegerOf(node)), area); });
            IfChild(cell, "fill_type", [&](const pugi::xml_node& node) { Set(kPattern, FillTypeOf(IntegerOf(node)), area); });
            IfChild(cell, "background_color", [&](const pugi::xml_node& node) {
                // An unknown colour name falls to palette entry 1 here and to entry 0 for the
                // foreground, so the two fallbacks differ.
                Set(kBackColor, IndexOfName(TextOf(node), ReportFormatTables::PaletteName, 1), area);
            });
            IfChild(cell, "foreground_color", [&](const pugi::xml_node& node) {
                Set(kForeColor, IndexOfName(TextOf(node), ReportFormatTables::PaletteName, 0), area);
            });
            IfChild(cell, "horizontal_alignment", [&](const pugi::xml_node& node) {
                const QString text = TextOf(node);
                // Text other than "center" or "right", empty included, gives 1; the vertical
                // counterpart falls to 3 in the same way.
                Set(kHAlign, text == u"center" ? 2 : text == u"right" ? 3 : 1, area);
            });
            IfChild(cell, "vertical_alignment", [&](const pugi::xml_node& node) {
                const QString text = TextOf(node);
                Set(kVAlign, text == u"top" ? 1 : text == u"middle" ? 2 : 3, area);
            });
            // Cells carry right and bottom lines as area properties. A left line is therefore read
            // only at the table's left edge, and a top line only in row 1; elsewhere these
            // elements are ignored.
            if (area.first.col == 1)
                IfChild(cell, "left_line_type", [&](const pugi::xml_node& node) {
                    int line = IntegerOf(node);
                    (void)m_table.AccessEdgeLineType(1, 0, area.first.row, line);
                });
            if (area.first.row == 1)
                IfChild(cell, "top_line_type", [&](const pugi::xml_node& node) {
                    int line = IntegerOf(node);
                    (void)m_table.AccessEdgeLineType(1, 1, area.first.col, line);
                });
            IfChild(cell, "right_line_type", [&](const pugi::xml_node& node) { Set(kRightLine, IntegerOf(node), area); });
            IfChild(cell, "bottom_line_type", [&](const pugi::xml_node& node) { Set(kBottomLine, IntegerOf(node), area); });
            IfChild(cell, "keyword_name", [&](const pugi::xml_node& node) {
                const QString name = TextOf(node);
                const int kind = KeywordKindOfName(name);
                int row = area.first.row, col = area.first.col;
                (void)m_table.AccessKeywordCell(1, kind, row, col);
                // The custom name is set on the file, not on a cell, and cut to 14 characters.
                // With several custom keywords the last one read supplies the name.
                if (kind == KeywordKind::kCustom)
                    m_table.File().SetCustomKeywordName(name.left(14));
            });
        }
        if (m_formulas)
            IfChild(cell, "formula", [&](const pugi::xml_node& node) {
                // A formula that does not compile here is left out, as the report's other cells are read.
                (void)m_table.SetAreaFormula(area, TextOf(node));
            });
        return true;
    }

    // Fixed text belongs to the format, so it is stored as table style text and not as a page
    // value. A position with no stored cell is passed over silently.
    void SetFixedText(int row, int col, const QString& text)
    {
        int storedRow = 0, storedCol = 0;
        if (!m_table.File().MapToStoredCell(row, col, storedRow, storedCol))
            return;
        QString cellText = text;
        // Texts of 32 characters or more go through InsertVersionMarker before they are stored;
        // one of 31 is stored as it came.
        if (text.size() >= 32)
            m_table.InsertVersionMarker(text, cellText);
        m_table.File().SetTableStyleText(storedRow, storedCol, cellText);
    }

    // Writes one cell's values to the pages, at the first cell of its area. Fixed text is skipped
    // because the format pass has stored it. Nothing is reported to the caller, so the pass
    // carries on with the next cell after a storage failure.
    void WriteValues(const pugi::xml_node& cell, const CellRange& area)
    {
        const pugi::xml_node typeNode = cell.child("data_type");
        const int dataType = typeNode ? IntegerOf(typeNode) : 14;
        if (dataType != 14 && dataType != 15)
            return;
        int page = 0;
        // The counter advances in the loop header, so `continue` still moves to the next page. For
        // values A, B and C, A is skipped, B goes to page 1 and C to page 2.
        for (pugi::xml_node value = cell.child("cell_value"); value; value = value.next_sibling("cell_value"), ++page) {
            if (page == 0)
                continue;
            const QString text = TextOf(value);
            if (dataType == 14) {
                // An empty number leaves the page's value as it is, whereas an empty text is
                // written as an empty text.
                if (text.isEmpty())
                    continue;
                // Text that is not a number throws out of the whole pass, not just this cell;
                // values written earlier remain.
                const CellValue number = CellValue::OfNumber(NumberOf(text));
                if (!CheckTableStorage(m_table.SetCellValue(number, area.first.row, area.first.col, quint32(page), false)))
                    return;
            } else {
                const CellValue shown = CellValue::OfText(text.left(kMaxText));
                if (!CheckTableStorage(m_table.SetCellValue(shown, area.first.row, area.first.col, quint32(page), false)))
                    return;
            }
        }
    }

    // Keyword values are stored by kind and page, so the cell's position plays no part. As with
    // cell values, the first element is skipped and the second belongs to page 1. A refused
    // keyword ends the pass, unlike a refused cell value.
    bool WriteKeywords(const pugi::xml_node& cell)
    {
        const int kind = KeywordKindOfName(TextOf(cell.child("keyword_name")));
        // A custom keyword has no fixed type; the file says whether it is numeric. Text keywords
        // are cut to 31 characters, and an empty numeric one is stored as 0.
        const bool text = kind == KeywordKind::kUnitName || kind == KeywordKind::kUnitNumber ||
                          kind == KeywordKind::kDate ||
                          (kind == KeywordKind::kCustom && !m_table.File().IsCustomKeywordNumeric());
        int page = 0;
        for (pugi::xml_node value = cell.child("keyword_value"); value;
             value = value.next_sibling("keyword_value"), ++page) {
            if (page == 0)
                continue;
            const QString valueText = TextOf(value);
            CellValue keyword;
            if (text)
                keyword = CellValue::OfText(valueText.left(31));
            else if (!valueText.trimmed().isEmpty())
                keyword = CellValue::OfNumber(NumberOf(valueText));
            else
                keyword = CellValue::OfNumber(0);
            if (m_table.SetPageKeyword(kind, keyword, quint32(page), false) != TableStatus::kOk) {
                static const std::pair<int, int> kFailures[] = {{KeywordKind::kUnitNumber, 62053}, {KeywordKind::kUnitName, 62054},
                                                                {KeywordKind::kYear, 62055},       {KeywordKind::kQuarter, 62056},
                                                                {KeywordKind::kMonth, 62057},      {KeywordKind::kDay, 62058}};
                // Stays in force for kinds without an entry above, namely the date and the custom
                // keyword.
                int id = 62059;
                for (const auto& [failedKind, failedId] : kFailures)
                    if (failedKind == kind)
                        id = failedId;
                Tell(id);
                return false;
            }
        }
        return true;
    }

    CTable& m_table;
    // A handle into the parsed document, not a copy, so the document must outlive the reader, as
    // must the table.
    pugi::xml_node m_root;
    bool m_format = true;
    bool m_data = true;
    bool m_formulas = true;
};

} // namespace

void SetPendingImportPath(const QString& path)
{
    PendingPath() = path;
}

QString PendingImportPath()
{
    return PendingPath();
}

// Checks run from cheap to costly: size, opening, parsing, root name. The table is touched only
// once all have passed, so an unsupported file leaves it unchanged.
int ImportReportFromXml(CTable& table, const QString& path, int mode)
{
    QFile file(path);
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (QFileInfo(path).size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        Tell(kUnsupportedXmlId);
        return 0;
    }
    const QByteArray bytes = file.readAll();
    pugi::xml_document document;
    // The default parse keeps no document type declaration and expands only the five predefined entities and
    // character references: nothing outside the file is read.
    if (!document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default)) {
        Tell(kUnsupportedXmlId);
        return 0;
    }
    const pugi::xml_node root = document.document_element();
    // The root name is compared without regard to case.
    if (QString::fromUtf8(root.name()).toLower() != u"izaq_export") {
        Tell(kUnsupportedXmlId);
        return 0;
    }
    PassReader reader(table, root);
    try {
        return mode == kFormatPass ? reader.FormatPass() : reader.DataPass();
    } catch (const BadNumber&) {
        Tell(kBadXmlId);
        // A bad number can interrupt the data pass on a later page, so page 1 is selected here as
        // at that pass's normal end. In the format state this step is skipped.
        if (!table.IsInFormatState() && !CheckTableWrite(table.SetCurrentPage(1)))
            return 0;
        return 1;
    }
}

} // namespace XmlExchange
