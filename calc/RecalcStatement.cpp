#include "calc/RecalcStatement.h"

#include "model/A1Reference.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"

#include <algorithm>
#include <string_view>

namespace {

// Writes the decimal digits of `number` at `out`, as QString::number writes them; the number written.
int WriteNumber(char16_t* out, int number)
{
    if (number < 0) {
        const QString digits = QString::number(number);
        std::copy(digits.utf16(), digits.utf16() + digits.size(), out);
        return int(digits.size());
    }
    char16_t digits[12];
    int count = 0;
    do {
        digits[count++] = char16_t(u'0' + number % 10);
        number /= 10;
    } while (number > 0);
    for (int i = 0; i < count; ++i)
        out[i] = digits[count - 1 - i];
    return count;
}

constexpr std::u16string_view kLet = u"let ";
// "let ", the area and "=": at most 4 + 2 + 11 + 1 + 2 + 11 + 1 characters.
constexpr int kMostPrefix = 40;

bool IsSingleCell(const CellRange& area)
{
    return area.first.row == area.last.row && area.first.col == area.last.col;
}

// A single cell on a row of the variable area is named by its column alone ("v_B").
bool NamedAsRowOfVarArea(const CTableFile& file, const CellRange& area)
{
    if (!IsSingleCell(area) || file.GetVarAreaKind() != ReportLayout::VarArea::kRows)
        return false;
    const int start = file.GetVarAreaStart();
    return area.first.row >= start && area.first.row < start + file.GetVarAreaCapacity();
}

// Writes "let ", the area and "=" at `out`; the number of characters written.
int WritePrefix(char16_t* out, const CTableFile& file, const CellRange& area)
{
    int count = int(std::copy(kLet.begin(), kLet.end(), out) - out);
    const bool single = IsSingleCell(area);
    if (NamedAsRowOfVarArea(file, area)) {
        out[count++] = u'v';
        out[count++] = u'_';
        count += WriteColumnLetters(out + count, area.first.col);
    } else {
        count += WriteColumnLetters(out + count, area.first.col);
        count += WriteNumber(out + count, area.first.row);
    }
    if (!single) {
        out[count++] = u':';
        count += WriteColumnLetters(out + count, area.last.col);
        count += WriteNumber(out + count, area.last.row);
    }
    out[count++] = u'=';
    return count;
}

} // namespace

bool LetStatementNamesCells(const CTable& table, const CellRange& area)
{
    return !NamedAsRowOfVarArea(table.File(), area);
}

QString LetStatementText(const CTable& table, const CellRange& area, const QString& text)
{
    QString statement;
    WriteLetStatement(statement, table, area, text);
    return statement;
}

void WriteLetStatement(QString& statement, const CTable& table, const CellRange& area, const QString& text)
{
    char16_t prefix[kMostPrefix];
    const int prefixSize = WritePrefix(prefix, table.File(), area);
    const qsizetype size = prefixSize + text.size();
    // A string's reserve reallocates when asked for all it holds: a string kept for the next one gets room.
    if (!statement.isDetached() || statement.capacity() <= size) {
        statement = QString();
        statement.reserve(size + 16);
    }
    statement.resize(size);
    char16_t* out = reinterpret_cast<char16_t*>(statement.data());
    std::copy(prefix, prefix + prefixSize, out);
    std::copy(text.utf16(), text.utf16() + text.size(), out + prefixSize);
}

bool IsLetStatementOf(QStringView statement, const CTable& table, const CellRange& area, QStringView text)
{
    char16_t prefix[kMostPrefix];
    const int prefixSize = WritePrefix(prefix, table.File(), area);
    return statement.size() == prefixSize + text.size() && statement.first(prefixSize) == QStringView(prefix, prefixSize)
           && statement.sliced(prefixSize) == text;
}
