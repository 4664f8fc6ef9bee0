/*
 * Builds the table of fixed function categories once and turns a chosen name or list position into
 * the numbers that FunctionCallFields stores. List order carries meaning here: the same maths and
 * text lists fill the table and yield the indexes, so names and numbers stay in step. The two text
 * checks keep no state and depend on nothing the table holds.
 */
#include "dialogs/forms/FunctionCatalogue.h"

#include "dialogs/forms/FunctionCallFields.h"
#include "model/A1Reference.h"
#include "model/StringTable.h"

#include <QRegularExpression>

namespace {
// The order is a contract: a name's place plus one is the mathIndex in FunctionCallFields, so a
// new name in the middle would renumber those after it.
const QStringList kMathFunctions = {u"SIN"_qs, u"COS"_qs, u"TAN"_qs, u"CTAN"_qs, u"ABS"_qs, u"INT"_qs,
                                    u"SQR"_qs, u"LN"_qs,  u"LOG"_qs, u"EXP"_qs,  u"ROUND"_qs, u"PAI"_qs};
const QStringList kTextFunctions = {u"LEN"_qs, u"STR"_qs, u"TRIM"_qs, u"UPPER"_qs, u"VAL"_qs, u"LOWER"_qs,
                                    u"SUBSTR"_qs};

constexpr int kFinishId = 62082;
constexpr int kNextId = 62209;
} // namespace

const std::vector<FixedFunctionCategory>& FixedFunctionCategories()
{
    using namespace FunctionCategory;
    static const std::vector<FixedFunctionCategory> categories = {
        {62199, kStatistics,
         {u"PTOTAL"_qs, u"GTOTAL"_qs, u"TOTAL"_qs, u"PAVG"_qs, u"GAVG"_qs, u"AVG"_qs, u"PCOUNT"_qs, u"GCOUNT"_qs,
          u"COUNT"_qs, u"PMIN"_qs, u"GMIN"_qs, u"MIN"_qs, u"PMAX"_qs, u"GMAX"_qs, u"MAX"_qs, u"PVAR"_qs, u"GVAR"_qs,
          u"VAR"_qs, u"PSTD"_qs, u"GSTD"_qs, u"STD"_qs},
         62207, kNextId},
        {62200, kMathematics, kMathFunctions, 62210, kNextId},
        {62201, kTableHelpers, {u"MRECNO"_qs}, 62211, kFinishId},
        {62202, kDateTime,
         {u"DAY"_qs, u"MONTH"_qs, u"YEAR"_qs, u"SECOND"_qs, u"MINUTE"_qs, u"HOUR"_qs, u"SEASON"_qs}, 62212,
         kFinishId},
        {62203, kConditional, {u"IFF"_qs}, 62213, kNextId},
        {62204, kDatabase, {u"INDB"_qs, u"INDBSQL"_qs, u"GETRECORD"_qs}, 62214, kNextId},
        {62205, kPointerState, {u"MNUMBER"_qs, u"SNUMBER"_qs}, 62215, kFinishId},
        {62206, kText, kTextFunctions, 62216, kNextId},
        {63197, kSystem, {u"DWMC"_qs}, 0, kNextId},
    };
    return categories;
}

QString SystemCategoryTitle()
{
    return LoadResString(63197) + u'-' + LoadResString(62036);
}

int StatisticsFormOf(const QString& name)
{
    if (name.startsWith(u'P'))
        return StatisticsForm::kFixedArea;
    if (name.startsWith(u'G'))
        return StatisticsForm::kVariableArea;
    return StatisticsForm::kSolid;
}

int StatisticOfPosition(int position)
{
    // Relies on the statistics names standing in threes (P, G, plain) in statistic order. Position
    // 4, GAVG, gives 4 / 3 + 1 = 2, which is AVG; position 20, STD, gives 7.
    return position / 3 + 1;
}

int MathIndexOf(const QString& name)
{
    // indexOf gives -1 for an unknown name, which becomes 0; the comparison is case-sensitive.
    return static_cast<int>(kMathFunctions.indexOf(name)) + 1;
}

int TextIndexOf(const QString& name)
{
    return static_cast<int>(kTextFunctions.indexOf(name)) + 1;
}

bool IsPlainInteger(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)$"));
    return plain.match(text).hasMatch();
}

bool IsVarAreaReference(const QString& text)
{
    if (!text.startsWith(QStringLiteral("V_"), Qt::CaseInsensitive))
        return true;
    QString rest = text.mid(2);
    const qsizetype underscore = rest.indexOf(u'_');
    // An underscore right after the first prefix has no letter before it to drop, so the text is
    // refused here.
    if (underscore == 0)
        return false;
    // Cuts the underscore and the character before it: "V_A1:V_B5" is now "A1:V_B5" with the
    // underscore at 4, so removing two from 3 leaves "A1:B5".
    if (underscore > 0)
        rest.remove(underscore - 1, 2);
    CellArea area;
    if (ParseAreaName(rest, area))
        return true;
    static const QRegularExpression columns(QStringLiteral("^[A-Za-z]{1,2}(:[A-Za-z]{1,2})?$"));
    static const QRegularExpression rows(QStringLiteral("^[1-9][0-9]{0,3}(:[1-9][0-9]{0,3})?$"));
    if (rows.match(rest).hasMatch())
        return true;
    if (!columns.match(rest).hasMatch())
        return false;
    int column0 = 0;
    const QStringList parts = rest.split(u':');
    for (const QString& part : parts) {
        // The pattern only limits the shape to one or two letters; the conversion decides whether
        // they name a column. The index itself is not used.
        if (!ColumnLettersToIndex(part, column0))
            return false;
    }
    return true;
}
