/*
 * Turns the column definitions of one report area into tab-separated export lines. ColumnsOf
 * settles for each element whether it is fixed or read from cells, and BuildLine then walks the
 * columns from left to right for one position. On the way it remembers whether a key column was
 * seen or filled, because that decides how a later empty figure is written, so the order of the
 * columns matters. Nothing is kept from one line to the next, and the report is reached only
 * through the callbacks passed in.
 */
#include "audit/AuditLineBuilder.h"

#include "audit/AuditUtilities.h"
#include "model/AuditColumnFormat.h"

#include <optional>

namespace {

const QString kRowNumberColumn = QStringLiteral("行次");
const QString kAccountCodeColumn = QStringLiteral("科目编号");
const QString kTotalWord = QStringLiteral("合计");
const QString kGrandTotalWord = QStringLiteral("总计");
const QString kItemColumn = QStringLiteral("项目");
const QString kCurrencyUnitColumn = QStringLiteral("货币单位");
const QString kPreparedByColumn = QStringLiteral("编制单位");
const QString kEmptyQuoted = QStringLiteral("\"\"");
// CutDecimals shortens this to the column's own decimals: 0.00 for 2, 0 for none.
const QString kZeroFigure = QStringLiteral("0.00000000");

QString Quoted(const QString& value)
{
    return u'"' + value + u'"';
}

bool ReadArea(const QString& range, AuditLineColumn& column)
{
    AuditUtilities::CellArea area;
    if (!AuditUtilities::ParseArea(range, area))
        return false;
    column.firstRow = area.firstRow;
    column.firstCol = area.firstCol;
    column.lastRow = area.lastRow;
    column.lastCol = area.lastCol;
    return true;
}

} // namespace

std::vector<AuditLineColumn> CAuditLineBuilder::ColumnsOf(const std::vector<AuditDefElement>& elements,
                                                          const QString& area, const FixedTextOf& fixedTextOf,
                                                          bool& rowsOrientation)
{
    std::vector<AuditLineColumn> columns;
    for (const AuditDefElement& element : elements) {
        if (element.area != area)
            continue;
        AuditLineColumn column;
        column.name = element.name;
        column.numeric = element.type == AuditColumnFormat::kDecimal;
        column.decimals = column.numeric ? element.size.toInt() : 0;
        // A range that is not two cell names around a colon makes the column fixed, so a single
        // cell such as B3 is fixed too. Its text is fetched once here, not for each line.
        column.fixed = !ReadArea(element.range, column);
        if (column.fixed) {
            const AuditLineCell fixed = fixedTextOf(element.range);
            column.fixedText = fixed.text;
            column.fixedFromCharacter = fixed.character;
        } else {
            // B5:B20 spans several rows and is read down them; B5:F5 and B5:B5 are read across. A
            // later area column overrides an earlier one, and without an area column the caller's
            // value stands.
            rowsOrientation = column.firstRow != column.lastRow;
        }
        columns.push_back(column);
    }
    return columns;
}

CAuditLineBuilder::CAuditLineBuilder(std::vector<AuditLineColumn> columns, bool rowsOrientation)
    : m_columns(std::move(columns)), m_bRows(rowsOrientation)
{
}

QString CAuditLineBuilder::CutDecimals(const QString& value, int decimals)
{
    const qsizetype dot = value.indexOf(u'.');
    // Short fractions are not padded: 12.3 with 2 decimals stays 12.3.
    if (dot < 0 || value.size() - dot - 1 <= decimals)
        return value;
    return decimals <= 0 ? value.left(dot) : value.left(dot + 1 + decimals);
}

