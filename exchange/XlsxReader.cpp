/*
 * Reads the XML parts of an .xlsx package, a zip archive, into a workbook model. CXlsxReader::Read
 * goes from the workbook part and its relationships to the names and parts of the sheets, loads
 * the shared strings and styles, and then lets SheetReader fill one sheet after the other. Cells
 * refer to strings and styles by position, so both lists are complete before the first sheet and
 * must keep the order of the file. The parsers are pull loops over QXmlStreamReader, in which
 * every start element has to be consumed up to its end. Failures are thrown as ReadFailure and
 * become the result at the outermost level.
 */
#include "exchange/XlsxReader.h"

#include "exchange/ExcelTables.h"
#include "exchange/WorkbookModel.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <vector>

namespace {

// The sheet limits of the format: 2^20 rows and 2^14 columns, the last of them "XFD".
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

struct ZipCloser
{
    // Discarding closes the archive without writing anything back, which suits one opened for
    // reading only.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct ReadFailure
{
    CXlsxReader::Result result;
};

// The bytes of one part; empty (and `found` false) when the zip has none of that name.
QByteArray ReadPart(zip_t* archive, const QString& name, bool* found = nullptr)
{
    const QByteArray encoded = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    // A missing part is no failure here, since strings and styles are optional in a workbook.
    // Callers for whom the part is required ask for `found`.
    if (zip_stat(archive, encoded.constData(), 0, &stat) != 0) {
        if (found)
            *found = false;
        return {};
    }
    if (found)
        *found = true;
    // Turns an oversized part away before anything is unpacked, if the archive states the size at
    // all.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > quint64(CXlsxReader::kMaxPartBytes))
        throw ReadFailure{CXlsxReader::Result::TooLarge};
    zip_file_t* file = zip_fopen(archive, encoded.constData(), 0);
    if (!file)
        throw ReadFailure{CXlsxReader::Result::Damaged};
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            zip_fclose(file);
            // The file is closed by hand before each throw, as only the archive has an owner that
            // cleans up.
            throw ReadFailure{CXlsxReader::Result::Damaged};
        }
        if (got == 0)
            break;
        // The size in the directory may lie: the cap holds for what actually unpacks.
        if (bytes.size() + got > CXlsxReader::kMaxPartBytes) {
            zip_fclose(file);
            throw ReadFailure{CXlsxReader::Result::TooLarge};
        }
        bytes.append(buffer, qsizetype(got));
    }
    zip_fclose(file);
    return bytes;
}

// Called after a parsing loop, because readNextStartElement returns false for an error just as for
// the end of an element. The premature end is let through, as it is what the empty bytes of a
// missing part give: such a part then reads as an empty list.
void Check(const QXmlStreamReader& xml)
{
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw ReadFailure{CXlsxReader::Result::Damaged};
}

QString Attribute(const QXmlStreamReader& xml, QStringView name)
{
    // Compares the local name without its prefix, so "id" finds r:id. An absent attribute and an
    // empty one both give an empty text.
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.name() == name)
            return attribute.value().toString();
    return {};
}

// The value for a missing attribute differs by place: <b/> alone means bold, while an alignment
// without wrapText does not wrap.
bool BooleanAttribute(const QXmlStreamReader& xml, QStringView name, bool absent)
{
    const QString value = Attribute(xml, name);
    if (value.isEmpty())
        return absent;
    return value != u"0" && value != u"false";
}

// "B7" as row 7, column 2; false for a text that is no cell reference.
bool ParseCellReference(QStringView text, int& row, int& col)
{
    qsizetype at = 0;
    col = 0;
    while (at < text.size() && text[at].isLetter() && text[at].unicode() < 128) {
        // Letters are digits of base 26 running from 1 to 26: "AA" is 1 * 26 + 1 = 27, and "XFD"
        // is 24 * 676 + 6 * 26 + 4 = 16384.
        col = col * 26 + (text[at].toUpper().unicode() - 'A' + 1);
        // Tested at every letter, so that a long run of letters cannot overflow the number.
        if (col > kMaxColumn)
            return false;
        ++at;
    }
    // Both letters and digits are needed: "7" and "B" alone are refused. So is "$B$7", which does
    // not start with a letter.
    if (at == 0 || at == text.size())
        return false;
    bool ok = false;
    row = text.mid(at).toInt(&ok);
    return ok && row >= 1 && row <= kMaxRow && col >= 1;
}

