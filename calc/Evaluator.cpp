/*
 * Works a compiled expression off to a single value in two passes over a working copy.
 * ResolveOperands first rewrites items in place: references, select, substr and round calls become
 * values or resolved areas, with new objects made through the copy that owns the expression.
 * WorkOff then runs through the items in postfix order on a stack shared by nested evaluations.
 * Errors of the second pass travel as a thrown Failure to WorkOff, which restores the stack, shows
 * the message and returns the number 0; the first pass reports trouble by a nonzero result. The
 * passes must run in this order, since an unresolved reference counts as 0 in the second.
 */
#include "calc/Evaluator.h"

#include "calc/ArgumentBlocks.h"
#include "calc/CodeItem.h"
#include "calc/DecimalRounding.h"
#include "calc/ExpressionCopy.h"
#include "calc/KeywordTables.h"
#include "calc/OperandBinding.h"
#include "calc/RunContext.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/MessageIds.h"
#include "model/Table.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Function numbers of the function table that reach run time.
enum RunTimeFunction : int
{
    FN_ABS = 0,
    FN_COS = 6,
    FN_CTAN = 8,
    FN_UNIT_NAME = 15,
    FN_EXP = 16,
    FN_INT = 32,
    FN_LEN = 35,
    FN_LN = 36,
    FN_LOG = 37,
    FN_LOWER = 38,
    FN_ROUND = 58,
    FN_SIN = 62,
    FN_SQR = 63,
    FN_STR = 68,
    FN_SUBSTR = 70,
    FN_TAN = 71,
    FN_TRIM = 73,
    FN_UPPER = 74,
    FN_VAL = 75,
};

constexpr int kSquareRootText = 61904;     // "错误：负数求平方根！"
constexpr int kNaturalLogText = 61905;     // "错误：负数或零求自然对数！"
constexpr int kCommonLogText = 61906;      // "错误：负数或零求常用对数！"
constexpr int kTangentText = 61907;        // "正切函数溢出！"
constexpr int kCotangentText = 61908;      // "余切函数溢出！"
constexpr int kDivisionText = 61942;       // "除法溢出！"
constexpr int kNotANumberText = 61943;     // "计算结果不是有效的数值！"
constexpr int kDatabaseReadText = 61997;   // "数据库取数失败！"
constexpr int kNoVariableText = 142;       // has no text: the generic message is shown
// A divisor strictly between -1e-8 and 1e-8 counts as zero; 1e-8 itself still divides.
constexpr double kDivisorGuard = 1e-8;
// Counted in UTF-16 units, while the limit of substr counts whole characters.
constexpr int kConcatenationLimit = 64;
constexpr int kSubstrLengthLimit = 64;
// Decimals that set the tolerance of numbers no cell gave a decimal count: the language's 0.001.
constexpr int kDefaultCompareDecimals = 3;
// Together with the lower bound 0 this keeps the comparison tolerance between 1 and 0.0000001.
constexpr int kMaxCompareDecimals = 7;

// Relies on the comparison codes lying next to each other, from OP_EQUAL to OP_NOT_EQUAL.
bool IsComparison(int code)
{
    return code >= OP_EQUAL && code <= OP_NOT_EQUAL;
}

// Gives -1 for a call without a table entry, which matches no function number above.
int FunctionNumber(const CodeItem& item)
{
    return item.payload.call.function ? item.payload.call.function->number : -1;
}

int ClassOfCall(const CodeItem& item)
{
    return item.payload.call.function ? item.payload.call.function->functionClass : -1;
}

