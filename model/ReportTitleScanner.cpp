#include "model/ReportTitleScanner.h"

#include "model/A1Reference.h"
#include "model/Table.h"

namespace {

const QString kExpenditureDetailOperating = QStringLiteral("事业单位经营支出明细表");
const QString kExpenditureDetailService = QStringLiteral("事业单位事业支出明细表");

// "会" and after it "表", as in a report number such as 会企01表.
bool IsReportNumberText(const QString& text)
{
    const qsizetype at = text.indexOf(u'会');
    return at >= 0 && text.indexOf(u'表', at + 1) > at;
}

// "表" right after a digit.
bool IsNumberedTableText(const QString& text)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'表' && text[i - 1].isDigit())
            return true;
    }
    return false;
}

// "单位" and after it "元", as in 单位：元.
bool IsCurrencyUnitText(const QString& text)
{
    const qsizetype at = text.indexOf(QStringLiteral("单位"));
    return at >= 0 && text.indexOf(u'元', at + 2) >= 0;
}

bool ContainsYuan(const QString& text)
{
    return text.contains(u'元');
}

} // namespace

CReportTitleScanner::CReportTitleScanner(CTable* table, const QString& listName)
    : m_pTable(table), m_strListName(listName)
{
    m_areaStarts.fill(1);
    m_bColumnsMode = listName.contains(kExpenditureDetailOperating) && listName.contains(kExpenditureDetailService);
    FindHeadingLine();
    FindAreas();
}

int CReportTitleScanner::LineCount() const
{
    if (!m_pTable)
        return 0;
    return m_bColumnsMode ? m_pTable->File().GetColumnCount() : m_pTable->File().GetRowCount();
}

int CReportTitleScanner::PositionCount() const
{
    if (!m_pTable)
        return 0;
    return m_bColumnsMode ? m_pTable->File().GetRowCount() : m_pTable->File().GetColumnCount();
}

CReportTitleScanner::ScannedCell CReportTitleScanner::CellAt(int line, int position) const
{
    ScannedCell cell;
    if (!m_pTable || m_pTable->GetPageCount() < 1)
        return cell;
    const int row = m_bColumnsMode ? position : line;
    const int col = m_bColumnsMode ? line : position;
    CellValue value;
    if (m_pTable->GetCellValue(value, row, col, 1) != 0)
        return cell;
    cell.tableStyle = value.type == CellValue::TableStyle;
    if (value.type == CellValue::Number)
        cell.text = QString::number(value.number, 'f', 6);
    else if (value.type == CellValue::Text || value.type == CellValue::TableStyle)
        cell.text = m_pTable->StripVersionMarker(value.text);
    cell.empty = value.type == CellValue::Empty;
    cell.text.remove(u' ');
    return cell;
}

QString CReportTitleScanner::CellNameAt(int line, int position) const
{
    const int row = m_bColumnsMode ? position : line;
    const int col = m_bColumnsMode ? line : position;
    return CellName(col - 1, row - 1);
}

bool CReportTitleScanner::IsHeadingLine(int line) const
{
    const int positions = PositionCount();
    if (positions < 1)
        return false;
    QString previous;
    for (int position = 1; position <= positions; ++position) {
        const ScannedCell cell = CellAt(line, position);
        const bool accepted = cell.tableStyle || (m_bColumnsMode && cell.empty);
        if (!accepted || (position > 1 && cell.text == previous))
            return false;
        previous = cell.text;
    }
    return true;
}

void CReportTitleScanner::FindHeadingLine()
{
    const int lastCandidate = std::min(m_bColumnsMode ? kColumnsModeHeadingLines : kHeadingRows, LineCount());
    for (int line = 1; line <= lastCandidate; ++line) {
        if (IsHeadingLine(line)) {
            m_nRunningPosition = m_nHeadingLine;
            m_nHeadingLine = line;
        }
    }
}

void CReportTitleScanner::FindAreas()
{
    m_nAreaCount = 1;
    if (m_nHeadingLine < 1)
        return;
    const int positions = PositionCount();
    for (int reference = 1; reference <= 2 && m_nAreaCount == 1; ++reference) {
        const QString text = CellAt(m_nHeadingLine, reference).text;
        if (text.isEmpty())
            continue;
        for (int position = reference + 1; position <= positions && m_nAreaCount < kMaxAreas; ++position) {
            const ScannedCell cell = CellAt(m_nHeadingLine, position);
            if (cell.tableStyle && cell.text == text)
                m_areaStarts[size_t(m_nAreaCount++)] = position;
        }
    }
}

QString CReportTitleScanner::FindTitleCell(bool (*matches)(const QString&)) const
{
    const int lines = std::min(kTitleRows, LineCount());
    const int positions = PositionCount();
    for (int line = 1; line <= lines; ++line) {
        for (int position = 1; position <= positions; ++position) {
            if (matches(CellAt(line, position).text))
                return CellNameAt(line, position);
        }
    }
    return QString();
}

QString CReportTitleScanner::RangeDownFrom(int line, int position) const
{
    const int last = LineCount();
    const QString first = CellNameAt(line, position);
    const QString end = CellNameAt(last, position);
    if (line > last || first.isEmpty() || end.isEmpty())
        return QString();
    return first + u':' + end;
}

QString CReportTitleScanner::ItemRange(int area, const QString& name)
{
    if (m_nHeadingLine >= 1) {
        const int positions = PositionCount();
        for (int position = m_areaStarts[size_t(area)]; position <= positions; ++position) {
            if (CellAt(m_nHeadingLine, position).text.contains(name)) {
                m_nRunningPosition = position;
                return RangeDownFrom(m_nHeadingLine + 1, position);
            }
        }
    }
    ++m_nRunningPosition;
    return RangeDownFrom(m_nHeadingLine + 1, m_nRunningPosition);
}

QString CReportTitleScanner::GetRange(int area, const QString& name)
{
    if (area < 0 || area >= m_nAreaCount)
        return QString();
    if (name == QStringLiteral("报表编号")) {
        const QString found = FindTitleCell(IsReportNumberText);
        return found.isEmpty() ? FindTitleCell(IsNumberedTableText) : found;
    }
    if (name == QStringLiteral("报表名称"))
        return QString();
    if (name == QStringLiteral("编制单位"))
        return QStringLiteral("单位名称");
    if (name == QStringLiteral("报表报告期"))
        return m_strListName.contains(QStringLiteral("资产负债")) ? QStringLiteral("年月日") : QStringLiteral("年月");
    if (name == QStringLiteral("报表报告日"))
        return QStringLiteral("年月日");
    if (name == QStringLiteral("货币单位")) {
        const QString found = FindTitleCell(IsCurrencyUnitText);
        return found.isEmpty() ? FindTitleCell(ContainsYuan) : found;
    }
    return ItemRange(area, name);
}