bool ParseAreaReference(QStringView text, WorkbookArea& area)
{
    const qsizetype colon = text.indexOf(u':');
    // A text without a colon is an area of one cell, with both corners the same.
    if (colon < 0)
        return ParseCellReference(text, area.firstRow, area.firstCol) &&
               ParseCellReference(text, area.lastRow, area.lastCol);
    return ParseCellReference(text.left(colon), area.firstRow, area.firstCol) &&
           ParseCellReference(text.mid(colon + 1), area.lastRow, area.lastCol) && area.firstRow <= area.lastRow &&
           area.firstCol <= area.lastCol;
}

// The ways to name a color are tried in a fixed order: direct value, palette index, theme. An
// element with none of them, such as an automatic color, takes the fallback.
quint32 ColorOf(const QXmlStreamReader& xml, quint32 fallback)
{
    const QString rgb = Attribute(xml, u"rgb");
    if (!rgb.isEmpty())
        return ExcelTables::ColorOfRgbText(rgb);
    const QString indexed = Attribute(xml, u"indexed");
    if (!indexed.isEmpty())
        return ExcelTables::IndexedColor(indexed.toInt());
    const QString theme = Attribute(xml, u"theme");
    if (!theme.isEmpty())
        return theme == u"0" ? 0xFFFFFF : 0; // light 1 is the background, the others are taken as text
    return fallback;
}

WorkbookBorder BorderOfStyleName(const QString& name)
{
    using namespace Excel;
    static const QHash<QString, WorkbookBorder> kBorders = {
        {QStringLiteral("hair"), {kContinuous, kHairline}},
        {QStringLiteral("thin"), {kContinuous, kThin}},
        {QStringLiteral("medium"), {kContinuous, kMedium}},
        {QStringLiteral("thick"), {kContinuous, kThick}},
        {QStringLiteral("dashed"), {kDash, kThin}},
        {QStringLiteral("mediumDashed"), {kDash, kMedium}},
        {QStringLiteral("dotted"), {kDot, kThin}},
        {QStringLiteral("dashDot"), {kDashDot, kThin}},
        {QStringLiteral("mediumDashDot"), {kDashDot, kMedium}},
        {QStringLiteral("dashDotDot"), {kDashDotDot, kThin}},
        {QStringLiteral("mediumDashDotDot"), {kDashDotDot, kMedium}},
        {QStringLiteral("slantDashDot"), {kSlantDashDot, kMedium}},
        {QStringLiteral("double"), {kDouble, kThick}},
    };
    // A missing or unknown style name gives the default border.
    return kBorders.value(name, WorkbookBorder{});
}

int HorizontalOf(const QString& name)
{
    if (name == u"left") return Excel::kLeft;
    if (name == u"center") return Excel::kCenter;
    if (name == u"right") return Excel::kRight;
    if (name == u"justify") return Excel::kJustify;
    return Excel::kGeneral;
}

int VerticalOf(const QString& name)
{
    if (name == u"top") return Excel::kTop;
    if (name == u"center") return Excel::kCenter;
    if (name == u"justify") return Excel::kJustify;
    // Bottom is also the meaning of a missing attribute.
    return Excel::kBottom;
}

struct FontPart
{
    QString name = QStringLiteral("Calibri");
    double size = 11;
    bool bold = false;
    bool italic = false;
    int underline = Excel::kUnderlineNone;
    quint32 color = 0;
};

// Reads the style part into the list of cell formats. A format refers to fonts, fills and borders
// by position and is resolved as soon as it is read, which relies on the order of the format's
// schema: numFmts, fonts, fills and borders stand before cellXfs.
class StylesReader
{
public:
    std::vector<WorkbookStyle> Read(const QByteArray& bytes)
    {
        QXmlStreamReader xml(bytes);
        while (xml.readNextStartElement()) {
            if (xml.name() != u"styleSheet") {
                xml.skipCurrentElement();
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == u"numFmts")
                    ReadNumberFormats(xml);
                else if (xml.name() == u"fonts")
                    ReadList(xml, u"font", [&] { ReadFont(xml); });
                else if (xml.name() == u"fills")
                    ReadList(xml, u"fill", [&] { ReadFill(xml); });
                else if (xml.name() == u"borders")
                    ReadList(xml, u"border", [&] { ReadBorder(xml); });
                else if (xml.name() == u"cellXfs")
                    ReadList(xml, u"xf", [&] { ReadCellFormat(xml); });
                else
                    xml.skipCurrentElement();
            }
        }
        Check(xml);
        return m_styles;
    }