// Pole tests of tan and ctan: t = |x| / pi at a half or at a whole, within 1e-8.
double RoundHalfAway(double value)
{
    return value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

// Rounds on both sides of t because a half can fall either way. For x = pi/2, t is 0.5: t + eps
// rounds to 1 and misses with -1, while t - eps rounds to 0 and hits, as 0.5 - 0 - 0.5 = 0.
bool NearInteger(double t, double offset)
{
    constexpr double eps = 1e-8;
    return std::fabs(t - RoundHalfAway(t + eps) - offset) < eps || std::fabs(t - RoundHalfAway(t - eps) - offset) < eps;
}

// The sign can be dropped, since the poles of tan and ctan lie symmetrically around 0.
double TurnsOfPi(double x)
{
    return std::fabs(x) * 0.318309886142228;
}

// The leading number of a text, read without regard to the locale; 0 when there is none.
double LeadingNumber(const QString& text)
{
    // Anchored at the start: "12abc" gives 12, ".5" gives 0.5 and "abc12" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

// The piece of `text` that substr takes: from character `start` (below 1 counts as 1; beyond the end gives the
// empty text), `count` characters (64 at most; 0 or less, or more than are left, takes the rest). Characters
// are counted whole: a rare character outside the basic plane is one character, never half of one.
QString TextPiece(const QString& text, int start, int count)
{
    const QList<uint> characters = text.toUcs4();
    const qsizetype length = characters.size();
    start = std::max(start, 1);
    count = std::min(count, kSubstrLengthLimit);
    if (start > length)
        return QString();
    // At least 1 here, as a start beyond the end has already returned. "abcde" with start 4 and
    // count 10 has a rest of 2 and gives "de".
    const qsizetype rest = length - (start - 1);
    const qsizetype taken = count <= 0 || count > rest ? rest : count;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()) + (start - 1), taken);
}

} // namespace

namespace {

std::optional<QString> ProgramUnitName(const QString& accountId)
{
    // A missing service and a query without an answer look the same to the caller, which refuses
    // both.
    IDataImportService* service = GlobalServices().GetImportService();
    return service ? service->QueryUnitName(accountId) : std::nullopt;
}

} // namespace

CEvaluator::CEvaluator(COperandBinding& binding) : m_binding(binding)
{
}

// Ends the whole evaluation up to the nearest WorkOff; a text id of 0 ends it without a message.
void CEvaluator::Fail(int textId)
{
    throw Failure{textId};
}

void CEvaluator::PushValue(const EvalValue& value)
{
    // m_nDepth is the index of the next free slot. Nested arguments push onto the same stack, so
    // they share its limit with the expression around them.
    if (m_nDepth >= kStackSize)
        Fail(MessageId::kExpressionTooComplex);
    // An overflow or an undefined result ((0-8)^(1/3), 10^400, exp(710)) is the formula's error: a cell never
    // receives a number it cannot hold.
    if (!value.IsText() && !std::isfinite(value.number))
        Fail(kNotANumberText);
    m_stack[size_t(m_nDepth++)] = value;
}

EvalValue CEvaluator::PopValue()
{
    // An operator that lacks an operand ends here instead of reading below the stack.
    if (m_nDepth <= 0)
        Fail(MessageId::kExpressionTooComplex);
    return std::move(m_stack[size_t(--m_nDepth)]);
}

// Strips blanks only; tabs and line breaks at the ends stay and count in a comparison.
void CEvaluator::TrimSpaces(QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    text = text.mid(start, end - start);
}

