/*
 * Keeps, for each data area of a report, the cell range that feeds each output column, and moves
 * this definition between memory, the area file and a report. CAuditList gives the format for a
 * list name, and ParseFormat turns it into a flat row of elements. LoadConfig then fills their
 * ranges from the file, while BuildFromReport takes them from the title scanner and saves. Order
 * ties file and memory together: the n-th cell of the file belongs to the n-th element, so the
 * format must be set before areas are counted.
 */
#include "model/AuditDefTable.h"

#include "model/AuditColumnFormat.h"
#include "model/AuditDefaults.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "model/ReportTitleScanner.h"
#include "model/XmlDoc.h"

#include <QFileInfo>

const QString CAuditDefTable::kReportNumberColumn = QStringLiteral("报表编号");

namespace {

const QString kAreaTag = QStringLiteral("Area");
const QString kCellTag = QStringLiteral("Cell");
const QString kNameAttribute = QStringLiteral("name");

// Looks at direct children only and skips those with other tags.
std::vector<CXmlDoc::Element> ChildrenNamed(CXmlDoc::Element parent, const QString& tag)
{
    std::vector<CXmlDoc::Element> found;
    for (const CXmlDoc::Element& child : parent.children()) {
        if (CXmlDoc::HasTagName(child, tag))
            found.push_back(child);
    }
    return found;
}

// Opens an area file: 1 parsed, 0 missing (an empty document), -1 present but no XML document.
int OpenAreaFile(CXmlDoc& document, const QString& path)
{
    // An empty path counts as missing. The caller still gets a document to walk and finds no areas
    // in it, so it needs no separate case.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        document.CreateNewUtf8(path);
        return 0;
    }
    return document.Load(path) ? 1 : -1;
}

// Counts only cells inside an Area element, the same ones that CheckConfig and LoadConfig walk, so
// that the elements made from this number match them.
int CellCount(CXmlDoc::Element root)
{
    int cells = 0;
    for (const CXmlDoc::Element& area : ChildrenNamed(root, kAreaTag))
        cells += int(ChildrenNamed(area, kCellTag).size());
    return cells;
}

} // namespace

CAuditDefTable::CAuditDefTable(AuditFlavour flavour, const QString& configDir)
    : m_flavour(flavour), m_strConfigDir(configDir)
{
}

// Elements lie area by area: with 3 columns, the second column of area 1 is element 1 * 3 + 1 = 4.
// All ranges start empty, so earlier ones are lost. A negative count gives no elements and an area
// count of 0.
void CAuditDefTable::ParseFormat(int areaCount)
{
    m_elements.clear();
    const std::vector<AuditColumn> columns = AuditColumnFormat::Parse(m_strFormat);
    for (int area = 0; area < areaCount; ++area) {
        for (const AuditColumn& column : columns)
            m_elements.push_back({column.name, column.type, column.size, QString(), QString::number(area)});
    }
    m_nAreaCount = std::max(areaCount, 0);
}

int CAuditDefTable::FormatLineCount() const
{
    return int(AuditColumnFormat::Parse(m_strFormat).size());
}

// An empty result can mean an unknown area or name as well as a range not yet set.
QString CAuditDefTable::GetCellRange(int area, const QString& name) const
{
    const QString areaText = QString::number(area);
    for (const AuditDefElement& element : m_elements) {
        if (element.name == name && element.area == areaText)
            return element.range;
    }
    return QString();
}

// Changes the first element that matches; an unknown area or name is ignored without a message.
void CAuditDefTable::SetCellRange(int area, const QString& name, const QString& range)
{
    const QString areaText = QString::number(area);
    for (AuditDefElement& element : m_elements) {
        if (element.name == name && element.area == areaText) {
            element.range = range;
            return;
        }
    }
}

// Leaves every member as it was when the name is unknown. The elements still follow the old format
// until ParseFormat runs.
bool CAuditDefTable::TakeList(const QString& listName)
{
    const CAuditList list(m_flavour, m_strConfigDir);
    const int index = list.FindList(listName);
    if (index < 0)
        return false;
    m_strFileName = list.GetFileName(index);
    m_strFormat = list.GetFormat(index);
    m_strConfigPath = list.AreaFilePath(listName);
    return true;
}

int CAuditDefTable::AreasInFile(int areaElements, int cells) const
{
    const int lines = FormatLineCount();
    // Rounds up, so a partly filled last area counts: 7 cells with 3 format lines give (7 + 2) / 3
    // = 3. An empty format gives 0 here, which also avoids a division by zero.
    const int filled = lines > 0 ? (cells + lines - 1) / lines : 0;
    return std::max(areaElements, filled);
}

