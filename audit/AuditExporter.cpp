/*
 * Exports the pages of a listed report, either as a UTF-16 text file with a section added to a
 * shared description file, or as elements added to a shared XML document. Both ways start with
 * Prepare, which looks the list up, checks its paths, opens the report and loads or builds the
 * definition that says which cells feed which column. The output is put together in memory and
 * written only at the end, so a failure on the way reaches the caller as false and a message. The
 * shared files are read and written back while a file lock object is alive.
 */
#include "audit/AuditExporter.h"

#include "audit/AuditLineBuilder.h"
#include "audit/AuditMessages.h"
#include "audit/AuditUtilities.h"
#include "model/AuditDefaults.h"
#include "model/AuditFileLock.h"
#include "model/AuditList.h"
#include "model/ReportFileLayout.h"
#include "model/UnicodeTextFile.h"
#include "model/XmlDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <optional>

const QString CAuditExporter::kDescriptionFile = QStringLiteral("GSSM.TXT");
const QString CAuditExporter::kXmlFile = QStringLiteral("报表.xml");

namespace {

namespace Kind = ReportLayout::KeywordKind;

// The UTF-16 little-endian byte order mark, which ExportText puts once ahead of the whole text.
const QByteArray kByteOrderMark("\xFF\xFE", 2);
const QString kLineEnd = QStringLiteral("\r\n");
const QString kItemWord = QStringLiteral("报表项");
const QString kItemNumber = QStringLiteral("报表项编号");
const QString kItemName = QStringLiteral("报表项名称");
const QString kItemValue = QStringLiteral("报表项数值");
const QString kItemFormula = QStringLiteral("报表项公式");
const QString kReportSet = QStringLiteral("报表集");
const QString kItemData = QStringLiteral("报表项数据");

// A word that a fixed text may hold and the report keyword that replaces it. With onlyWhenSet the
// keyword is read as a number, and 0 leaves the word standing; twoDigits counts only then and
// turns 3 into "03". Without onlyWhenSet the keyword's text goes in, even an empty one.
struct KeywordWord
{
    QString word;
    int kind;
    bool twoDigits; // month and day
    bool onlyWhenSet;
};

// Tried in this order at each position, and the first match wins. No word here begins with
// another; one that did would have to stand before the shorter one.
const KeywordWord kKeywordWords[] = {
    {QStringLiteral("单位名称"), Kind::kUnitName, false, false},
    {QStringLiteral("单位编号"), Kind::kUnitNumber, false, false},
    {QStringLiteral("年"), Kind::kYear, false, true},
    {QStringLiteral("月"), Kind::kMonth, true, true},
    {QStringLiteral("日"), Kind::kDay, true, true},
    {QStringLiteral("季"), Kind::kQuarter, false, true},
    {QStringLiteral("自定义关键字"), Kind::kCustom, false, false},
};

// The XML element of a budget list's rows, by list name.
QString BudgetRowTag(const QString& listName)
{
    if (listName == AuditDefaults::kBudgetIndicatorList)
        return QStringLiteral("本年预算指标");
    if (listName == AuditDefaults::kBudgetExpenditureList)
        return QStringLiteral("预算支出情况表");
    if (listName == AuditDefaults::kBudgetIncomeList)
        return QStringLiteral("预算收入情况表");
    // An empty tag tells ExportXml that the list is no budget list, so it writes report sets and
    // item data instead of rows.
    return QString();
}

using AuditUtilities::CellArea;
using AuditUtilities::ParseArea;

// The highest area number the definition's elements reach (the number of changes of the area number).
int LastArea(const std::vector<AuditDefElement>& elements)
{
    // Areas 0, 0, 1, 1, 2 change twice and give 2; an empty definition gives 0. The count is the
    // highest number only while the elements of an area stand together and the areas run 0, 1, 2
    // and so on, because the exports compare each number from 0 to this one with the element's
    // area text.
    int changes = 0;
    for (size_t i = 1; i < elements.size(); ++i) {
        if (elements[i].area != elements[i - 1].area)
            ++changes;
    }
    return changes;
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
    // short write leaves the former file as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A child element named by a list column; none when the name cannot be an XML name.
CXmlDoc::Element AddNamedChild(CXmlDoc& document, CXmlDoc::Element parent, const QString& name, const QString& text)
{
    // Column names come from the definition, so one may not fit XML. The callers test the returned
    // element and give up the export when it is empty.
    if (!CXmlDoc::IsValidName(name))
        return CXmlDoc::Element();
    return document.AddChildElement(parent, name, text);
}

CXmlDoc::Element FirstChildNamed(CXmlDoc::Element parent, const QString& name)
{
    return CXmlDoc::FindChildElement(parent, name);
}

} // namespace

// What Prepare finds out about one list and the exports then read. It owns the open report, which
// the exports release before they write their output.
struct CAuditExporter::Prepared
{
    QString listName;
    QString fileName;
    QString format;
    QString reportPath;
    std::unique_ptr<CAuditReport> report;
    CAuditDefTable definition{AuditFlavour::Library};
    int lastArea = 0;
};

CAuditExporter::CAuditExporter(AuditExportPaths paths) : m_paths(std::move(paths))
{
}

// Goes through the text once from left to right; a value put in is not searched again. With year
// 2024 and month 3, "年-月" becomes "2024-03": the first word gives the plain number, the dash is
// copied and the second word is padded to two digits.
QString CAuditExporter::ReplaceKeywordWords(const CAuditReport& report, const QString& text, quint32 page)
{
    QString replaced;
    qsizetype at = 0;
    while (at < text.size()) {
        bool matched = false;
        for (const KeywordWord& word : kKeywordWords) {
            if (QStringView(text).mid(at).startsWith(word.word)) {
                QString value;
                if (word.onlyWhenSet) {
                    const int number = int(report.Keyword(word.kind, page).number);
                    // Goes on with the other words, not with the next character. When none of them
                    // matches either, the character is copied below, so the word of an unset
                    // keyword stays in the text.
                    if (number == 0)
                        continue;
                    value = word.twoDigits ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) : QString::number(number);
                } else {
                    value = report.KeywordText(word.kind, page);
                }
                replaced += value;
                at += word.word.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            replaced += text[at++];
    }
    return replaced;
}

// A range that names a cell gives that cell's text on the page; anything else is itself the text.
// Keyword words are replaced in both. `character` may be null; it is set to true only for a
// character cell.
QString CAuditExporter::FixedText(const CAuditReport& report, const QString& range, quint32 page, bool* character)
{
    int column0 = 0, row0 = 0;
    QString text = range;
    bool fromCharacter = false;
    // ParseCellName counts columns and rows from 0 and the report counts from 1, so "A1" is read
    // as row 1, column 1.
    if (AuditUtilities::ParseCellName(range, column0, row0)) {
        text = report.CellText(row0 + 1, column0 + 1, page);
        fromCharacter = report.IsCharacterCell(row0 + 1, column0 + 1);
    }
    if (character)
        *character = fromCharacter;
    return ReplaceKeywordWords(report, text, page);
}

bool CAuditExporter::CheckPeriod(const CAuditReport& report, quint32 page, const QString& start, const QString& end,
                                 const QString& reportPath, QString& message)
{
    const QString date = report.PageDate(page);
    // The dates are compared as strings, so all three must share a form whose text order is the
    // date order, such as year first with padded month and day. Both ends belong to the period,
    // and a page without a date is outside it.
    if (!date.isEmpty() && start <= date && date <= end)
        return true;
    message = reportPath + AuditMessages::kPeriodKeyword + date + AuditMessages::kOutsidePeriod;
    return false;
}

// Fills `prepared` step by step and stops at the first thing missing, with the reason in
// `message`. The checks on the list and the paths come before the report is opened. After false,
// `prepared` may be half filled, but it holds no report.
bool CAuditExporter::Prepare(const QString& listName, Prepared& prepared, QString& message) const
{
    const CAuditList list(AuditFlavour::Library, m_paths.configDir);
    const int index = list.FindList(listName);
    if (index < 0) {
        message = listName + AuditMessages::kListNotFound;
        return false;
    }
    prepared.listName = listName;
    prepared.fileName = list.GetFileName(index);
    prepared.format = list.GetFormat(index);
    prepared.reportPath = list.FindFilePath(listName);
    if (!CAuditList::IsValidOutputFileName(prepared.fileName)) {
        message = listName + AuditMessages::kBadOutputName;
        return false;
    }
    if (prepared.reportPath.isEmpty()) {
        message = listName + AuditMessages::kNoReportFile;
        return false;
    }
    if (CAuditReport::FindReportFile(prepared.reportPath).isEmpty()) {
        message = prepared.reportPath + AuditMessages::kReportNotFound;
        return false;
    }
    // Both exports join their file names to this path; a relative one would depend on the working
    // directory.
    if (m_paths.importPath.isEmpty() || !QDir::isAbsolutePath(m_paths.importPath)) {
        message = listName + AuditMessages::kNoImportPath;
        return false;
    }
    prepared.report = CAuditReport::Open(prepared.reportPath);
    if (!prepared.report || prepared.report->PageCount() < 1) {
        prepared.report.reset();
        message = prepared.reportPath + AuditMessages::kNoPages;
        return false;
    }
    // A saved area file takes precedence, and the definition is built from the report's table only
    // when there is none. A file that exists but cannot be read ends the export, so a built
    // definition does not quietly stand in for the saved one.
    prepared.definition = CAuditDefTable(AuditFlavour::Library, m_paths.configDir);
    const QString areaFile = list.AreaFilePath(listName);
    if (QFileInfo::exists(areaFile)) {
        if (prepared.definition.LoadConfig(listName) == CAuditDefTable::LoadResult::Unreadable) {
            prepared.report.reset();
            message = areaFile + AuditMessages::kXmlError;
            return false;
        }
    } else {
        prepared.definition.BuildFromReport(&prepared.report->Table(), areaFile, listName);
    }
    prepared.lastArea = LastArea(prepared.definition.Elements());
    return true;
}

// Collects the lines page by page, within a page area by area, and within an area by position. The
// data file is written first and the description section after it, so a section is added only for
// a file that was saved.
bool CAuditExporter::ExportText(const QString& listName, const QString& periodStart, const QString& periodEnd,
                                QString& message)
{
    Prepared prepared;
    if (!Prepare(listName, prepared, message))
        return false;
    const CAuditReport& report = *prepared.report;
    const quint32 pages = report.PageCount();
    QString output;
    bool rowsOrientation = true;
    for (quint32 page = 1; page <= pages; ++page) {
        // Several pages are exported whatever their dates; a single page must lie in the period.
        if (pages == 1 && !CheckPeriod(report, page, periodStart, periodEnd, prepared.reportPath, message))
            return false;
        const auto fixedTextOf = [&](const QString& range) {
            AuditLineCell cell;
            cell.text = FixedText(report, range, page, &cell.character);
            return cell;
        };
        const auto readCell = [&](int row, int col) {
            return AuditLineCell{report.CellText(row, col, page), report.IsCharacterCell(row, col)};
        };
        for (int area = 0; area <= prepared.lastArea; ++area) {
            const CAuditLineBuilder builder(CAuditLineBuilder::ColumnsOf(prepared.definition.Elements(),
                                                                         QString::number(area), fixedTextOf,
                                                                         rowsOrientation),
                                            rowsOrientation);
            // A position is a row when the area's lines run along rows, otherwise a column.
            const int positions = rowsOrientation ? report.RowCount() : report.ColumnCount();
            QString line;
            for (int position = 1; position <= positions; ++position) {
                // A position for which the builder returns false leaves no line, not even an empty
                // one.
                if (builder.BuildLine(position, readCell, line))
                    output += line + kLineEnd;
            }
        }
    }
    // `report` refers to the object released here, so nothing below may use it.
    prepared.report.reset();
    const QString outputPath = QDir(m_paths.importPath).filePath(prepared.fileName);
    // Tested before the writing, so an export without lines leaves an earlier output file in
    // place.
    if (output.isEmpty()) {
        message = outputPath + AuditMessages::kOutputEmpty;
        return false;
    }
    if (!WriteWhole(outputPath, kByteOrderMark + CUnicodeTextFile::ToUtf16Le(output))) {
        message = outputPath + AuditMessages::kSaveFailed;
        return false;
    }
    return AppendDescription(listName, prepared.fileName, prepared.format, message);
}

// Adds one section to the shared description file: the list name in brackets, the output file's
// name, the format text and an empty line.
bool CAuditExporter::AppendDescription(const QString& listName, const QString& fileName, const QString& format,
                                       QString& message) const
{
    const QString path = QDir(m_paths.importPath).filePath(kDescriptionFile);
    QString lines = format;
    // With every CR removed first, LF is the only line break left, so "a\r\nb" and "a\nb" both end
    // as "a\r\nb" and no CR is doubled.
    lines.remove(u'\r');
    lines.replace(u'\n', kLineEnd);
    const QString section = u'[' + listName + u']' + kLineEnd + fileName + kLineEnd + lines + kLineEnd + kLineEnd;
    // Taken before the file is read and kept until it is written back. Otherwise two exports could
    // read the same content, and the later write would lose the other's section.
    const CAuditFileLock lock(path);
    QByteArray bytes;
    QFile existing(path);
    // A file not there yet counts as empty. One that exists but cannot be opened is an error,
    // because writing on would replace its earlier sections with this one alone.
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            message = path + AuditMessages::kSaveFailed;
            return false;
        }
        bytes = existing.readAll();
        existing.close();
    }
    if (!WriteWhole(path, bytes + CUnicodeTextFile::ToUtf16Le(section))) {
        message = path + AuditMessages::kSaveFailed;
        return false;
    }
    return true;
}