QString CAuditLineBuilder::CleanValue(const QString& columnName, const QString& value, bool textColumn)
{
    QString cleaned = value;
    // Text values arrive already quoted, so the replacement has to bring its own quotes. "单位：万元"
    // ends as "万元"; a value without 元, even an empty one, becomes 元.
    if (columnName == kCurrencyUnitColumn) {
        cleaned.replace(u'：', u':');
        cleaned.remove(QStringLiteral("单位"));
        cleaned.remove(u':');
        if (!cleaned.contains(u'元'))
            cleaned = textColumn ? Quoted(QStringLiteral("元")) : QStringLiteral("元");
    } else if (columnName == kPreparedByColumn) {
        cleaned.replace(u'：', u':');
        cleaned.remove(kPreparedByColumn);
        cleaned.remove(u':');
    }
    cleaned.remove(u' ');
    return cleaned;
}

bool CAuditLineBuilder::IsKeyColumn(const QString& columnName)
{
    return columnName == kRowNumberColumn || columnName == kAccountCodeColumn || columnName.contains(kTotalWord);
}

// Take the columns 编制单位, 行次, 项目 and a figure with 2 decimals, where 行次 is empty and no character
// cell. The empty 行次 is held back without quotes. If 项目 reads 合计, the held value turns into a pair
// of quotes and heldText is set, so an empty figure after it is written as 0.00. If 项目 reads 货币资金,
// the held value goes out bare and the empty figure stays empty.
bool CAuditLineBuilder::BuildLine(int position, const CellReader& read, QString& line) const
{
    line.clear();
    bool holdsData = false;
    bool keyColumnSeen = false;
    bool keyValueSeen = false;
    bool heldText = false;
    bool holdTaken = false;
    std::optional<QString> held;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const AuditLineColumn& column = m_columns[i];
        QString value;
        bool fromCharacter = false;
        if (column.fixed) {
            value = column.fixedText;
            fromCharacter = column.fixedFromCharacter;
            value = column.numeric ? CutDecimals(value, column.decimals) : Quoted(value);
        } else {
            // Areas may differ in length; a position beyond this column's own area counts as empty
            // and the report is not read.
            const bool inside = m_bRows ? position >= column.firstRow && position <= column.lastRow
                                        : position >= column.firstCol && position <= column.lastCol;
            if (inside) {
                const AuditLineCell cell = m_bRows ? read(position, column.firstCol) : read(column.firstRow, position);
                value = cell.text;
                fromCharacter = cell.character;
            }
            // Tested before quoting, which makes even an empty text non-empty. Fixed columns do
            // not count, so a line made only of them returns false.
            if (!value.isEmpty())
                holdsData = true;
            if (!column.numeric) {
                const bool rowNumber = column.name == kRowNumberColumn || column.name == kAccountCodeColumn;
                if (IsKeyColumn(column.name)) {
                    keyColumnSeen = true;
                    if (!value.isEmpty())
                        keyValueSeen = true;
                }
                if (!(value.isEmpty() && rowNumber && !fromCharacter))
                    value = Quoted(value);
            } else {
                // An empty figure becomes zero after a filled key column, when no key column has
                // come yet, or when the held value counts as text. Otherwise, as on a heading line
                // without a row number, it stays empty.
                if (value.isEmpty() && (keyValueSeen || !keyColumnSeen || heldText))
                    value = kZeroFigure;
                value = CutDecimals(value, column.decimals);
            }
        }
        value = CleanValue(column.name, value, !column.numeric);

        if (i == 0) {
            line = value;
        } else if (held) {
            if (column.name == kItemColumn && (value.contains(kTotalWord) || value.contains(kGrandTotalWord)) &&
                held->isEmpty()) {
                held = kEmptyQuoted;
                heldText = true;
            }
            if (held->isEmpty() && heldText)
                held = kEmptyQuoted;
            line += u'\t' + *held + u'\t' + value;
            held.reset();
        } else if (keyColumnSeen && !holdTaken) {
            // One value is held per line: the key column's own, or the second column's when the
            // key column comes first, since the first column is written at once.
            held = value;
            holdTaken = true;
            if (fromCharacter)
                heldText = true;
        } else {
            line += u'\t' + value;
        }
    }
    // The held column was the last one, so no later column has written it.
    if (held)
        line += u'\t' + *held;
    return holdsData;
}
