/*
 * Detects a worksheet with libwps and has libwps drive a collector that fills the workbook model.
 * For each cell the calls come as openSheetCell, the insert callbacks, then closeSheetCell, so a
 * cell's position, value and alignment wait in member fields and reach the model at the close.
 * Detection also reports whether the file names no character set. That one flag picks both the
 * encoding passed to libwps and the collector's second decoding, and the two must stay in step.
 */
#include "exchange/LotusReader.h"

#include "exchange/WorkbookModel.h"
#include "model/CodePageConverter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <libwps/libwps.h>
#include <librevenge-stream/librevenge-stream.h>
#include <librevenge/librevenge.h>

namespace {

using librevenge::RVNGPropertyList;
using librevenge::RVNGString;

// libwps reads a worksheet without a character set in the code page it is told; code page 437 gives every
// byte its own character, so the bytes come back whole and are read again as code page 936.
const char* const kByteTransparentEncoding = "CP437";

// RVNGString::size() counts bytes, while len() counts characters. With len() here, any text
// holding multi-byte characters would be cut short.
QString Utf8(const RVNGString& text)
{
    return QString::fromUtf8(text.cstr(), qsizetype(text.size()));
}

// Collects the sheets and cells that libwps reports; every other callback is left empty.
class CSheetCollector final : public librevenge::RVNGSpreadsheetInterface
{
public:
    // The collector keeps a reference to the book, so the book has to outlive the parse.
    CSheetCollector(CWorkbookModel& book, bool textInCodePage936) : m_book(book), m_bAnsiText(textInCodePage936) {}

    void openSheet(const RVNGPropertyList& properties) override
    {
        // A sheet without a name is numbered by its place. The count is taken before the sheet is
        // appended, so the first one in an empty book becomes "Sheet1".
        const librevenge::RVNGProperty* name = properties["librevenge:sheet-name"];
        m_sheet = &m_book.AppendSheet(name ? Utf8(name->getStr()) : QStringLiteral("Sheet%1").arg(m_book.SheetCount() + 1));
    }
    void closeSheet() override { m_sheet = nullptr; }

    void openSheetCell(const RVNGPropertyList& properties) override
    {
        // A cell is taken up just inside an open sheet and with both coordinates present. The flag
        // also gates AddText and closeSheetCell, so the text of a rejected cell is dropped rather
        // than added to the cell before it.
        m_bInCell = m_sheet != nullptr && properties["librevenge:row"] && properties["librevenge:column"];
        if (!m_bInCell)
            return;
        // libwps counts rows and columns from 0, the model from 1: row 0, column 2 becomes row 1,
        // column 3.
        m_row = properties["librevenge:row"]->getInt() + 1;
        m_col = properties["librevenge:column"]->getInt() + 1;
        // These fields are shared by successive cells. Without the reset a cell would inherit the
        // text or number of the one before.
        m_text.clear();
        m_bNumber = false;
        if (const librevenge::RVNGProperty* value = properties["librevenge:value"]; value) {
            const librevenge::RVNGProperty* type = properties["librevenge:value-type"];
            const QString kind = type ? Utf8(type->getStr()) : QString();
            // A value with no type counts as a number, because the empty kind matches neither
            // name. Types other than the two text ones, such as a date or a percentage, also keep
            // their plain numeric value.
            m_bNumber = kind != u"string" && kind != u"text";
            m_number = value->getDouble();
        }
        m_alignment = Excel::kGeneral;
        if (const librevenge::RVNGProperty* align = properties["fo:text-align"]; align) {
            const QString side = Utf8(align->getStr());
            // The logical sides "start" and "end" are taken as left and right. Anything else, such
            // as "justify", falls back to the general alignment.
            m_alignment = side == u"end" || side == u"right" ? Excel::kRight
                          : side == u"center"                ? Excel::kCenter
                          : side == u"start" || side == u"left" ? Excel::kLeft
                                                                 : Excel::kGeneral;
        }
    }
    void closeSheetCell() override
    {
        if (!m_bInCell)
            return;
        m_bInCell = false;
        // A number wins over text gathered for the same cell, since that text is just its
        // displayed form. Text is converted here and not in AddText because it can arrive in
        // pieces, and a two-byte character split between two pieces can be decoded only after they
        // are joined.
        if (m_bNumber) {
            m_sheet->SetNumber(m_row, m_col, m_number);
        } else if (!m_text.isEmpty()) {
            m_sheet->SetText(m_row, m_col, m_bAnsiText ? FromCodePage936(m_text) : m_text);
        } else {
            // A cell with neither number nor text leaves the model untouched, its alignment
            // included.
            return;
        }
        if (m_alignment != Excel::kGeneral) {
            // The style is read back first so that only the horizontal alignment changes and its
            // other settings stay.
            WorkbookStyle style = m_sheet->StyleOf(m_row, m_col);
            style.horizontalAlignment = m_alignment;
            m_sheet->SetStyle(m_row, m_col, style);
        }
    }

