#include "calc/RecalcStatement.h"

#include "model/A1Reference.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"

#include <algorithm>
#include <array>

namespace {

// The statement's beginning, "let B12:D20=", written before the statement's one string is made. The longest,
// "let IV-32768:IV-32768=", has 22 characters.
class StatementPrefix
{
public:
    void Append(const char* text)
    {
        while (*text != '\0')
            m_Text[m_nSize++] = char16_t(*text++);
    }
    void Append(char16_t c) { m_Text[m_nSize++] = c; }
    void AppendColumn(int column1) { m_nSize += WriteColumnLetters(m_Text.data() + m_nSize, column1); }
    // The decimal digits of `number`, as QString::number writes them.
    void AppendNumber(int number)
    {
        if (number < 0)
            Append(u'-');
        unsigned magnitude = number < 0 ? 0u - unsigned(number) : unsigned(number);
        char16_t digits[10];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        while (count > 0)
            Append(digits[--count]);
    }
    const char16_t* Data() const { return m_Text.data(); }
    qsizetype Size() const { return m_nSize; }

private:
    std::array<char16_t, 32> m_Text{};
    qsizetype m_nSize = 0;
};

} // namespace

QString LetStatementText(const CTable& table, const CellRange& area, const QString& text)
{
    const CTableFile& file = table.File();
    StatementPrefix prefix;
    prefix.Append("let ");
    const bool single = area.first.row == area.last.row && area.first.col == area.last.col;
    const int start = file.GetVarAreaStart();
    const bool onRowArea = file.GetVarAreaKind() == ReportLayout::VarArea::kRows && area.first.row >= start &&
                           area.first.row < start + file.GetVarAreaCapacity();
    if (single && onRowArea) {
        prefix.Append("v_");
        prefix.AppendColumn(area.first.col);
    } else {
        prefix.AppendColumn(area.first.col);
        prefix.AppendNumber(area.first.row);
    }
    if (!single) {
        prefix.Append(u':');
        prefix.AppendColumn(area.last.col);
        prefix.AppendNumber(area.last.row);
    }
    prefix.Append(u'=');
    QString statement(prefix.Size() + text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(statement.data());
    std::copy_n(prefix.Data(), prefix.Size(), out);
    std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), text.size(), out + prefix.Size());
    return statement;
}
