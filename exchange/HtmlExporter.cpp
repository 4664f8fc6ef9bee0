/*
 * Writes the pages of a report as HTML files, each holding one table. SetSourceReport has to
 * succeed first: it finds or opens the report, chooses the page and derives a default target,
 * which SetTargetPath may then replace. ExportReportToHtml writes either that page to the target
 * or, for page 0, a numbered file per page, asking before it overwrites. For each file,
 * WritePageFile saves what PageText builds around the rows of TableText. The export lets go of the
 * table at its end, so another export needs SetSourceReport again.
 */
#include "exchange/HtmlExporter.h"

#include "exchange/PageLayout.h"
#include "exchange/ReportFormatTables.h"
#include "exchange/ResourceText.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/NumberDisplay.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableWriteCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

using namespace ReportLayout;

constexpr int kNoSourceNameId = 62855;   // "源表名为空!"
constexpr int kNotVersion8Id = 62856;    // "...不是8.0版本的文件..."
constexpr int kPageOutsideId = 62858;    // "指定的页码 %d 不在合法区域 1-%d 之间!"
constexpr int kNotInitialisedId = 62859; // "你需要首先运行 SetZAQTable() 函数完成初始化!"
constexpr int kFileExistsId = 62860;     // "文件已经存在，是否覆盖"
constexpr int kCreateFailedId = 62861;   // "创建文件 %s 失败!"
constexpr int kTitleId = 62863;          // "TarvikZAQ报表 - [%s]"

CHtmlExporter::OverwriteAsker& Asker()
{
    // One asker is shared by all exporters and is created on first use. While it is unset, the
    // export asks through the UI host instead.
    static CHtmlExporter::OverwriteAsker asker;
    return asker;
}

void Tell(const QString& text)
{
    GlobalServices().GetUiHost()->ShowMessage(text);
}

QString Escaped(const QString& text)
{
    // Single quotes are not escaped, so escaped text put into an attribute needs double quotes
    // around it, as FACE has.
    QString escaped = text.toHtmlEscaped(); // & < > "
    return escaped;
}

int ColumnPixels(CTable& table, int col)
{
    // Multiplied before the integer division to keep precision: a width of 100 gives 1100 / 8 =
    // 137 pixels.
    return table.ColumnWidth(col) * 11 / 8;
}

int RowPixels(CTable& table, int row)
{
    // Rounded down in the same way: a height of 20 gives 80 / 3 = 26 pixels.
    return table.RowHeight(row) * 4 / 3;
}

// Maps the table's font size index to the HTML sizes 2 to 7; index 5 gives 4, and 13 or more gives
// 7.
int HtmlFontSize(int sizeIndex)
{
    if (sizeIndex <= 2)
        return 2;
    if (sizeIndex <= 4)
        return 3;
    if (sizeIndex <= 6)
        return 4;
    if (sizeIndex <= 9)
        return 5;
    if (sizeIndex <= 12)
        return 6;
    return 7;
}

// The text shown for a keyword cell on the given page. A keyword that cannot be read is treated as
// a default value instead of failing the page.
QString KeywordText(CTable& table, int kind, quint32 page)
{
    CellValue value;
    if (table.GetPageKeyword(kind, value, page) != TableStatus::kOk)
        value = CellValue();
    const QString number = QString::number(value.number, 'f', 0);
    switch (kind) {
    case KeywordKind::kUnitNumber: return ResourceText::Filled(62864, {value.text});
    case KeywordKind::kUnitName: return ResourceText::Filled(62865, {value.text});
    case KeywordKind::kYear:
    case KeywordKind::kQuarter:
    case KeywordKind::kMonth:
    case KeywordKind::kDay: {
        // Year, quarter, month and day must have consecutive kind numbers in the order of both
        // string series. A value of 0 counts as not set and takes the text without a number.
        const int offset = kind - KeywordKind::kYear;
        return value.number != 0 ? ResourceText::Filled(62866 + offset, {number}) : LoadResString(62037 + offset);
    }
    case KeywordKind::kDate:
        return LoadResString(63246) + u':' + value.text;
    default: {
        // A numeric custom keyword stands before its name, as in "5 name"; a text one follows it,
        // as in "name:text".
        const QString name = table.File().GetCustomKeywordName();
        return table.File().IsCustomKeywordNumeric() ? number + u' ' + name : name + u':' + value.text;
    }
    }
}

} // namespace

void CHtmlExporter::SetOverwriteAsker(OverwriteAsker asker)
{
    Asker() = std::move(asker);
}

CHtmlExporter::CHtmlExporter() = default;

CHtmlExporter::~CHtmlExporter()
{
    if (m_pOwnedTable)
        m_pOwnedTable.reset();
}