    void insertText(const RVNGString& text) override { AddText(Utf8(text)); }
    void insertSpace() override { AddText(QStringLiteral(" ")); }
    void insertTab() override { AddText(QStringLiteral("\t")); }
    void insertLineBreak() override { AddText(QStringLiteral("\n")); }

    // The interface declares these callbacks pure virtual, so each needs a body even when it does
    // nothing. Since paragraphs are ignored too, two paragraphs in one cell are joined without a
    // separator.
    void setDocumentMetaData(const RVNGPropertyList&) override {}
    void startDocument(const RVNGPropertyList&) override {}
    void endDocument() override {}
    void definePageStyle(const RVNGPropertyList&) override {}
    void defineEmbeddedFont(const RVNGPropertyList&) override {}
    void openPageSpan(const RVNGPropertyList&) override {}
    void closePageSpan() override {}
    void openHeader(const RVNGPropertyList&) override {}
    void closeHeader() override {}
    void openFooter(const RVNGPropertyList&) override {}
    void closeFooter() override {}
    void defineSheetNumberingStyle(const RVNGPropertyList&) override {}
    void openSheetRow(const RVNGPropertyList&) override {}
    void closeSheetRow() override {}
    void defineChartStyle(const RVNGPropertyList&) override {}
    void openChart(const RVNGPropertyList&) override {}
    void closeChart() override {}
    void openChartTextObject(const RVNGPropertyList&) override {}
    void closeChartTextObject() override {}
    void openChartPlotArea(const RVNGPropertyList&) override {}
    void closeChartPlotArea() override {}
    void insertChartAxis(const RVNGPropertyList&) override {}
    void openChartSerie(const RVNGPropertyList&) override {}
    void closeChartSerie() override {}
    void defineParagraphStyle(const RVNGPropertyList&) override {}
    void openParagraph(const RVNGPropertyList&) override {}
    void closeParagraph() override {}
    void defineCharacterStyle(const RVNGPropertyList&) override {}
    void openSpan(const RVNGPropertyList&) override {}
    void closeSpan() override {}
    void openLink(const RVNGPropertyList&) override {}
    void closeLink() override {}
    void defineSectionStyle(const RVNGPropertyList&) override {}
    void openSection(const RVNGPropertyList&) override {}
    void closeSection() override {}
    void insertField(const RVNGPropertyList&) override {}
    void openOrderedListLevel(const RVNGPropertyList&) override {}
    void openUnorderedListLevel(const RVNGPropertyList&) override {}
    void closeOrderedListLevel() override {}
    void closeUnorderedListLevel() override {}
    void openListElement(const RVNGPropertyList&) override {}
    void closeListElement() override {}
    void openFootnote(const RVNGPropertyList&) override {}
    void closeFootnote() override {}
    void openComment(const RVNGPropertyList&) override {}
    void closeComment() override {}
    void openFrame(const RVNGPropertyList&) override {}
    void closeFrame() override {}
    void insertBinaryObject(const RVNGPropertyList&) override {}
    void openTextBox(const RVNGPropertyList&) override {}
    void closeTextBox() override {}
    void openTable(const RVNGPropertyList&) override {}
    void openTableRow(const RVNGPropertyList&) override {}
    void closeTableRow() override {}
    void openTableCell(const RVNGPropertyList&) override {}
    void closeTableCell() override {}
    void insertCoveredTableCell(const RVNGPropertyList&) override {}
    void closeTable() override {}
    void openGroup(const RVNGPropertyList&) override {}
    void closeGroup() override {}
    void defineGraphicStyle(const RVNGPropertyList&) override {}
    void drawRectangle(const RVNGPropertyList&) override {}
    void drawEllipse(const RVNGPropertyList&) override {}
    void drawPolygon(const RVNGPropertyList&) override {}
    void drawPolyline(const RVNGPropertyList&) override {}
    void drawPath(const RVNGPropertyList&) override {}
    void drawConnector(const RVNGPropertyList&) override {}
    void insertEquation(const RVNGPropertyList&) override {}

private:
    void AddText(const QString& text)
    {
        if (m_bInCell)
            m_text += text;
    }
    // Turns each character back into its code page 437 byte, then decodes the bytes together as
    // code page 936. For example, U+2553 and U+2568 give the bytes D6 D0, which decode to the
    // single character 中.
    static QString FromCodePage936(const QString& text)
    {
        QByteArray bytes;
        bytes.reserve(text.size());
        for (const QChar c : text) {
            const auto found = CodePage437Bytes().constFind(c.unicode());
            // One character outside the table means the text did not come wholly from such bytes,
            // so the text is returned unchanged instead of half converted.
            if (found == CodePage437Bytes().constEnd())
                return text;
            bytes.append(char(*found));
        }
        return CCodePageConverter::AnsiToWide(bytes, bytes.size());
    }
    // The byte of each character of code page 437, with the other forms of the Greek letters that tables
    // differ on (libwps gives the micro sign where the standard table has mu).
    static const QHash<char16_t, quint8>& CodePage437Bytes()
    {
        // The table is built on the first call and reused for every later cell.
        static const QHash<char16_t, quint8> kBytes = [] {
            QHash<char16_t, quint8> bytes;
            QStringDecoder decode("IBM437");
            // Byte 0 is left out, so a text containing U+0000 is returned unconverted. ASCII
            // characters map to their own value, which lets the spaces, tabs and line breaks added
            // by the insert callbacks pass through the conversion.
            for (int byte = 1; byte < 256; ++byte) {
                const QString character = decode.decode(QByteArray(1, char(byte)));
                if (character.size() == 1)
                    bytes.insert(character.front().unicode(), quint8(byte));
            }
            const std::pair<char16_t, quint8> kAliases[] = {{0x00B5, 0xE6}, {0x00DF, 0xE1}, {0x03B2, 0xE1},
                                                            {0x2208, 0xEE}, {0x03B5, 0xEE}, {0x2126, 0xEA},
                                                            {0x03A9, 0xEA}, {0x2205, 0xED}, {0x03C6, 0xED}};
            // insert replaces an existing entry, so an alias the decoder already supplied does no
            // harm. Several characters may share a byte: U+00DF and U+03B2 both give E1.
            for (const auto& [character, byte] : kAliases)
                bytes.insert(character, byte);
            return bytes;
        }();
        return kBytes;
    }