private:
    // The callback must consume the item up to its end element; otherwise the next
    // readNextStartElement would step into the item's children and the loop would end too early.
    template <typename Each>
    static void ReadList(QXmlStreamReader& xml, QStringView item, Each each)
    {
        while (xml.readNextStartElement()) {
            if (xml.name() == item)
                each();
            else
                xml.skipCurrentElement();
        }
    }

    void ReadNumberFormats(QXmlStreamReader& xml)
    {
        // Custom formats are found by id, not by position, so they go into a hash.
        ReadList(xml, u"numFmt", [&] {
            m_numberFormats.insert(Attribute(xml, u"numFmtId").toInt(), Attribute(xml, u"formatCode"));
            xml.skipCurrentElement();
        });
    }

    void ReadFont(QXmlStreamReader& xml)
    {
        FontPart font;
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            if (name == u"name")
                font.name = Attribute(xml, u"val");
            else if (name == u"sz")
                font.size = Attribute(xml, u"val").toDouble();
            else if (name == u"b")
                font.bold = BooleanAttribute(xml, u"val", true);
            else if (name == u"i")
                font.italic = BooleanAttribute(xml, u"val", true);
            else if (name == u"u") {
                const QString value = Attribute(xml, u"val");
                // A plain <u/> without a value is a single underline.
                font.underline = value == u"none" ? Excel::kUnderlineNone
                                 : value == u"double" ? Excel::kDouble
                                                      : Excel::kUnderlineSingle;
            } else if (name == u"color")
                font.color = ColorOf(xml, 0);
            // The font properties are in the attributes, so whatever the element holds is skipped,
            // for the known names as for the unknown ones.
            xml.skipCurrentElement();
        }
        m_fonts.push_back(font);
    }

    void ReadFill(QXmlStreamReader& xml)
    {
        // Stays empty for anything but a solid pattern, which the style then has as no interior
        // color.
        std::optional<quint32> color;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"patternFill" && Attribute(xml, u"patternType") == u"solid") {
                // This loop runs to the end of patternFill, so only the other branch needs a skip.
                while (xml.readNextStartElement()) {
                    // In a solid pattern the foreground color is the one that covers the cell.
                    if (xml.name() == u"fgColor")
                        color = ColorOf(xml, 0);
                    xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        // Pushed without a color too, so that the positions still agree with the fillId of the
        // cell formats.
        m_fills.push_back(color);
    }

    void ReadBorder(QXmlStreamReader& xml)
    {
        std::array<WorkbookBorder, 4> borders;
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            // 0 stands for an element that is no edge, such as the diagonal, which is passed over.
            int item = 0;
            if (name == u"left" || name == u"start")
                item = Excel::kEdgeLeft;
            else if (name == u"top")
                item = Excel::kEdgeTop;
            else if (name == u"bottom")
                item = Excel::kEdgeBottom;
            else if (name == u"right" || name == u"end")
                item = Excel::kEdgeRight;
            // The edge constants serve as an index here, so the four of them must be consecutive
            // and start with kEdgeLeft.
            if (item != 0)
                borders[size_t(item - Excel::kEdgeLeft)] = BorderOfStyleName(Attribute(xml, u"style"));
            xml.skipCurrentElement();
        }
        m_borders.push_back(borders);
    }

    void ReadCellFormat(QXmlStreamReader& xml)
    {
        WorkbookStyle style;
        const int numberFormat = Attribute(xml, u"numFmtId").toInt();
        // A format of the file goes before the built-in one with the same id.
        style.numberFormat = m_numberFormats.value(numberFormat, ExcelTables::BuiltInNumberFormat(numberFormat));
        // A missing fontId reads as 0 and so means the first font; fillId and borderId work the
        // same way. An id past the list leaves the defaults of the style.
        if (const size_t font = Attribute(xml, u"fontId").toUInt(); font < m_fonts.size()) {
            const FontPart& part = m_fonts[font];
            style.fontName = part.name;
            style.fontSize = part.size;
            style.bold = part.bold;
            style.italic = part.italic;
            style.underline = part.underline;
            style.fontColor = part.color;
        }
        if (const size_t fill = Attribute(xml, u"fillId").toUInt(); fill < m_fills.size())
            style.interiorColor = m_fills[fill];
        if (const size_t border = Attribute(xml, u"borderId").toUInt(); border < m_borders.size())
            style.borders = m_borders[border];
        while (xml.readNextStartElement()) {
            if (xml.name() == u"alignment") {
                style.horizontalAlignment = HorizontalOf(Attribute(xml, u"horizontal"));
                style.verticalAlignment = VerticalOf(Attribute(xml, u"vertical"));
                style.wrapText = BooleanAttribute(xml, u"wrapText", false);
            }
            xml.skipCurrentElement();
        }
        // The position in this list is the number that cells give in their "s" attribute, so each
        // xf adds exactly one entry.
        m_styles.push_back(style);
    }

    QHash<int, QString> m_numberFormats;
    std::vector<FontPart> m_fonts;
    std::vector<std::optional<quint32>> m_fills;
    std::vector<std::array<WorkbookBorder, 4>> m_borders;
    std::vector<WorkbookStyle> m_styles;
};