QString CHtmlExporter::NumberText(double value, int decimals, bool thousands, bool currency, bool percent,
                                  int currencyChoice, int percentVersion)
{
    NumberFormat format;
    format.decimals = decimals;
    format.thousands = thousands;
    format.percent = percent;
    NumberDisplaySettings settings;
    settings.percentVersion = percentVersion;
    // The currency sign stands before the minus sign.
    const QString digits = FormatCellNumber(value, format, settings);
    // The symbol is put in front of the finished text, so it precedes a minus sign that the
    // formatting produced.
    return currency ? CurrencySymbol(currencyChoice) + digits : digits;
}

// Returns 1 when the report is ready for export, otherwise 0. Page 0 selects all pages.
int CHtmlExporter::SetSourceReport(const QString& reportPath, int page)
{
    if (reportPath.isEmpty()) {
        Tell(LoadResString(kNoSourceNameId));
        return 0;
    }
    // The extension is matched without regard to case and the target lies beside the report:
    // "a.REP" gives "a.htm", and plain "a" gives "a.rep" and "a.htm".
    if (reportPath.endsWith(QStringLiteral(".rep"), Qt::CaseInsensitive)) {
        m_strReportPath = reportPath;
        m_strTargetPath = reportPath.left(reportPath.size() - 4) + QStringLiteral(".htm");
    } else {
        m_strReportPath = reportPath + QStringLiteral(".rep");
        m_strTargetPath = reportPath + QStringLiteral(".htm");
    }
    if (!GlobalServices().m_fileService.CheckFilePassword(m_strReportPath))
        return 0;
    // A report that is already open is used as it stands in memory and is not owned here.
    // Otherwise it is opened, and m_pOwnedTable keeps it alive while m_pTable points to it.
    m_pTable = CTable::FindOpenTable(m_strReportPath);
    if (!m_pTable) {
        std::unique_ptr<CTable> table = CTable::Open(m_strReportPath).table;
        if (!table || !QFileInfo::exists(m_strReportPath)) {
            Tell(m_strReportPath + LoadResString(kNotVersion8Id));
            return 0;
        }
        m_pOwnedTable = std::move(table);
        m_pTable = m_pOwnedTable.get();
    }
    // A report without pages counts as having one, so page 1 is accepted for it.
    m_nPageCount = std::max<int>(1, int(m_pTable->GetPageCount()));
    if (page < 0 || page > m_nPageCount) {
        Tell(ResourceText::Filled(kPageOutsideId, {QString::number(page), QString::number(m_nPageCount)}));
        return 0;
    }
    m_nPage = page;
    // Set last, after all checks have passed; ExportReportToHtml refuses to run without it.
    m_bSourceReady = 1;
    return 1;
}

// Call this after SetSourceReport, which overwrites the target path. The path matters for a single
// page only, as an export of all pages forms its own file names.
int CHtmlExporter::SetTargetPath(const QString& path)
{
    if (path.isEmpty()) {
        Tell(LoadResString(kNoSourceNameId));
        return 0;
    }
    m_strTargetPath = path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".htm");
    return GlobalServices().m_fileService.CheckFilePassword(m_strTargetPath);
}

int CHtmlExporter::ExportReportToHtml()
{
    if (!m_bSourceReady) {
        Tell(LoadResString(kNotInitialisedId));
        return 0;
    }
    // Turns false with the first page that fails and stays false, so the result is 1 only if no
    // write failed.
    bool written = true;
    if (m_nPage != 0) {
        written = WritePageFile(m_strTargetPath, m_nPage);
    } else {
        const QFileInfo report(m_strReportPath);
        // Page 2 of /data/sales.rep goes to /data/html/sales_2.html.
        const QString base = report.absoluteDir().filePath(QStringLiteral("html/") + report.completeBaseName());
        for (int page = 1; page <= m_nPageCount; ++page) {
            const QString path = QStringLiteral("%1_%2.html").arg(base).arg(page);
            // Asks for existing files only, and no longer once an answer was given for all. The
            // asker sets applyToAll itself; the plain yes/no question leaves it false, so that way
            // each existing file is asked about.
            if (QFileInfo::exists(path) && !m_bApplyToAll) {
                bool applyToAll = false;
                const QString question = QDir::toNativeSeparators(path) + LoadResString(kFileExistsId);
                const bool yes = Asker() ? Asker()(question, applyToAll)
                                         : GlobalServices().GetUiHost()->AskYesNo(question, IUiHost::Answer::No) ==
                                               IUiHost::Answer::Yes;
                m_nOverwrite = yes ? 1 : 0;
                m_bApplyToAll = applyToAll ? 1 : 0;
            }
            // The last answer is kept in m_nOverwrite, which is how an answer for all reaches the
            // later pages. Files that do not exist yet are written whatever the answer was.
            if (QFileInfo::exists(path) && m_nOverwrite != 1)
                continue;
            // A page that cannot be written has been shown; the other pages are still written.
            written = WritePageFile(path, page) && written;
        }
    }
    // A table opened for this export is closed, while one that was already open is merely let go.
    // The pointer and the ready mark are cleared with it, so a later export cannot use a table
    // that is gone.
    if (m_pOwnedTable)
        m_pOwnedTable.reset();
    m_pTable = nullptr;
    m_bSourceReady = 0;
    return written ? 1 : 0;
}