// Adds the pages to the shared document in two passes: the first settles a report number for each
// page, the second writes the elements. Budget lists get one element a row, other lists a report
// set with its item data.
bool CAuditExporter::ExportXml(const QString& listName, const QString& periodStart, const QString& periodEnd,
                               QString& message)
{
    const QString xmlPath = QDir(m_paths.importPath).filePath(kXmlFile);
    Prepared prepared;
    if (!Prepare(listName, prepared, message))
        return false;
    // Lives until the function returns, so loading, adding and saving happen under one lock and
    // exports that take it do not overwrite each other's elements.
    const CAuditFileLock lock(xmlPath);
    CXmlDoc document;
    // An existing document is extended, so the elements of earlier exports stay in it.
    if (QFileInfo::exists(xmlPath)) {
        if (!document.Load(xmlPath)) {
            message = xmlPath + AuditMessages::kXmlError;
            return false;
        }
    } else {
        document.CreateNewUtf8(xmlPath);
    }
    const CAuditReport& report = *prepared.report;
    const quint32 pages = report.PageCount();
    const QString budgetTag = BudgetRowTag(listName);

    // The report number of each page, with the page number added where it is empty or not unique.
    std::vector<QString> reportNumbers(pages + 1);
    // Stays without a value when area 0 has no report number column, which differs from a column
    // whose cell is empty.
    std::optional<QString> numberRange;
    for (const AuditDefElement& element : prepared.definition.Elements()) {
        if (element.area == QStringLiteral("0") && element.name == CAuditDefTable::kReportNumberColumn) {
            numberRange = element.range;
            break;
        }
    }
    // The uses are counted over all pages before any number is changed, because the next loop
    // looks up each page's unchanged text.
    QHash<QString, int> numberUses;
    for (quint32 page = 1; page <= pages; ++page) {
        reportNumbers[page] = numberRange ? FixedText(report, *numberRange, page) : QString();
        ++numberUses[reportNumbers[page]];
    }
    // Pages numbered "R", "R" and "S" become "R1", "R2" and "S", and an empty number on page 2
    // becomes "2". Without the column, a list "L" gets "L1", "L2" and "L3".
    for (quint32 page = 1; page <= pages; ++page) {
        if (!numberRange)
            reportNumbers[page] = listName + QString::number(page);
        else if (reportNumbers[page].isEmpty() || numberUses.value(reportNumbers[page]) > 1)
            reportNumbers[page] += QString::number(page);
    }

    int added = 0;
    for (quint32 page = 1; page <= pages; ++page) {
        // A single page outside the period fails the export with the message. Among several pages
        // such a page is just left out, whereas ExportText takes them all.
        if (!CheckPeriod(report, page, periodStart, periodEnd, prepared.reportPath, message)) {
            if (pages == 1)
                return false;
            continue;
        }
        bool written = true;
        if (!budgetTag.isEmpty()) {
            written = AddBudgetRows(document, prepared, page, budgetTag, added);
        } else {
            written = AddReportSet(document, prepared, page, reportNumbers[page]);
            ++added;
            written = written && AddItemData(document, prepared, page, reportNumbers[page], added);
        }
        if (!written) {
            // Reached when a column name cannot be an XML name. Save has not run yet, so the
            // elements added so far are dropped with the document.
            message = xmlPath + AuditMessages::kXmlError;
            return false;
        }
    }
    prepared.report.reset();
    // Nothing was added when each page fell outside the period or a budget definition gave no
    // rows. A report set counts by itself, so another list needs only one page in the period.
    if (added == 0) {
        message = xmlPath + AuditMessages::kOutputEmpty;
        return false;
    }
    if (!document.Save()) {
        message = xmlPath + AuditMessages::kSaveFailed;
        return false;
    }
    return true;
}