// Gives -1, 0 or 1. Both values must be of the same kind, which ApplyOperator makes sure of,
// because only the first is tested. Texts are trimmed in the operands themselves.
int CEvaluator::CompareValues(EvalValue& first, EvalValue& second)
{
    if (first.IsText()) {
        TrimSpaces(first.text);
        TrimSpaces(second.text);
        // Ordered by character code, not by the rules of a locale.
        const int order = first.text.compare(second.text, Qt::CaseSensitive);
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    const double difference = first.number - second.number;
    // The tolerance comes from the operands that carry a decimal count; a literal or a computed number
    // never narrows it.
    int decimals = std::max(first.decimals, second.decimals);
    if (decimals == EvalValue::kNoDecimals)
        decimals = kDefaultCompareDecimals;
    decimals = std::clamp(decimals, 0, kMaxCompareDecimals);
    // The operand with more decimals decides. With two decimals the tolerance is 0.01, so 1.234
    // and 1.239 are equal; with none it is 1, so 5 and 5.9 are equal too.
    const double tolerance = std::pow(0.1, decimals);
    if (std::fabs(difference) < tolerance)
        return 0;
    return difference < 0 ? -1 : 1;
}

QString CEvaluator::NumberText(double value)
{
    QString text = QString::asprintf("%.4f", value);
    if (!text.contains(u'.'))
        return text;
    // The point stops this loop, so zeros of the whole part survive: 100 goes from "100.0000" to
    // "100." and then to "100", and 2.5 ends as "2.5".
    while (text.size() > 1 && text.endsWith(u'0'))
        text.chop(1);
    if (text.size() > 1 && text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// ---- evaluation ----

EvalValue CEvaluator::EvaluateExpression(const CompiledExpr& expression)
{
    // Resolving overwrites items with the values read, so the original is kept apart and can be
    // evaluated again for other cells or pages.
    CExpressionCopy copy;
    if (!CopyOrReport(m_binding.Context(), copy, expression))
        return EvalValue::Error();
    return EvaluateCopy(copy);
}

// Uses the copy up: its references are values afterwards, so another page or record needs a new
// copy.
EvalValue CEvaluator::EvaluateCopy(CExpressionCopy& copy)
{
    if (ResolveOperands(copy.Expr(), copy) != 0)
        return EvalValue::Error();
    return WorkOff(copy.Expr());
}

EvalValue CEvaluator::WorkOff(const CompiledExpr& expression)
{
    // Not necessarily 0: entries below this depth belong to an evaluation still under way and must
    // be left as they are.
    const int entryDepth = m_nDepth;
    try {
        WorkOffItems(expression);
        EvalValue result = PopValue();
        // A well-formed expression leaves exactly its value.
        if (m_nDepth != entryDepth)
            Fail(MessageId::kExpressionTooComplex);
        return result;
    } catch (const Failure& failure) {
        // Drops what the broken expression left behind; otherwise the leftovers would stay under
        // the next evaluation. The caller gets the number 0 and cannot tell it from a computed 0.
        m_nDepth = entryDepth;
        if (failure.textId != 0)
            m_binding.Context().ShowRunErrorById(failure.textId);
        return EvalValue::Error();
    }
}

void CEvaluator::WorkOffItems(const CompiledExpr& expression)
{
    // Operands stand before their operator: 2+3 is stored as 2, 3, +, which pushes both numbers
    // and replaces them by 5.
    for (const CodeItem& item : expression.Items()) {
        switch (item.kind) {
        case CodeKind::Number: PushValue(EvalValue::Number(item.payload.number)); break;
        case CodeKind::Operator: ApplyOperator(item.payload.operatorCode); break;
        // Still a reference only if PrepareReference left it so, for want of a page or a table; it
        // then counts as 0.
        case CodeKind::Reference: PushValue(EvalValue::Number(0)); break;
        case CodeKind::FunctionCall: CallFunction(item); break;
        case CodeKind::Value: PushValue(*item.payload.value); break;
        case CodeKind::Text: PushValue(EvalValue::Text(*item.payload.text)); break;
        case CodeKind::Variable:
            if (item.payload.value == nullptr)
                Fail(kNoVariableText);
            PushValue(*item.payload.value);
            break;
        default:
            // Arrays and resolved areas are no single value.
            Fail();
        }
    }
}

void CEvaluator::ApplyOperator(int code)
{
    // Takes no operand, so "all" alone is a complete condition with the value 1.
    if (code == OP_ALL) {
        PushValue(EvalValue::Number(1));
        return;
    }
    // Operators with one operand. A text passes through unchanged; "not" turns 0 into 1 and any
    // other number into 0.
    if (code == OP_NEGATE || code == OP_NOT) {
        EvalValue operand = PopValue();
        if (operand.IsText()) {
            PushValue(operand);
            return;
        }
        operand.number = code == OP_NEGATE ? -operand.number : (operand.number == 0 ? 1 : 0);
        PushValue(operand);
        return;
    }
    // The right operand was pushed last and comes off first; swapping these two lines would turn
    // 7-2 into 2-7.
    EvalValue right = PopValue();
    EvalValue left = PopValue();
    // For a text beside a number every comparison gives 0, "not equal" included, and any other
    // operator hands back its left operand: 5 + "a" gives 5.
    if (left.IsText() != right.IsText()) {
        // A number never equals a text, nor is it above or below one.
        PushValue(IsComparison(code) ? EvalValue::Number(0) : left);
        return;
    }
    if (IsComparison(code)) {
        // The tolerance is already part of the order, so two numbers within it satisfy both "less
        // or equal" and "greater or equal".
        const int order = CompareValues(left, right);
        bool holds = false;
        switch (code) {
        case OP_EQUAL: holds = order == 0; break;
        case OP_GREATER: holds = order == 1; break;
        case OP_LESS: holds = order == -1; break;
        case OP_LESS_EQUAL: holds = order != 1; break;
        case OP_GREATER_EQUAL: holds = order != -1; break;
        default: holds = order != 0; break;
        }
        PushValue(EvalValue::Number(holds ? 1 : 0));
        return;
    }
    if (left.IsText()) {
        // Only "+" joins texts; other operators leave the left one as it is. 60 characters plus 10
        // are cut to 64, while a left text that already has 64 or more is kept in full and nothing
        // is added.
        if (code == OP_ADD && left.text.size() < kConcatenationLimit)
            left.text = (left.text + right.text).left(kConcatenationLimit);
        PushValue(left);
        return;
    }
    double& x = left.number;
    const double y = right.number;
    switch (code) {
    case OP_ADD: x += y; break;
    case OP_SUBTRACT: x -= y; break;
    case OP_MULTIPLY: x *= y; break;
    case OP_DIVIDE:
        if (y > -kDivisorGuard && y < kDivisorGuard)
            Fail(kDivisionText);
        x /= y;
        break;
    // "and" is a product and "or" looks for exactly 1, so both count on the 0 and 1 that
    // comparisons deliver: 2 and 3 gives 6, 2 or 0 gives 0.
    case OP_AND: x *= y; break;
    case OP_OR: x = (x == 1 || y == 1) ? 1 : 0; break;
    // A negative base with a fractional exponent gives NaN, which PushValue refuses.
    case OP_POWER: x = std::pow(x, y); break;
    default: Fail();
    }
    // The result keeps the decimals of its left operand.
    PushValue(left);
}

void CEvaluator::CallFunction(const CodeItem& item)
{
    const int functionClass = ClassOfCall(item);
    // A call of another class pushes nothing. The stack is then one value short, so a later pop or
    // the depth check in WorkOff ends the evaluation.
    if (functionClass != FC_UNIT_NAME && functionClass != FC_ONE_ARGUMENT)
        return;
    const auto* arguments = dynamic_cast<const SingleExprArgs*>(item.payload.call.arguments);
    if (arguments == nullptr)
        Fail();
    // The argument is worked off on the same stack; its failure ends the whole evaluation.
    WorkOffItems(arguments->argument);
    const EvalValue argument = PopValue();
    const int number = FunctionNumber(item);
    // unitNameQuery, when set, answers in place of the import service.
    if (functionClass == FC_UNIT_NAME) {
        if (!argument.IsText())
            Fail();
        // Without the account database the unit name cannot be had: refused, never an empty name.
        const std::optional<QString> name = unitNameQuery ? unitNameQuery(argument.text) : ProgramUnitName(argument.text);
        if (!name)
            Fail(kDatabaseReadText);
        PushValue(EvalValue::Text(*name));
        return;
    }
    // The kind of the argument chooses the set of functions, so str of a text or len of a number
    // falls into the default branch and fails.
    PushValue(argument.IsText() ? TextFunction(number, argument) : NumberFunction(number, argument.number));
}

EvalValue CEvaluator::TextFunction(int number, const EvalValue& argument)
{
    QString text = argument.text;
    switch (number) {
    // Removes blanks and tabs inside the text as well: " a b " gives "ab".
    case FN_TRIM:
        text.remove(u' ');
        text.remove(u'\t');
        return EvalValue::Text(text);
    case FN_UPPER: return EvalValue::Text(text.toUpper());
    case FN_LOWER: return EvalValue::Text(text.toLower());
    // Commas go first, so that "1,234.50" reads as 1234.5 and not as 1.
    case FN_VAL: return EvalValue::Number(LeadingNumber(text.remove(u',')));
    case FN_LEN: return EvalValue::Number(double(text.size()));
    default: Fail();
    }
}

EvalValue CEvaluator::NumberFunction(int number, double x)
{
    switch (number) {
    case FN_ABS: return EvalValue::Number(std::fabs(x));
    case FN_COS: return EvalValue::Number(std::cos(x));
    case FN_SIN: return EvalValue::Number(std::sin(x));
    // Needs no range test here: an overflow becomes infinity, which PushValue turns into an error.
    case FN_EXP: return EvalValue::Number(std::exp(x));
    case FN_INT: return EvalValue::Number(WholePart(x));
    case FN_LN:
        // Tested here for the sake of the message; PushValue would refuse the result too, but only
        // with the general text.
        if (x <= 0)
            Fail(kNaturalLogText);
        return EvalValue::Number(std::log(x));
    case FN_LOG:
        if (x <= 0)
            Fail(kCommonLogText);
        return EvalValue::Number(std::log10(x));
    case FN_SQR:
        if (x < 0)
            Fail(kSquareRootText);
        return EvalValue::Number(std::sqrt(x));
    case FN_STR: return EvalValue::Text(NumberText(x));
    case FN_TAN:
        // Near a pole std::tan returns a huge but finite number, which the check in PushValue
        // would let through.
        if (NearInteger(TurnsOfPi(x), 0.5))
            Fail(kTangentText);
        return EvalValue::Number(std::tan(x));
    case FN_CTAN:
        // Where tan has its pole ctan is 0, given exactly rather than as the tiny remainder of
        // 1/tan.
        if (NearInteger(TurnsOfPi(x), 0.5))
            return EvalValue::Number(0);
        if (NearInteger(TurnsOfPi(x), 0.0))
            Fail(kCotangentText);
        return EvalValue::Number(1.0 / std::tan(x));
    default: Fail();
    }
}

// ---- operand preparation ----

int CEvaluator::ResolveOperands(CompiledExpr& expression, CExpressionCopy& owner)
{
    try {
        // Each item is replaced by exactly one other, so the postfix order holds without moving
        // anything.
        for (CodeItem& item : expression.Items()) {
            if (item.kind == CodeKind::Reference) {
                PrepareReference(item, owner);
                continue;
            }
            if (item.kind != CodeKind::FunctionCall)
                continue;
            const int functionClass = ClassOfCall(item);
            // The call itself stays for WorkOffItems; only its argument is resolved, through the
            // same owner.
            if (functionClass == FC_ONE_ARGUMENT) {
                auto* arguments = dynamic_cast<SingleExprArgs*>(item.payload.call.arguments);
                if (arguments && ResolveOperands(arguments->argument, owner) != 0)
                    return -1;
            } else if (functionClass == FC_SELECT) {
                if (PrepareSelect(item, owner) != 0)
                    return -1;
            } else if (functionClass == FC_ROUND_SUBSTR) {
                auto* arguments = dynamic_cast<RoundSubstrArgs*>(item.payload.call.arguments);
                if (arguments == nullptr)
                    continue;
                // The text is computed now, so that the second pass finds a plain value in place
                // of the call.
                if (FunctionNumber(item) == FN_SUBSTR) {
                    if (PrepareSubstr(item, owner) != 0)
                        return -1;
                    continue;
                }
                // The interpreter replaces the argument's aggregates, evaluates it and rounds it.
                const double value = m_binding.Interpreter().EvaluateRoundCall(*arguments);
                // From here on the item is a literal.
                item.kind = CodeKind::Number;
                item.payload.number = value;
            }
        }
    } catch (const std::bad_alloc&) {
        // Reports once: a nested call that runs out of memory shows the message itself and passes
        // up only -1.
        m_binding.Context().ShowRunErrorById(61901);
        return -1;
    }
    return 0;
}

void CEvaluator::PrepareReference(CodeItem& item, CExpressionCopy& owner)
{
    AreaDescriptor& area = *item.payload.area;
    // A select that found no page leaves this mark. The item stays a reference and is worked off
    // as 0.
    if (area.HasPage() && area.page == COperandBinding::kNoPageFound)
        return;
    // One cell is read at once and becomes a value; a larger area only gets its bounds resolved
    // below.
    if (area.IsSingleValue()) {
        item.payload.value = owner.Make<EvalValue>(m_binding.ResolveReferenceValue(area));
        item.kind = CodeKind::Value;
        return;
    }
    CTable* table = m_binding.TableOfOperand(area);
    if (table == nullptr)
        return;
    COperandBinding::ResolveOperandArea(*table, area);
    // The item keeps its resolved descriptor; element binding reads its cells.
    item.kind = CodeKind::ResolvedReference;
}

int CEvaluator::PrepareSubstr(CodeItem& item, CExpressionCopy& owner)
{
    // The caller has already checked the type of the argument block.
    auto* arguments = static_cast<RoundSubstrArgs*>(item.payload.call.arguments);
    if (ResolveOperands(arguments->argument, owner) != 0)
        return -1;
    // A failed argument comes back as the number 0 and is therefore refused below like any other
    // number.
    const EvalValue argument = WorkOff(arguments->argument);
    if (!argument.IsText()) {
        m_binding.Context().ShowRunErrorById(MessageId::kDataType);
        return -1;
    }
    item.payload.value = owner.Make<EvalValue>(EvalValue::Text(TextPiece(argument.text, arguments->first, arguments->second)));
    item.kind = CodeKind::Value;
    return 0;
}

// Finds the first page on which the condition gives 1 and turns the call into a reference to its
// area on that page. If it holds on pages 2 and 3, page 2 is taken and 3 is never tested.
int CEvaluator::PrepareSelect(CodeItem& item, CExpressionCopy& owner)
{
    auto* arguments = dynamic_cast<AreaAggregateArgs*>(item.payload.call.arguments);
    if (arguments == nullptr)
        return -1;
    CompiledExpr& condition = arguments->condition;
    // References to a fixed page read the same on every page: once.
    for (CodeItem& conditionItem : condition.Items()) {
        if (conditionItem.kind != CodeKind::Reference)
            continue;
        const AreaDescriptor& area = *conditionItem.payload.area;
        // References without a page must stay untouched here, since the loop below gives them the
        // page under test.
        if (area.IsSingleValue() && area.HasPage() && area.page >= 1)
            PrepareReference(conditionItem, owner);
    }
    CTable* table = m_binding.Interpreter().GetCurrentTable();
    // Without a current table there are no pages to test, and the result is the same as when no
    // page matches.
    const int pageCount = table ? int(table->GetPageCount()) : 0;
    int found = COperandBinding::kNoPageFound;
    for (int page = 1; page <= pageCount && found == COperandBinding::kNoPageFound; ++page) {
        CExpressionCopy pageCondition;
        // A failed copy is thrown as lack of memory, to be caught and reported by ResolveOperands.
        if (!pageCondition.CopyFrom(condition))
            throw std::bad_alloc();
        for (CodeItem& conditionItem : pageCondition.Expr().Items()) {
            if (conditionItem.kind == CodeKind::Reference && !conditionItem.payload.area->HasPage())
                conditionItem.payload.area->page = page;
        }
        const EvalValue holds = EvaluateCopy(pageCondition);
        // Only the number 1 selects a page; a text, another number or the 0 of a failed evaluation
        // does not.
        if (holds.IsNumber() && holds.number == 1)
            found = page;
    }
    // A new descriptor, so that the area among the arguments keeps its own page setting.
    auto* area = owner.Make<AreaDescriptor>(arguments->area);
    // The flag must go even when nothing was found: PrepareReference looks for kNoPageFound only
    // in a descriptor that has a page.
    area->flags &= quint8(~AreaDescriptor::kNoPage);
    area->page = found;
    item.kind = CodeKind::Reference;
    item.payload.area = area;
    // Comes last because it reads the area just stored in the item. It makes a single cell a value
    // and a larger area a resolved one.
    PrepareReference(item, owner);
    return 0;
}