bool CHtmlExporter::WritePageFile(const QString& path, int page)
{
    QSaveFile file(path);
    // The steps stop at the first failure, and the page text is not built unless the file opens.
    // An existing file is replaced on commit only, so it survives a failed write. The message is
    // shown here; callers need not repeat it.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(PageText(QFileInfo(path).fileName(), page).toUtf8()) >= 0 && file.commit();
    if (!written)
        Tell(ResourceText::Filled(kCreateFailedId, {QDir::toNativeSeparators(path)}));
    return written;
}

QString CHtmlExporter::PageText(const QString& fileName, int page)
{
    // The charset named here must match the toUtf8 call in WritePageFile.
    QString text = QStringLiteral("<HTML>\r\n<HEAD>\r\n"
                                  "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n"
                                  "<META NAME=\"GENERATOR\" CONTENT=\"Mozilla/4.05 [en] (Win95; I) [Netscape]\">\r\n"
                                  "<META NAME=\"Author\" CONTENT=\"Original\">\r\n<TITLE>");
    text += Escaped(ResourceText::Filled(kTitleId, {fileName}));
    text += QStringLiteral("</TITLE>\r\n</HEAD>\r\n"
                           "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000EE\""
                           "VLINK=\"#551A8B\" ALINK=\"#0000EE\" BACKGROUND=\"tarvik.jpg\" NOSAVE>\r\n");
    text += TableText(page);
    // Closes the table and centre tags that TableText opens, including when it returns early.
    text += QStringLiteral("</TABLE></CENTER>\r\n</BODY>\r\n</HTML>\r\n");
    return text;
}