// The text of an <si> or <is> element: its <t> children and the <t> of its runs, phonetic runs left out.
QString ReadRichText(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            text += xml.readElementText();
        } else if (xml.name() == u"r") {
            // A run holds its font properties beside the text; only the text is taken, and the
            // pieces are joined without a separator.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"t")
                    text += xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

QStringList ReadSharedStrings(const QByteArray& bytes)
{
    QStringList strings;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            // An <si> without text still adds an empty string, as cells count the entries by
            // position.
            if (xml.name() == u"si")
                strings.append(ReadRichText(xml));
            else
                xml.skipCurrentElement();
        }
    }
    Check(xml);
    return strings;
}

// Fills one worksheet model from its part. The strings and style indexes are held by reference and
// have to outlive the reader.
class SheetReader
{
public:
    SheetReader(CWorkbookModel& book, CWorksheetModel& sheet, const QStringList& strings,
                const std::vector<int>& styleIndexes)
        : m_book(book), m_sheet(sheet), m_strings(strings), m_styleIndexes(styleIndexes)
    {
    }

    void Read(const QByteArray& bytes)
    {
        QXmlStreamReader xml(bytes);
        // For a sheet the part must have content: here empty bytes are damage, not an empty list.
        if (!xml.readNextStartElement())
            throw ReadFailure{CXlsxReader::Result::Damaged};
        while (xml.readNextStartElement()) {
            if (xml.name() == u"cols")
                ReadColumns(xml);
            else if (xml.name() == u"sheetData")
                ReadRows(xml);
            else if (xml.name() == u"mergeCells")
                ReadMerges(xml);
            else
                xml.skipCurrentElement();
        }
        Check(xml);
    }

private:
    void ReadColumns(QXmlStreamReader& xml)
    {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"col") {
                // One element covers a range of columns, counted from 1. Limits outside the sheet
                // are pulled in, and a missing "min" reads as 0 and becomes 1.
                const int first = std::max(1, Attribute(xml, u"min").toInt());
                const int last = std::min(kMaxColumn, Attribute(xml, u"max").toInt());
                const QString width = Attribute(xml, u"width");
                if (!width.isEmpty())
                    for (int col = first; col <= last && col - first < 1024; ++col)
                        m_sheet.SetColumnWidth(col, ExcelTables::ColumnWidthOfFileWidth(width.toDouble()));
            }
            xml.skipCurrentElement();
        }
    }

    void ReadRows(QXmlStreamReader& xml)
    {
        // Kept over the loop because "r" is optional: a row without it follows the one before.
        // Rows given as 5, none, 9 are 5, 6 and 9.
        int rowNumber = 0;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"row") {
                xml.skipCurrentElement();
                continue;
            }
            const QString given = Attribute(xml, u"r");
            rowNumber = given.isEmpty() ? rowNumber + 1 : given.toInt();
            // A number that does not parse is 0 and fails here as well.
            if (rowNumber < 1 || rowNumber > kMaxRow)
                throw ReadFailure{CXlsxReader::Result::Damaged};
            if (const QString height = Attribute(xml, u"ht"); !height.isEmpty())
                m_sheet.SetRowHeight(rowNumber, height.toDouble());
            ReadCells(xml, rowNumber);
        }
    }

    void ReadCells(QXmlStreamReader& xml, int row)
    {
        // The same rule as for rows: a cell without a reference stands right of the one before, so
        // "C4", none gives the columns 3 and 4.
        int col = 0;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            // Filled by the parser but not used for placing: the cell goes into the row of its
            // <row> element.
            int referenceRow = row;
            const QString reference = Attribute(xml, u"r");
            if (reference.isEmpty())
                ++col;
            else if (!ParseCellReference(reference, referenceRow, col))
                throw ReadFailure{CXlsxReader::Result::Damaged};
            const QString type = Attribute(xml, u"t");
            const size_t styleNumber = Attribute(xml, u"s").toUInt();
            QString value;
            QString inlineText;
            // Tells a cell without any value from one with an empty value; the first keeps its
            // kind and gets only its style.
            bool hasValue = false;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"v") {
                    value = xml.readElementText();
                    hasValue = true;
                } else if (xml.name() == u"is") {
                    inlineText = ReadRichText(xml);
                    hasValue = true;
                } else {
                    // A formula (<f>) is skipped as well: what is taken is its last result, which
                    // the file keeps in <v>.
                    xml.skipCurrentElement();
                }
            }
            // Done for cells without a value too, so that borders and fills of empty cells get
            // into the model.
            WorkbookCell& cell = m_sheet.CellAt(row, col);
            // Translates the file's style number into the book's index. Without a style part the
            // list is empty and the cell keeps the style it has.
            if (styleNumber < m_styleIndexes.size())
                cell.style = m_styleIndexes[styleNumber];
            if (hasValue)
                SetValue(cell, type, value, inlineText);
        }
    }

    // The type says how the value is to be read. With "s" it is a position in the shared strings,
    // so <v>3</v> is the fourth string; "str" is the text result of a formula, "inlineStr" a text
    // held in the cell itself.
    void SetValue(WorkbookCell& cell, const QString& type, const QString& value, const QString& inlineText)
    {
        if (type == u"s") {
            const qsizetype index = value.toLongLong();
            cell.kind = WorkbookCell::Text;
            // A position outside the list gives an empty text cell.
            cell.text = index >= 0 && index < m_strings.size() ? m_strings[index] : QString();
        } else if (type == u"inlineStr") {
            cell.kind = WorkbookCell::Text;
            cell.text = inlineText;
        } else if (type == u"str") {
            cell.kind = WorkbookCell::Text;
            cell.text = value;
        } else if (type == u"b") {
            cell.kind = WorkbookCell::Boolean;
            cell.number = value.toDouble();
        } else if (type == u"e") {
            cell.kind = WorkbookCell::Error;
            cell.text = value;
        } else if (!value.isEmpty()) {
            bool ok = false;
            cell.number = value.toDouble(&ok);
            cell.kind = ok ? WorkbookCell::Number : WorkbookCell::Empty;
        }
    }

    void ReadMerges(QXmlStreamReader& xml)
    {
        while (xml.readNextStartElement()) {
            WorkbookArea area;
            // An area that does not parse, or whose corners are the wrong way round, is passed
            // over; it does not fail the whole import.
            if (xml.name() == u"mergeCell" && ParseAreaReference(Attribute(xml, u"ref"), area))
                m_sheet.Merge(area);
            xml.skipCurrentElement();
        }
    }

    CWorkbookModel& m_book;
    CWorksheetModel& m_sheet;
    const QStringList& m_strings;
    const std::vector<int>& m_styleIndexes;
};

