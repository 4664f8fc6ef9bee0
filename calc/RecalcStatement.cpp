#include "calc/RecalcStatement.h"

#include "model/A1Reference.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"

QString LetStatementText(const CTable& table, const CellRange& area, const QString& text)
{
    const CTableFile& file = table.File();
    const QString firstLetters = ColumnLetters(area.first.col);
    QString statement = QStringLiteral("let ");
    const bool single = area.first.row == area.last.row && area.first.col == area.last.col;
    const int start = file.GetVarAreaStart();
    const bool onRowArea = file.GetVarAreaKind() == ReportLayout::VarArea::kRows && area.first.row >= start &&
                           area.first.row < start + file.GetVarAreaCapacity();
    if (single && onRowArea)
        statement += QStringLiteral("v_") + firstLetters;
    else
        statement += firstLetters + QString::number(area.first.row);
    if (!single)
        statement += u':' + ColumnLetters(area.last.col) + QString::number(area.last.row);
    return statement + u'=' + text;
}