QString CHtmlExporter::TableText(int page)
{
    using namespace AreaProperty;
    CTable& table = *m_pTable;
    CTableFile& file = table.File();
    // In the format state there is no page to turn to; the variable-area line count below is 0
    // then for the same reason.
    if (!table.IsInFormatState())
        CheckTableWrite(table.SetCurrentPage(quint32(page)));
    const PageLayout layout = PageLayout::Of(table, table.IsInFormatState() ? 0 : table.UsedVarAreaLines().value_or(1));
    int tableWidth = 0;
    for (int col = 1; col <= layout.columns; ++col)
        tableWidth += ColumnPixels(table, col);
    QString text = QStringLiteral("<CENTER><TABLE BORDER=0 CELLPADDING=0 cellspacing=0 bordercolor=#E6CACA "
                                  "bordercolorlight=#000000 bordercolordark=#E6CACA WIDTH=\"%1\" >\r\n")
                       .arg(tableWidth);
    // Both settings are read once, so all cells of the page are formatted alike.
    const int currencyChoice = ReportFormatTables::CurrencyChoice();
    const int percentVersion = GlobalServices().GetUserOptions()->GetPercentVersion();
    for (int row = 1; row <= layout.rows; ++row) {
        if (layout.SkipsRow(row))
            continue;
        const int rowPixels = RowPixels(table, row);
        text += QStringLiteral("<TR>\r\n");
        for (int col = 1; col <= layout.columns; ++col) {
            if (layout.SkipsColumn(col))
                continue;
            int storedRow = 0, storedCol = 0;
            // Value and attributes are addressed by the displayed row and column, spans and
            // keywords by the stored cell, hence the mapping. If it fails, the rows built so far
            // are returned.
            if (!file.MapToStoredCell(row, col, storedRow, storedCol))
                return text;
            CellSpan span = CombinedSpanAt(file, storedRow, storedCol);
            // A span of no rows marks a cell covered by a combined one. It gets no TD, because
            // COLSPAN and ROWSPAN of the combined cell already fill its place.
            if (span.rows == 0)
                continue;
            // A span may reach past the last row and is cut there: from row 9 of 10, a span of 4
            // rows becomes 2.
            span.rows = std::min(span.rows, layout.rows - row + 1);
            const bool spanToLastRow = span.rows > 1 && row + span.rows - 1 >= layout.rows;
            const bool spanToLastCol = span.columns > 1 && col + span.columns - 1 >= layout.columns;

            CellValue value;
            if (table.GetCellValue(value, row, col, quint32(page)) != TableStatus::kOk)
                value = CellValue();
            const bool numeric = value.type == CellValue::Number;
            QString cellText;
            if (numeric)
                cellText = NumberText(value.number, CellAttribute(table, kDecimals, row, col),
                                      CellAttribute(table, kThousands, row, col), CellAttribute(table, kCurrency, row, col),
                                      CellAttribute(table, kPercent, row, col), currencyChoice, percentVersion);
            else if (value.type == CellValue::Text || value.type == CellValue::TableStyle)
                cellText = table.StripVersionMarker(value.text);
            // A keyword's text replaces whatever value the cell holds. Kind 0 is a keyword too,
            // hence the test for >= 0.
            if (const int kind = KeywordKindAt(file, storedRow, storedCol); kind >= 0)
                cellText = KeywordText(table, kind, quint32(page));
            cellText = cellText.trimmed();
            // Real text is escaped, but the <BR> that fills an empty cell must stay markup.
            cellText = cellText.isEmpty() ? QStringLiteral("<BR>") : Escaped(cellText);

            int type = CellAttribute(table, kDataType, row, col);
            const int horizontal = CellAttribute(table, kHAlign, row, col);
            // Without an explicit alignment, numbers and cells of data type 1 go to the right and
            // the rest to the left.
            const QString align = horizontal == 1   ? QStringLiteral("align = left")
                                  : horizontal == 2 ? QStringLiteral("align = center")
                                  : horizontal == 3 ? QStringLiteral("align = right")
                                  : (numeric || type == 1) ? QStringLiteral("align = right")
                                                           : QStringLiteral("align = left");
            const int vertical = CellAttribute(table, kVAlign, row, col);
            const QString valign = vertical == 1   ? QStringLiteral("valign = top")
                                   : vertical == 3 ? QStringLiteral("valign = bottom")
                                                   : QStringLiteral("valign = middle");
            const QString width = QStringLiteral(" width=%1 ").arg(span.columns * ColumnPixels(table, col));
            // The height is given on the first cell alone, as it sets the height of the whole HTML
            // row.
            const QString height = col == 1 ? QStringLiteral(" height=%1 ").arg(rowPixels) : QString();

            // Each cell draws its right and bottom borders, while top and left are drawn in the
            // first row and column only; otherwise shared edges would be drawn twice. At the
            // bottom of the table the border appears even without a line attribute.
            const bool top = row == 1;
            const bool bottom = row + span.rows - 1 == layout.rows || spanToLastRow ||
                                CellAttribute(table, kBottomLine, row, col) != 0;
            const bool left = col == 1;
            const bool right = (col + span.columns - 1 == layout.columns && col != 1) || spanToLastCol ||
                               CellAttribute(table, kRightLine, row, col) != 0;
            QString style;
            if (top)
                style += QStringLiteral("border-top: 1px groove rgb(0,0,0);");
            if (bottom)
                style += QStringLiteral("border-bottom: 1px groove rgb(0,0,0);");
            if (left)
                style += QStringLiteral("border-left: 1px groove rgb(0,0,0);");
            if (right)
                style += QStringLiteral("border-right: 1px groove rgb(0,0,0);");
            if (!style.isEmpty()) {
                // Removes the semicolon after the last border. A cell without borders gets no
                // style attribute at all.
                style.chop(1);
                style = QStringLiteral("style=\"") + style + u'"';
            }
            // The first call fills %1 to %4 together and the later ones take %5, %6 and %7 in
            // turn. The cell text is appended separately, so a "%1" inside it is not taken for a
            // placeholder.
            text += QStringLiteral("<TD %1 %2 %3 %4 COLSPAN=\"%5\" ROWSPAN = \"%6\" BGCOLOR=\"#E6CACA\" %7>\r\n")
                        .arg(align, valign, width, height)
                        .arg(span.columns)
                        .arg(span.rows)
                        .arg(style);
            // Tags open as B, U, EM and close in the reverse order below, which keeps them
            // properly nested around FONT.
            const auto flags = ReportFormatTables::FontFlagsOf(CellAttribute(table, kFontStyle, row, col));
            if (flags.bold)
                text += QStringLiteral("<B>");
            if (flags.underline)
                text += QStringLiteral("<U>");
            if (flags.italic)
                text += QStringLiteral("<EM>");
            text += QStringLiteral("<FONT SIZE=\"%1\" FACE=\"%2\">")
                        .arg(HtmlFontSize(CellAttribute(table, kFontSize, row, col)))
                        .arg(Escaped(ReportFormatTables::ExchangeFontName(CellAttribute(table, kFontFace, row, col))));
            text += cellText + QStringLiteral("</FONT>");
            if (flags.italic)
                text += QStringLiteral("</EM>");
            if (flags.underline)
                text += QStringLiteral("</U>");
            if (flags.bold)
                text += QStringLiteral("</B>");
            text += QStringLiteral("\r\n</TD>\r\n");
        }
        text += QStringLiteral("</TR>\r\n");
    }
    return text;
}
