// The data the report exchanges with the consolidation client: upload files per period, downloaded data
// files, by alias and as internal-trade items.
#include "services/ConsClientFile.h"

#include "model/A1Reference.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"
#include "model/UserOptions.h"
#include "services/ConsClientDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <array>

namespace {

namespace Kind = ReportLayout::KeywordKind;

constexpr int kInvestReportId = 62592;   // 投资表
constexpr int kSellReportId = 62593;     // 销售表
constexpr int kTradeReportId = 62594;    // 内部往来表
constexpr int kDiskFullId = 62049;
constexpr int kPageWriteId = 62050;
constexpr int kNoMemoryId = 62051;
constexpr int kAppendFailedId = 62052;
constexpr int kPagesKind = 2;
constexpr int kTableStyleType = 3;

// The internal-trade item kinds: the element, the report it belongs to, its key field and the field also
// compared.
struct TradeItemKind
{
    const char* tag;
    int reportNameId;
    // Child element whose text must be equal in the sample's item and in the downloaded one before
    // ImportTradeItems pairs them.
    const char* keyField;
    // Second child that must also be equal, or null where the key field alone decides.
    const char* otherField;
};

// Trade and ReadyRate belong to the same report, so the report name alone does not settle the
// kind; the tag is needed as well.
constexpr std::array<TradeItemKind, 4> kTradeItemKinds = {{
    {"Invest", kInvestReportId, "OtherFirmCode", nullptr},
    {"Sell", kSellReportId, "OtherFirmCode", nullptr},
    {"Trade", kTradeReportId, "OtherFirmCode", "ItemCode"},
    {"ReadyRate", kTradeReportId, "ItemCode", nullptr},
}};

// Tag and report name must both match. An item that belongs to another report therefore gives
// null, and both the export and the import skip it.
const TradeItemKind* TradeKindOf(const QString& tag, const QString& reportName)
{
    for (const TradeItemKind& kind : kTradeItemKinds) {
        if (tag == QLatin1String(kind.tag) && reportName == LoadResString(kind.reportNameId))
            return &kind;
    }
    return nullptr;
}

QString Text(CXmlDoc::Element element)
{
    return CXmlDoc::GetNodeText(element);
}

// The element children of `parent`, in order.
std::vector<CXmlDoc::Element> ChildElements(CXmlDoc::Element parent)
{
    // The handles are collected first, so a caller can add or remove nodes while it walks the
    // list. Text and comment nodes are left out.
    std::vector<CXmlDoc::Element> children;
    for (pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element)
            children.push_back(child);
    }
    return children;
}

// A new child that the caller names from outside data: a name that is no XML name raises.
CXmlDoc::Element AddNamedChild(CXmlDoc& document, CXmlDoc::Element parent, const QString& tag, const QString& text)
{
    // The check comes before the element is added, so a bad name leaves no half-made child in the
    // tree.
    if (!CXmlDoc::IsValidName(tag))
        throw CXmlError("no XML name: " + tag.toStdString());
    return document.AddChildElement(parent, tag, text);
}

// Removes an element that AddChildElement made, with the white space of its line.
void RemoveWithItsLine(CXmlDoc::Element element)
{
    // The parent and both neighbours are reached through the element, so the element itself goes
    // last. A neighbour is dropped only when it is text made of nothing but white space. The one
    // after it goes only if another node follows, which keeps the white space in front of the
    // parent's end tag.
    pugi::xml_node parent = element.parent();
    const pugi::xml_node before = element.previous_sibling();
    if (before.type() == pugi::node_pcdata && QByteArray(before.value()).trimmed().isEmpty())
        parent.remove_child(before);
    const pugi::xml_node after = element.next_sibling();
    if (after.type() == pugi::node_pcdata && QByteArray(after.value()).trimmed().isEmpty() && after.next_sibling())
        parent.remove_child(after);
    parent.remove_child(element);
}