// The part a relationship target names, from the folder "xl/".
QString PartOfTarget(const QString& target)
{
    // A leading slash means the root of the package: "/xl/worksheets/sheet1.xml" loses only the
    // slash, since zip names have none, while "worksheets/sheet1.xml" gets the folder in front.
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// Maps relationship ids to part names. Relationships of all kinds are taken, since the sheet list
// looks up only the ids it needs.
QHash<QString, QString> ReadRelationships(const QByteArray& bytes)
{
    QHash<QString, QString> targets;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"Relationship")
                targets.insert(Attribute(xml, u"Id"), PartOfTarget(Attribute(xml, u"Target")));
            xml.skipCurrentElement();
        }
    }
    Check(xml);
    return targets;
}

struct SheetEntry
{
    QString name;
    QString part;
};

// Gives the sheets in the order of the workbook's tabs, which need not be that of the part names.
// `activeTab` is left alone when the file has no view, so the caller sets it beforehand.
std::vector<SheetEntry> ReadSheetList(const QByteArray& bytes, const QHash<QString, QString>& targets,
                                      int& activeTab)
{
    std::vector<SheetEntry> sheets;
    QXmlStreamReader xml(bytes);
    // A part with another root, or one that cannot be parsed to its first element, is no workbook;
    // errors after that point count as damage.
    if (!xml.readNextStartElement() || xml.name() != u"workbook")
        throw ReadFailure{CXlsxReader::Result::NotAWorkbook};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"sheets") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"sheet") {
                    // This is r:id, the link to the relationships. The attribute sheetId is a
                    // different number and does not lead to the part.
                    const QString id = Attribute(xml, u"id");
                    if (!targets.contains(id))
                        throw ReadFailure{CXlsxReader::Result::Damaged};
                    sheets.push_back({Attribute(xml, u"name"), targets.value(id)});
                }
                xml.skipCurrentElement();
            }
        } else if (xml.name() == u"bookViews") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"workbookView")
                    activeTab = Attribute(xml, u"activeTab").toInt();
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    Check(xml);
    return sheets;
}

} // namespace