// Writes one record for each row that the third column of area 0 covers: with "C5:C8" there, rows
// 5 to 8 give four records. The first two columns are fixed texts, repeated in each record.
bool CAuditExporter::AddBudgetRows(CXmlDoc& document, const Prepared& prepared, quint32 page, const QString& tag,
                                   int& added) const
{
    const CAuditReport& report = *prepared.report;
    std::vector<AuditDefElement> columns;
    for (const AuditDefElement& element : prepared.definition.Elements()) {
        if (element.area == QStringLiteral("0"))
            columns.push_back(element);
    }
    // A definition too short, or a third column without an area, adds nothing and is no error
    // here; ExportXml reports the empty output if no other page adds anything.
    if (columns.size() < 3)
        return true;
    CellArea rows;
    if (!ParseArea(columns[2].range, rows))
        return true;
    for (int row = rows.firstRow; row <= rows.lastRow; ++row) {
        const CXmlDoc::Element record = document.AddChildElement(document.GetRootElement(), tag);
        ++added;
        for (size_t i = 0; i < columns.size(); ++i) {
            QString text;
            CellArea area;
            // From the third column on, an area supplies only its first column, and the row is the
            // record's, whatever rows the area itself names. A range that is no area is taken as
            // fixed text.
            if (i >= 2 && ParseArea(columns[i].range, area))
                text = report.CellText(row, area.firstCol, page);
            else
                text = FixedText(report, columns[i].range, page);
            if (!AddNamedChild(document, record, columns[i].name, text))
                return false;
        }
    }
    return true;
}