// Leading decimal digits of a part of a file name; 0 without digits.
int LeadingNumber(const QString& text)
{
    int number = 0;
    for (const QChar c : text) {
        // QChar::isDigit also accepts digits of other scripts, which the subtraction below would
        // turn into wrong numbers; the second test stops at those. The callers pass at most four
        // characters, so the number cannot overflow.
        if (!c.isDigit() || c.unicode() > u'9')
            break;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// The unit folder that follows "hbbb/" in the path, or empty.
QString UnitFolderOfPath(const QString& reportPath)
{
    const QStringList parts = reportPath.split(u'/');
    const qsizetype at = parts.indexOf(QStringLiteral("hbbb"));
    // The part after "hbbb" counts only if it is not the last one, which is the file name.
    // "/w/hbbb/North Plant(0301)/2024/balance.rep" gives "North Plant(0301)", while
    // "/w/hbbb/balance.rep" gives an empty string.
    return at >= 0 && at + 1 < parts.size() - 1 ? parts[at + 1] : QString();
}

} // namespace

// Maps only the first month of a quarter, the month PeriodText puts into a file name for a
// quarter; the other months give 0.
int CConsClientFile::QuarterOfMonth(int month)
{
    switch (month) {
    case 1: return 1;
    case 4: return 2;
    case 7: return 3;
    case 10: return 4;
    default: return 0;
    }
}

// A quarter from 1 to 4 takes precedence over the month, and a missing month counts as January.
// Year 2024 with quarter 3 gives 3 * 2 + 1 = 7, so "2024-07-01"; 2024 with neither gives
// "2024-01-01". ImportDownloadedPages reads year and month at fixed positions of names in this
// shape, so the zero padding matters.
QString CConsClientFile::PeriodText(int year, int month, int quarter)
{
    int firstMonth = month == 0 ? 1 : month;
    if (quarter >= 1 && quarter <= 4)
        firstMonth = 3 * (quarter - 1) + 1;
    return QStringLiteral("%1-%2-01").arg(year).arg(firstMonth, 2, 10, QLatin1Char('0'));
}

// For "balance!B12" in report "balance" the reference is "B12": one letter, column index 1, row
// 12, so the result is row 12, column 2, both counted from 1. Text without "!" or with another
// report's name gives none, which callers use to tell a cell reference from plain text.
std::optional<CConsClientFile::CellCoor> CConsClientFile::ParseCellCoor(const QString& text, const QString& reportName)
{
    const qsizetype bang = text.indexOf(u'!');
    if (bang < 0 || text.left(bang) != reportName)
        return std::nullopt;
    const QString reference = text.mid(bang + 1);
    qsizetype digit = 0;
    while (digit < reference.size() && !(reference[digit] >= u'0' && reference[digit] <= u'9'))
        ++digit;
    // At least one and at most two characters must stand before the first digit, and a digit must
    // follow; "12", "BC" and "$B$12" all fail here.
    if (digit == 0 || digit >= reference.size() || digit > 2)
        return std::nullopt;
    int column0 = 0;
    if (!ColumnLettersToIndex(reference.left(digit), column0))
        return std::nullopt;
    bool isNumber = false;
    // The whole rest must be a number, so "B12x" gives none, as does row 0.
    const int row = reference.mid(digit).toInt(&isNumber);
    if (!isNumber || row <= 0)
        return std::nullopt;
    return CellCoor{row, column0 + 1};
}

// Within one SampleAlias the name has to come before its cells: a CellCoor is looked at only after
// a matching SName was seen. References to other reports are passed over, so an alias that lies
// only in another report gives none. The first fitting cell in document order wins. The result
// depends on m_strReportName, which must be set before.
std::optional<CConsClientFile::CellCoor> CConsClientFile::FindAliasCell(const QString& alias) const
{
    for (pugi::xml_node aliases : m_sample.GetRootElement().children("SampleAlias")) {
        bool named = false;
        for (const Element& child : ChildElements(aliases)) {
            const QString tag = GetTagName(child);
            if (!named) {
                named = tag == u"SName" && Text(child) == alias;
                continue;
            }
            if (tag != u"CellCoor")
                continue;
            if (const auto cell = ParseCellCoor(Text(child), m_strReportName))
                return cell;
        }
    }
    return std::nullopt;
}

// --- the upload file ------------------------------------------------------------------------------------

bool CConsClientFile::WritePages(const QString& reportPath)
{
    // Without a table there is nothing to write, and that counts as success.
    CTable* table = Table();
    if (!table)
        return true;
    const int pages = int(table->GetPageCount());
    bool written = true;
    // WritePage stands on the left of && so that it still runs after an earlier page has failed;
    // the other way round the first failure would skip all later pages.
    for (int page = 1; page <= pages; ++page)
        written = WritePage(reportPath, page) && written;
    return written;
}

bool CConsClientFile::WritePage(const QString& reportPath, int page)
{
    // Set first because the format model, the trade items and the alias lookup below all filter by
    // this name.
    m_strReportName = ReportNameOf(reportPath);
    const QString period = PeriodText(Keyword(Kind::kYear, page), Keyword(Kind::kMonth, page), Keyword(Kind::kQuarter, page));
    // The path depends on the report's folder and the period only, so reports in the same folder
    // with a page of the same period share one upload file. That is why the steps below look for
    // existing elements before they add their own.
    CXmlDoc upload(GetUploadFolder(reportPath) + u'/' + period + QStringLiteral(".xml"));
    WriteUploadHeader(upload, reportPath, period);
    WriteFormatModel(upload, page);
    ExportTradeItems(upload, reportPath, page);
    return upload.Save() != 0;
}

// Adds only what is absent. SampleID stands for the pair of sample fields, and an existing Surface
// is left as it is, with the period and unit it was made with.
void CConsClientFile::WriteUploadHeader(CXmlDoc& upload, const QString& reportPath, const QString& period)
{
    const Element root = upload.GetRootElement();
    if (!FindChildElement(root, QStringLiteral("SampleID"))) {
        upload.AddChildElement(root, QStringLiteral("SampleID"), m_sample.GetSampleId());
        upload.AddChildElement(root, QStringLiteral("SampleName"), m_sample.GetSampleName());
    }
    if (FindChildElement(root, QStringLiteral("Surface")))
        return;
    QString unitName;
    QString unitCode;
    SplitUnitFolder(UnitFolderOfPath(reportPath), unitName, unitCode);
    static const char* const kPeriodKinds[] = {"Y", "H", "S", "M"};
    // The period kind is the index into the letters, so their order must follow the kind's values
    // 0 to 3. Any other kind leaves sType empty.
    const int kind = m_sample.GetPeriodKind();
    const QString kindText = kind >= 0 && kind <= 3 ? QString::fromLatin1(kPeriodKinds[kind]) : QString();
    const Element surface = upload.AddChildElement(root, QStringLiteral("Surface"));
    const std::pair<const char*, QString> fields[] = {
        {"SurfaceID", QString()},     {"sType", kindText},         {"TypeValue", period},
        {"SDealFirmCode", unitCode},  {"ReportFirmCode", unitCode}, {"ReportNote", QString()},
        {"ReportFirmName", unitName}, {"Version", QStringLiteral("0")}, {"STimeStamp", QString()},
    };
    for (const auto& [tag, text] : fields)
        upload.AddChildElement(surface, QString::fromLatin1(tag), text);
}

// Turns a cell into upload text; a cell that is empty or cannot be read gives an empty string.
// Numbers get six decimals and a decimal point whatever the user's locale.
QString CConsClientFile::CellValueText(int row, int col, int page) const
{
    CTable& table = *Table();
    CellValue value;
    // ReadCellForCalc counts rows and columns from 0, while the coordinates here and the range for
    // the property below count from 1.
    if (table.ReadCellForCalc(row - 1, col - 1, quint32(page), value) != 0)
        return QString();
    if (value.type == CellValue::Number) {
        double number = value.number;
        int percent = 0;
        // A percent cell is uploaded as a fraction when the percent version option is 0: 12.5
        // becomes "0.125000". If the property cannot be read, the number goes out unscaled.
        const CellRange cell{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
        if (AreaPropertyOp(table, 0, AreaProperty::kPercent, percent, cell) == 0 && percent != 0
            && GlobalServices().GetUserOptions()->GetPercentVersion() == 0)
            number *= 0.01;
        return QString::number(number, 'f', 6);
    }
    return value.type == CellValue::Empty ? QString() : value.text;
}

void CConsClientFile::WriteFormatModel(CXmlDoc& upload, int page)
{
    const Element root = upload.GetRootElement();
    // The report's previous element is removed first, so writing the same period again replaces
    // its values instead of adding a second set. Elements with another filename stay.
    if (const Element old = upload.FindChildByAttribute(root, QStringLiteral("filename"), m_strReportName))
        RemoveWithItsLine(old);
    const Element model = upload.AddChildElement(root, QStringLiteral("FormatModel"));
    upload.SetAttributeText(model, QStringLiteral("filename"), m_strReportName);
    bool anyCell = false;
    for (pugi::xml_node aliases : m_sample.GetRootElement().children("SampleAlias")) {
        for (pugi::xml_node name : aliases.children("SName")) {
            const QString alias = Text(name);
            const auto cell = FindAliasCell(alias);
            if (!cell)
                continue;
            // Set for a known cell even if it is empty. A report whose cells are all blank thus
            // keeps an empty FormatModel, while one without any alias in the sample gets none.
            anyCell = true;
            const QString text = CellValueText(cell->row, cell->col, page);
            // An empty cell is left out altogether, so the alias does not appear in the file.
            if (!text.isEmpty())
                AddNamedChild(upload, model, alias, text);
        }
    }
    if (!anyCell)
        RemoveWithItsLine(model);
}

void CConsClientFile::ExportTradeItems(CXmlDoc& upload, const QString& reportPath, int page)
{
    QString firmName;
    QString firmCode;
    // Goes two folders up from the file: ".../North Plant(0301)/2024/balance.rep" leads to "North
    // Plant(0301)", which splits into the firm name and its code "0301".
    SplitUnitFolder(QFileInfo(QFileInfo(reportPath).path()).path().section(u'/', -1), firmName, firmCode);
    const Element uploadRoot = upload.GetRootElement();
    bool removed = false;
    for (const Element& item : ChildElements(m_sample.GetRootElement())) {
        const QString tag = GetTagName(item);
        if (!TradeKindOf(tag, m_strReportName))
            continue;
        if (!removed) {
            upload.RemoveSelectedNodes(uploadRoot, tag);
            removed = true;
        }
        const Element written = upload.AddChildElement(uploadRoot, tag);
        for (const Element& field : ChildElements(item)) {
            QString text = Text(field);
            // A field that refers to a cell of this report is replaced by the cell's value on this
            // page; other text, such as a literal firm code, is copied unchanged. An empty cell
            // still yields the field, with empty text.
            if (const auto cell = ParseCellCoor(text, m_strReportName))
                text = CellValueText(cell->row, cell->col, page);
            upload.AddChildElement(written, GetTagName(field), text);
        }
        upload.AddChildElement(written, QStringLiteral("SelfFirmCode"), firmCode);
        upload.AddChildElement(written, QStringLiteral("SelfFirmName"), firmName);
    }
}

// --- the download files -----------------------------------------------------------------------------------

int CConsClientFile::FindTargetPage(int year, int month)
{
    const int kind = m_sample.GetPeriodKind();
    if (kind < CXmlSpreadsheetReader::kAnnual || kind > CXmlSpreadsheetReader::kMonthly)
        return 0;
    const auto matches = [this](int keywordKind, int page, int wanted) {
        const int value = Keyword(keywordKind, page);
        // A keyword that is not filled in reads as 0 and fits any period, so a blank page is used
        // up before a new one is appended.
        return value == 0 || value == wanted;
    };
    const int pages = int(Table()->GetPageCount());
    for (int page = 1; page <= pages; ++page) {
        if (!matches(Kind::kYear, page, year))
            continue;
        if (kind == CXmlSpreadsheetReader::kAnnual)
            return page;
        // A quarterly sample compares quarters; half-yearly and monthly ones compare the month
        // itself. For month 7 a quarterly page must hold quarter 3 or none.
        if (kind == CXmlSpreadsheetReader::kQuarterly ? matches(Kind::kQuarter, page, QuarterOfMonth(month))
                                                      : matches(Kind::kMonth, page, month))
            return page;
    }
    return 0;
}

// Relies on the document, the report name and the sample having been set by LoadSampleData or
// AttachDocument. Each file gets a page, the page gets its period, and then the values are
// written.
void CConsClientFile::ImportDownloadedPages(const QString& reportPath)
{
    CTable* table = Table();
    if (!table)
        return;
    const QDir folder(GetDownloadFolder(reportPath));
    // Sorted by name, files named by year and month come in order of time, and so do the pages
    // appended for them.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        CXmlDoc downloaded;
        if (!entry.isFile() || entry.isSymLink() || downloaded.Load(entry.filePath()) != 1)
            continue; // a stray file would otherwise add a page of year 0
        const QString name = entry.fileName();
        // In "2024-07-01.xml" the first four characters give 2024 and the two from position 5 give
        // 7.
        const int year = LeadingNumber(name.left(4));
        const int month = LeadingNumber(name.mid(5, 2));
        int page = FindTargetPage(year, month);
        if (page == 0) {
            const int status = table->AppendRowsColsPages(1, kPagesKind);
            if (status != 0) {
                // A page that cannot be appended ends the whole import after one message; pages
                // filled from earlier files stay.
                const int id = status == 1035 ? kPageWriteId : status == 1040 ? kNoMemoryId : status == 1090 ? kDiskFullId : kAppendFailedId;
                ShowMessageBox(LoadResString(id));
                return;
            }
            page = int(table->GetPageCount());
        }
        m_pDocument->SetCurrentPage(page);
        // The period is written before the next file is looked at. Otherwise a blank page would go
        // on fitting every period, and the next file would overwrite the values of this one.
        if (!CheckTableWrite(table->SetPageKeyword(Kind::kYear, CellValue::OfNumber(year), quint32(page))) ||
            !CheckTableWrite(table->SetPageKeyword(Kind::kMonth, CellValue::OfNumber(month), quint32(page))) ||
            !CheckTableWrite(
                table->SetPageKeyword(Kind::kQuarter, CellValue::OfNumber(QuarterOfMonth(month)), quint32(page))))
            return;
        ImportSampleData(downloaded.GetRootElement(), page);
        // A copy beside the report; the downloaded file stays.
        QFile source(entry.filePath());
        if (source.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = source.readAll();
            // The copy goes into the folder named after the report, which PrepareFolders makes. A
            // copy that fails is dropped silently, since the values are already in the table, and
            // without the commit an older copy stays whole.
            QSaveFile copy(StripExtension(reportPath) + u'/' + name);
            if (copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size())
                copy.commit();
        }
    }
}

// Takes the first SampleData element in which at least one tag is an alias of this report and
// ignores those after it. Only when there is none are the trade items tried.
void CConsClientFile::ImportSampleData(Element downloadedRoot, int page)
{
    bool anyCell = false;
    for (const Element& data : ChildElements(downloadedRoot)) {
        if (!GetTagName(data).startsWith(QStringLiteral("SampleData")))
            continue;
        for (const Element& value : ChildElements(data)) {
            // The tag name is itself the alias. Tags that belong to other reports find no cell and
            // are skipped.
            if (const auto cell = FindAliasCell(GetTagName(value))) {
                anyCell = true;
                WriteCellFromText(cell->row, cell->col, Text(value), page);
            }
        }
        if (anyCell)
            break;
    }
    if (!anyCell)
        ImportTradeItems(downloadedRoot, page);
}

// Pairs each trade item of the sample with the first downloaded element of the same tag and equal
// key text. A Trade item with OtherFirmCode "0302" and ItemCode "A1" needs both to be equal; an
// Invest item needs only the firm code. Items without a partner leave their cells alone.
void CConsClientFile::ImportTradeItems(Element downloadedRoot, int page)
{
    for (const Element& item : ChildElements(m_sample.GetRootElement())) {
        const QString tag = GetTagName(item);
        const TradeItemKind* kind = TradeKindOf(tag, m_strReportName);
        if (!kind)
            continue;
        const Element key = item.child(kind->keyField);
        const Element other = kind->otherField ? item.child(kind->otherField) : Element();
        // An item lacking a key element is skipped, because a missing element could otherwise pair
        // with a candidate that lacks it too.
        if (!key || (kind->otherField && !other))
            continue;
        Element match;
        for (pugi::xml_node candidate : downloadedRoot.children(item.name())) {
            if (Text(candidate.child(kind->keyField)) != Text(key))
                continue;
            if (kind->otherField && Text(candidate.child(kind->otherField)) != Text(other))
                continue;
            match = candidate;
            break;
        }
        if (!match)
            continue;
        for (const Element& field : ChildElements(item)) {
            const auto cell = ParseCellCoor(Text(field), m_strReportName);
            const Element value = match.child(field.name());
            // The sample's field says where the value goes and the downloaded field of the same
            // name says what it is; both must exist.
            if (cell && value)
                WriteCellFromText(cell->row, cell->col, Text(value), page);
        }
    }
}

void CConsClientFile::WriteCellFromText(int row, int col, const QString& text, int page)
{
    // No text means no value was delivered, so the cell keeps what it has. Text of white space
    // alone passes this test and raises below.
    if (text.isEmpty())
        return;
    bool isNumber = false;
    // The C locale reads a decimal point whatever the user's regional settings are.
    double number = QLocale::c().toDouble(text.trimmed(), &isNumber);
    if (!isNumber)
        throw CXmlError("downloaded value is no number: " + text.toStdString());
    CTable& table = *Table();
    const CellRange cell{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
    int type = 0;
    // Cells of this type are never overwritten, nor are cells whose type cannot be read.
    if (AreaPropertyOp(table, 0, AreaProperty::kDataType, type, cell) != 0 || type == kTableStyleType)
        return;
    int percent = 0;
    // Percent cells take the number times 100: a downloaded "0.125" is stored as 12.5.
    if (AreaPropertyOp(table, 0, AreaProperty::kPercent, percent, cell) == 0 && percent != 0)
        number *= 100;
    CheckTableStorage(table.SetCellValue(CellValue::OfNumber(number), row, col, quint32(page)));
}
