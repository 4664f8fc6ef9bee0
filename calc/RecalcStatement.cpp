#include "calc/RecalcStatement.h"

#include "model/A1Reference.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"

namespace {

// Appends the decimal digits of `number`, as QString::number writes them.
void AppendNumber(QString& text, int number)
{
    if (number < 0) {
        text += QString::number(number);
        return;
    }
    char16_t digits[12];
    int count = 0;
    do {
        digits[count++] = char16_t(u'0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0)
        text += QChar(digits[--count]);
}

} // namespace

QString LetStatementText(const CTable& table, const CellRange& area, const QString& text)
{
    QString statement;
    WriteLetStatement(statement, table, area, text);
    return statement;
}

void WriteLetStatement(QString& statement, const CTable& table, const CellRange& area, const QString& text)
{
    const CTableFile& file = table.File();
    // A string's reserve reallocates when asked for all it holds: it is asked only for a new string.
    const qsizetype needed = 24 + text.size();
    if (statement.isDetached() && statement.capacity() > needed) {
        statement.resize(0);
    } else {
        statement = QString();
        statement.reserve(needed + 16);
    }
    statement += QLatin1String("let ");
    const bool single = area.first.row == area.last.row && area.first.col == area.last.col;
    const int start = file.GetVarAreaStart();
    const bool onRowArea = file.GetVarAreaKind() == ReportLayout::VarArea::kRows && area.first.row >= start &&
                           area.first.row < start + file.GetVarAreaCapacity();
    if (single && onRowArea) {
        statement += QLatin1String("v_");
        AppendColumnLetters(statement, area.first.col);
    } else {
        AppendColumnLetters(statement, area.first.col);
        AppendNumber(statement, area.first.row);
    }
    if (!single) {
        statement += u':';
        AppendColumnLetters(statement, area.last.col);
        AppendNumber(statement, area.last.row);
    }
    statement += u'=';
    statement += text;
}