CXlsxReader::Result CXlsxReader::Read(const QString& path, CWorkbookModel& book)
{
    int error = 0;
    ZipPtr archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    // A file that is missing, cannot be opened or is no zip is reported as no workbook; other
    // errors of the archive are damage.
    if (!archive)
        return error == ZIP_ER_NOZIP || error == ZIP_ER_NOENT || error == ZIP_ER_OPEN ? Result::NotAWorkbook
                                                                                      : Result::Damaged;
    try {
        bool found = false;
        // The workbook part is what makes a zip a workbook, so it is looked for before anything
        // else is read.
        const QByteArray workbookPart = ReadPart(archive.get(), QStringLiteral("xl/workbook.xml"), &found);
        if (!found)
            return Result::NotAWorkbook;
        const auto targets = ReadRelationships(ReadPart(archive.get(), QStringLiteral("xl/_rels/workbook.xml.rels")));
        int activeTab = 0;
        const std::vector<SheetEntry> sheets = ReadSheetList(workbookPart, targets, activeTab);
        const QStringList strings = ReadSharedStrings(ReadPart(archive.get(), QStringLiteral("xl/sharedStrings.xml")));
        std::vector<int> styleIndexes;
        // The index from InternStyle is stored at the position of the file's format, so that cells
        // can look theirs up by number. The loop runs over a returned list of its own, so the
        // temporary reader may be gone by then.
        for (const WorkbookStyle& style : StylesReader().Read(ReadPart(archive.get(), QStringLiteral("xl/styles.xml"))))
            styleIndexes.push_back(book.InternStyle(style));
        for (const SheetEntry& entry : sheets) {
            CWorksheetModel& sheet = book.AppendSheet(entry.name);
            bool present = false;
            const QByteArray bytes = ReadPart(archive.get(), entry.part, &present);
            // The relationships name the part, so its absence is damage. The sheet has already
            // been appended by then and stays in the book, as do the sheets before it when a later
            // one fails.
            if (!present)
                return Result::Damaged;
            SheetReader(book, sheet, strings, styleIndexes).Read(bytes);
        }
        // The file counts tabs from 0 and the model from 1: activeTab 2 selects sheet 3. A number
        // outside the sheets leaves the book's choice as it is.
        if (activeTab >= 0 && activeTab < book.SheetCount())
            book.SetActiveSheet(activeTab + 1);
    } catch (const ReadFailure& failure) {
        return failure.result;
    }
    return Result::Ok;
}
