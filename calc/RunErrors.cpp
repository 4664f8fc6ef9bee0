#include "calc/RunErrors.h"

#include "calc/ErrorCodes.h"
#include "calc/KeywordTables.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"

#include <map>

namespace {

constexpr int kGenericText = 62875;         // "无效命令或错误参数！请查阅帮助。"
constexpr int kFunctionContextText = 62876; // "%s 函数语法错误！"
constexpr int kCommandContextText = 62877;  // "%s 命令出错"
constexpr int kCommandContext = 4;

// Codes with a message of their own: code -> string id.
const std::map<int, int>& CodeTable()
{
    static const std::map<int, int> table = {
        {3, 61916},   {4, 61936},   {5, 61901},   {6, 61923},   {7, 61932},   {8, 61927},   {9, 61929},
        {10, 61928},  {17, 61930},  {19, 61917},  {20, 61918},  {36, 61919},  {71, 61919},  {46, 61920},
        {49, 61931},  {58, 62010},  {63, 61925},  {94, 61921},  {99, 61924},  {100, 61922}, {101, 61926},
        {102, 61937}, {103, 61997}, {104, 62012}, {105, 62000}, {106, 61913}, {107, 62011}, {108, 62009},
        {ERR_EXPRESSION_TOO_COMPLEX, MessageId::kExpressionTooComplex},
        // Codes whose entry names an id without a text: the generic message.
        {40, kGenericText}, {45, kGenericText}, {52, kGenericText}, {51, kGenericText}, {53, kGenericText},
        {54, kGenericText}, {55, kGenericText}, {56, kGenericText}, {57, kGenericText}, {73, kGenericText},
        {96, kGenericText},
    };
    return table;
}

// Contexts with a message of their own: context -> string id.
const std::map<int, int>& ContextTable()
{
    static const std::map<int, int> table = {
        {0, 62885},  {1, 62885},  {2, 62884},  {5, 62878},  {11, 62879}, {12, 62880}, {13, 62881},
        {14, 62887}, {15, 62888}, {16, 62883}, {17, 62882}, {19, 62886},
    };
    return table;
}

} // namespace

int CRunErrors::MessageIdOfCode(int code)
{
    const auto found = CodeTable().find(code);
    return found == CodeTable().end() ? kNoTextOfItsOwn : found->second;
}

CRunErrors::Message CRunErrors::MessageOf(int code, const QString& commandName) const
{
    if (const int id = MessageIdOfCode(code); id != kNoTextOfItsOwn)
        return {id, QString()};
    const int context = m_compileState.context;
    if (context == CTX_FUNCTION_CALL)
        return {kFunctionContextText, m_compileState.function ? m_compileState.function->name : QString()};
    if (context == kCommandContext)
        return {kCommandContextText, commandName};
    if (const auto found = ContextTable().find(context); found != ContextTable().end())
        return {found->second, QString()};
    // Contexts without a message of their own name the message by the code.
    return {code, QString()};
}

QString CRunErrors::TextOf(int stringId, const QString& argument)
{
    QString text = LoadResString(stringId);
    if (text.isEmpty())
        text = LoadResString(kGenericText);
    text.replace(QStringLiteral("%s"), argument);
    return text.replace(QStringLiteral("%d"), argument);
}

QString CRunErrors::AfterFormula(const QString& text, bool calculating)
{
    if (!calculating || m_strFormula.isEmpty())
        return text;
    // The formula is held as its "let " statement.
    const QString prefixed = LoadResString(MessageId::kCellFormula) + m_strFormula.mid(4) + QStringLiteral("\n\n") + text;
    m_strFormula.clear();
    return prefixed;
}