// Not a pure query: for a known list it replaces the format and the elements, leaving their ranges
// empty. A missing file has no cells to disagree and passes.
bool CAuditDefTable::CheckConfig(const QString& listName)
{
    const CAuditList list(m_flavour, m_strConfigDir);
    const int index = list.FindList(listName);
    if (index < 0)
        return true;
    CXmlDoc document;
    if (OpenAreaFile(document, list.AreaFilePath(listName)) < 0)
        return false;
    const CXmlDoc::Element root = document.GetRootElement();
    const std::vector<CXmlDoc::Element> areas = ChildrenNamed(root, kAreaTag);
    // Must come before AreasInFile, which counts the lines of m_strFormat.
    m_strFormat = list.GetFormat(index);
    ParseFormat(AreasInFile(int(areas.size()), CellCount(root)));
    size_t element = 0;
    for (const CXmlDoc::Element& area : areas) {
        for (const CXmlDoc::Element& cell : ChildrenNamed(area, kCellTag)) {
            // `element` runs on across Area borders. AreasInFile rounds up, so with at least one
            // format line there is an element for each cell; the bound matters when the format has
            // no columns.
            if (element >= m_elements.size() || document.GetAttributeText(cell, kNameAttribute) != m_elements[element].name)
                return false;
            ++element;
        }
    }
    return true;
}

CAuditDefTable::LoadResult CAuditDefTable::LoadConfig(const QString& listName)
{
    if (!TakeList(listName))
        return LoadResult::Loaded;
    CXmlDoc document;
    if (OpenAreaFile(document, m_strConfigPath) < 0) {
        // Drops elements of an earlier list, so none of its ranges stay beside the newly taken
        // format and path.
        ParseFormat(0);
        ShowMessageBox(AuditDefaults::DefinitionMismatchText(m_flavour));
        return LoadResult::Unreadable;
    }
    const CXmlDoc::Element root = document.GetRootElement();
    const std::vector<CXmlDoc::Element> areas = ChildrenNamed(root, kAreaTag);
    ParseFormat(AreasInFile(int(areas.size()), CellCount(root)));
    size_t element = 0;
    for (const CXmlDoc::Element& area : areas) {
        for (const CXmlDoc::Element& cell : ChildrenNamed(area, kCellTag)) {
            if (element >= m_elements.size() || document.GetAttributeText(cell, kNameAttribute) != m_elements[element].name) {
                ShowMessageBox(AuditDefaults::DefinitionMismatchText(m_flavour));
                return LoadResult::Mismatch;
            }
            // Ranges go in one at a time, so after a mismatch further on the elements keep those
            // already read.
            m_elements[element++].range = CXmlDoc::GetNodeText(cell);
        }
    }
    return LoadResult::Loaded;
}

bool CAuditDefTable::BuildFromReport(CTable* table, const QString& path, const QString& listName)
{
    m_pTable = table;
    m_strConfigPath = path;
    CReportTitleScanner scanner(table, listName);
    const int areaCount = scanner.GetAreaCount();
    m_elements.clear();
    m_nAreaCount = 0;
    const CAuditList list(m_flavour, m_strConfigDir);
    const int index = list.FindList(listName);
    if (index >= 0) {
        m_strFileName = list.GetFileName(index);
        m_strFormat = list.GetFormat(index);
        ParseFormat(areaCount);
        int area = -1;
        for (size_t i = 0; i < m_elements.size(); ++i) {
            AuditDefElement& element = m_elements[i];
            // The counter starts at -1, so the first element opens area 0 and each later
            // report-number column opens the next. SaveConfig starts its Area elements by the same
            // rule.
            if (i == 0 || element.name == kReportNumberColumn)
                ++area;
            element.range = scanner.GetRange(area, element.name);
        }
        // With no elements the counter is still -1, which gives 0 areas.
        m_nAreaCount = area + 1;
    }
    // The list file is written again as read (under its lock, so that a change of the other program stays).
    const bool listSaved = CAuditList::Update(m_flavour, m_strConfigDir, [](CAuditList&) {});
    // SaveConfig stands first in the condition, so the area file is written even when updating the
    // list file failed.
    return SaveConfig() && listSaved;
}

bool CAuditDefTable::SaveConfig()
{
    if (m_strConfigPath.isEmpty())
        return false;
    CXmlDoc document;
    document.CreateNewUtf8(m_strConfigPath);
    const CXmlDoc::Element root = document.GetRootElement();
    CXmlDoc::Element area;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        const AuditDefElement& element = m_elements[i];
        // The test for element 0 gives the first cell a parent even when the format has no
        // report-number column. With 3 columns led by that one and 2 areas, new Area elements
        // start at elements 0 and 3.
        if (i == 0 || element.name == kReportNumberColumn)
            area = document.AddChildElement(root, kAreaTag);
        const CXmlDoc::Element cell = document.AddChildElement(area, kCellTag, element.range);
        document.SetAttributeText(cell, kNameAttribute, element.name);
    }
    return document.Save() == 1;
}