    CWorkbookModel& m_book;
    const bool m_bAnsiText;
    // Points into the book between openSheet and closeSheet and is null otherwise, which is what
    // keeps cells outside a sheet from being stored.
    CWorksheetModel* m_sheet = nullptr;
    bool m_bInCell = false;
    int m_row = 0;
    int m_col = 0;
    bool m_bNumber = false;
    double m_number = 0;
    int m_alignment = Excel::kGeneral;
    QString m_text;
};

} // namespace

// Looks at the name alone, and just at the part after the last dot: "a.b.WK3" gives "wk3". Whether
// the content really is a worksheet is decided in Read.
bool CLotusReader::IsLotusPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"wk1" || suffix == u"wk3" || suffix == u"wk4" || suffix == u"wks" || suffix == u"123";
}

CLotusReader::Result CLotusReader::Read(const QString& path, CWorkbookModel& book)
{
    librevenge::RVNGFileStream input(QFile::encodeName(path).constData());
    libwps::WPSKind kind = libwps::WPS_TEXT;
    libwps::WPSCreator creator = libwps::WPS_MSWORKS;
    bool needsEncoding = false;
    // The call fills kind, creator and needsEncoding, so the values set above are mere
    // placeholders. Any confidence below excellent is refused, and so are text documents and
    // databases that libwps recognises. The book is still untouched at this point.
    if (libwps::WPSDocument::isFileFormatSupported(&input, kind, creator, needsEncoding) != libwps::WPS_CONFIDENCE_EXCELLENT ||
        kind != libwps::WPS_SPREADSHEET)
        return Result::NotAWorksheet;
    // The collector writes into the book while libwps parses, so after Damaged the book may hold
    // the sheets and cells read up to the failure.
    CSheetCollector collector(book, needsEncoding);
    if (libwps::WPSDocument::parse(&input, &collector, "", needsEncoding ? kByteTransparentEncoding : "") != libwps::WPS_OK)
        return Result::Damaged;
    // The count includes sheets that were in the book before the call. Pass an empty book, or a
    // file that yields no sheet would be reported as Ok.
    return book.SheetCount() > 0 ? Result::Ok : Result::Damaged;
}