// Writes the page's head data: the area 0 columns that do not describe items, under the report
// number that the page's items also carry.
bool CAuditExporter::AddReportSet(CXmlDoc& document, const Prepared& prepared, quint32 page,
                                  const QString& reportNumber) const
{
    const CXmlDoc::Element root = document.GetRootElement();
    // Put ahead of the first item data element, so the report sets stay before the items even when
    // earlier pages or exports have already added some.
    const CXmlDoc::Element set = document.InsertChildBefore(root, kReportSet, QString(), FirstChildNamed(root, kItemData));
    bool numbered = false;
    for (const AuditDefElement& element : prepared.definition.Elements()) {
        if (element.area != QStringLiteral("0") || element.name.contains(kItemWord))
            continue;
        QString text = CAuditLineBuilder::CleanValue(element.name, FixedText(*prepared.report, element.range, page), false);
        // The number ExportXml settled replaces the cell's own text, which may be empty or shared
        // with another page; the items could not be matched to their set otherwise.
        if (element.name == CAuditDefTable::kReportNumberColumn) {
            text = reportNumber;
            numbered = true;
        }
        if (!AddNamedChild(document, set, element.name, text))
            return false;
    }
    // A definition without the number column still gets the number, here as the set's last child.
    if (!numbered)
        document.AddChildElement(set, CAuditDefTable::kReportNumberColumn, reportNumber);
    return true;
}

