/*
 * Loads a string-table text, fills in its values, then halves each "%%" left.
 */
#include "calc/RecalcTexts.h"

#include "calc/FormulaServerTexts.h"
#include "model/StringTable.h"

QString RecalcText::Format(int id, const QStringList& values)
{
    return FormulaServerTexts::Format(LoadResString(id), values).replace(QStringLiteral("%%"), QStringLiteral("%"));
}