// Looks up the item ranges of each area and writes one item a name row, or in the cross form one
// for each name row and value column. `added` grows by one an item.
bool CAuditExporter::AddItemData(CXmlDoc& document, const Prepared& prepared, quint32 page, const QString& reportNumber,
                                 int& added) const
{
    const CAuditReport& report = *prepared.report;
    const CXmlDoc::Element root = document.GetRootElement();
    for (int area = 0; area <= prepared.lastArea; ++area) {
        const QString areaText = QString::number(area);
        QString numberRange, nameRange, valueRange;
        int decimals = 0;
        for (const AuditDefElement& element : prepared.definition.Elements()) {
            if (element.area != areaText || !element.name.contains(kItemWord))
                continue;
            if (element.name == kItemNumber)
                numberRange = element.range;
            else if (element.name == kItemName)
                nameRange = element.range;
            else if (element.name == kItemValue) {
                valueRange = element.range;
                // A size that is not a number gives 0 decimals, since toInt returns 0 on failure.
                decimals = element.size.toInt();
            }
        }
        // A cross form "A7:A32-C5:G5": names down the first area, value columns across the second.
        const qsizetype dash = nameRange.indexOf(u'-');
        CellArea names, across, numbers, values;
        // An area without a readable name range gives no items, because the names decide which
        // rows are read.
        if (!ParseArea(dash < 0 ? nameRange : nameRange.left(dash), names))
            continue;
        // When the part after the dash is no area, the range is treated as the plain form with the
        // names before the dash.
        const bool cross = dash >= 0 && ParseArea(nameRange.mid(dash + 1), across);
        const bool hasNumbers = ParseArea(numberRange, numbers);
        const bool hasValues = ParseArea(valueRange, values);
        for (int row = names.firstRow; row <= names.lastRow; ++row) {
            // Keeps numbers and values in step with the names although their areas may start on
            // other rows: with names from A7 and values from C10, the name in row 9 has offset 2
            // and takes its value from row 12.
            const int offset = row - names.firstRow;
            const QString number = hasNumbers ? report.CellText(numbers.firstRow + offset, numbers.firstCol, page) : QString();
            const QString name = report.CellText(row, names.firstCol, page);
            auto addItem = [&](const QString& itemNumber, const QString& itemName, int valueRow, int valueCol) {
                // Report rows count from 1, so row 0 stands for no value cell: the value becomes
                // "0" and the formula stays empty. An empty cell also gives "0" but keeps its
                // formula.
                QString value = valueRow > 0 ? report.CellText(valueRow, valueCol, page) : QString();
                if (value.isEmpty())
                    value = QStringLiteral("0");
                const CXmlDoc::Element item = document.AddChildElement(root, kItemData);
                document.AddChildElement(item, CAuditDefTable::kReportNumberColumn, reportNumber);
                document.AddChildElement(item, kItemNumber, itemNumber);
                document.AddChildElement(item, kItemName, itemName);
                // The formula is asked for without a page, unlike the value, so items of the same
                // cell carry the same formula on all pages.
                document.AddChildElement(item, kItemFormula, valueRow > 0 ? report.FormulaText(valueRow, valueCol) : QString());
                document.AddChildElement(item, kItemValue, CAuditLineBuilder::CutDecimals(value, decimals));
                ++added;
            };
            if (!cross) {
                if (hasValues)
                    addItem(number, name, values.firstRow + offset, values.firstCol);
                else
                    addItem(number, name, 0, 0);
                continue;
            }
            // "A7:A32-C5:G5" has 26 names and 5 columns and gives 130 items. For row 7 and column
            // D the ordinal is 2: the number gets "-2", the name is the text of A7, a dash and the
            // heading in D5, and the value comes from D7. The value range itself is not used here,
            // only its decimals.
            for (int col = across.firstCol; col <= across.lastCol; ++col) {
                const int ordinal = col - across.firstCol + 1;
                const QString heading = report.CellText(across.firstRow, col, page);
                addItem(number + QStringLiteral("-%1").arg(ordinal), name + u'-' + heading, row, col);
            }
        }
    }
    return true;
}
