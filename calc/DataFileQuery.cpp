/*
 * Reads the arguments of a query call from the compiler's token stream and fetches one field value
 * through the import service. Run takes them in their written order, and the type found by
 * TakeExtension decides whether a table is read or passed over and which service method Query
 * calls. The condition is not split into tokens: it is cut as raw text from the lexer's position,
 * so the steps before it must leave the lexer just behind the last comma. A syntax check goes
 * through the same reading and checks but ends with the number 0 before any data is touched.
 */
#include "calc/DataFileQuery.h"

#include "calc/CmdCompiler.h"
#include "calc/CompileEnvironment.h"
#include "calc/EvalValue.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// File types whose call names a table. Query sends the last of them to GetMdbFieldValue without a
// test of its own, so a type added here needs its own branch there.
const QStringList& FileTypesOfIndb()
{
    static const QStringList types{QStringLiteral("XLS"), QStringLiteral("WK4"), QStringLiteral("MDB")};
    return types;
}

bool HasNoTableArgument(const QString& extension)
{
    return extension == QLatin1String("DBF") || extension == QLatin1String("TXT");
}

// Parts files from ERP sources: a file keeps its written name and is looked up on disk, anything
// else goes to QueryErpValue.
bool IsFileType(const QString& extension)
{
    return HasNoTableArgument(extension) || FileTypesOfIndb().contains(extension);
}

} // namespace

CDataFileQuery::CDataFileQuery(CCmdCompiler& compiler, bool isSql) : m_compiler(compiler), m_isSql(isSql) {}

// Gates both the replacing of variables in the condition and the query itself.
bool CDataFileQuery::InRunMode() const
{
    return m_compiler.Environment().TestMode(MODE_RUN_MASK) != 0;
}

// A text or a text variable at the current token.
QString CDataFileQuery::TextOperand()
{
    const Token& token = m_compiler.CurrentToken();
    if (token.kind == TK_TEXT)
        return token.text;
    // The variable must exist and hold a text even during a syntax check; otherwise the argument
    // is refused.
    if (token.kind == TK_VARIABLE) {
        const EvalValue* variable = m_compiler.Environment().FindVariable(token.text);
        if (variable != nullptr && variable->isText)
            return variable->text;
    }
    ThrowRunError(ERR_BAD_ARGUMENT);
}

// The type of a source: the text after its last ".", or its first three characters, upper-cased. A data
// source of the ERP database is passed on with its type upper-cased; a file keeps its name as it is, since
// file names differ by case here.
QString CDataFileQuery::TakeExtension(QString& source) const
{
    // "data.Sales.xls" gives "XLS" and stays as written; "sales" has no dot, so it gives "SAL" and
    // becomes "SALes".
    const qsizetype dot = source.lastIndexOf(u'.');
    const qsizetype from = dot >= 0 ? dot + 1 : 0;
    const qsizetype length = dot >= 0 ? source.size() - from : qMin<qsizetype>(3, source.size());
    const QString extension = source.mid(from, length).toUpper();
    // .xlsx workbooks are read wherever .xls ones are.
    if (extension == u"XLSX")
        return QStringLiteral("XLS");
    // The return for XLSX has to come first: that type is not in the list, so its file name would
    // be rewritten here.
    if (!IsFileType(extension))
        source.replace(from, length, extension);
    return extension;
}

// dBASE and text sources have no table: whatever stands up to the next "," is passed over.
void CDataFileQuery::SkipTableArgument()
{
    CLexer& lexer = m_compiler.Lexer();
    qsizetype position = lexer.Position();
    // A line break ends the search too, so a missing comma is reported instead of one from the
    // next line being taken.
    while (position < lexer.Source().size() && lexer.At(position) != u',' && lexer.At(position) != u'\n')
        ++position;
    if (lexer.At(position) != u',')
        ThrowRunError(ERR_MISSING_COMMA);
    // Behind the comma, so that the next NextToken in Run reads the field name.
    lexer.SetPosition(position + 1);
}

EvalValue CDataFileQuery::Run()
{
    DataFileRequest request;
    request.sourcePath = TextOperand();
    if (request.sourcePath.isEmpty())
        ThrowRunError(ERR_BAD_ARGUMENT);
    const QString extension = TakeExtension(request.sourcePath);
    m_compiler.NextToken(CLexer::kNoServerFunctions);
    m_compiler.RequireToken(-TK_COMMA, ERR_MISSING_COMMA);

    // Tested before m_isSql, so a DBF or TXT source skips its table argument in both functions.
    // Any other source must pass the type check of its function before its table is read.
    if (HasNoTableArgument(extension)) {
        SkipTableArgument();
    } else {
        if (!m_isSql && !FileTypesOfIndb().contains(extension))
            ThrowRunError(ERR_BAD_ARGUMENT);
        if (m_isSql && !m_compiler.Environment().DataSourceTypes().contains(extension, Qt::CaseInsensitive))
            ThrowRunError(ERR_MISSING_COMMA);
        m_compiler.NextToken(CLexer::kNoServerFunctions);
        request.tableName = TextOperand();
        m_compiler.NextToken(CLexer::kNoServerFunctions);
        m_compiler.RequireToken(-TK_COMMA, ERR_MISSING_COMMA);
    }

    m_compiler.NextToken(CLexer::kNoServerFunctions);
    request.fieldName = TextOperand();
    m_compiler.NextToken(CLexer::kNoServerFunctions);
    m_compiler.RequireToken(-TK_COMMA, ERR_MISSING_COMMA);

    // Records count from 1; 0 or a negative number is refused in a syntax check as well.
    request.recordNumber = m_compiler.ReadIntOperand(1);
    if (request.recordNumber < 1)
        ThrowRunError(ERR_BAD_ARGUMENT);
    m_compiler.RequireToken(-TK_COMMA, ERR_MISSING_COMMA);

    // Must run before the mode test below: it also moves the lexer to the end of the call, which a
    // syntax check needs in order to go on behind it.
    request.condition = UpperCaseLogicWords(ReadCondition());

    // Outside data is read only while statements run; a syntax check has no side effects.
    if (!InRunMode() || m_compiler.Environment().TestMode(MODE_NO_QUERIES) != 0)
        return EvalValue::Number(0);
    QVariant field;
    if (!Query(request, extension, field))
        ThrowRunError(FailureCode());
    return ToValue(field);
}

// A text variable gives the condition; otherwise it is the text up to the parenthesis that closes the call.
QString CDataFileQuery::ReadCondition()
{
    if (m_compiler.PeekTokenKind() == TK_VARIABLE) {
        m_compiler.NextToken(CLexer::kNoServerFunctions);
        const EvalValue* variable = m_compiler.Environment().FindVariable(m_compiler.CurrentToken().text);
        if (variable != nullptr && variable->isText) {
            // Moves on to the token behind the variable. The variable's text is the finished
            // condition and goes back without any replacing of names inside it.
            m_compiler.NextToken(CLexer::kNoServerFunctions);
            return variable->text;
        }
        // Back to the start of the variable's token, so that a condition that merely begins with a
        // number variable is cut whole, that variable included.
        m_compiler.Lexer().SetPosition(m_compiler.Lexer().TokenStart());
    }
    QString condition = ReadRawCondition();
    if (InRunMode())
        condition = SubstituteVariables(condition);
    // A syntax check measures the text as written, a run the text with its values filled in, so a
    // condition that passed the check can still be too long when it runs.
    if (condition.size() > kMaxConditionLength)
        ThrowRunError(ERR_BAD_ARGUMENT);
    return condition;
}

// Parentheses are counted (those inside quotes are text); the closing one becomes the current token.
QString CDataFileQuery::ReadRawCondition()
{
    CLexer& lexer = m_compiler.Lexer();
    const qsizetype start = lexer.Position();
    // Open parentheses inside the condition. In "a=(1+2))" the first ")" finds 1 and lowers it to
    // 0, the second finds 0 and ends the call, which gives "a=(1+2)". Full-width and plain
    // parentheses count alike.
    int depth = 0;
    QChar quote;
    for (qsizetype position = start; position < lexer.Source().size(); ++position) {
        const QChar c = lexer.At(position);
        // Only the same kind of quote ends a quoted part, so an apostrophe within double quotes is
        // plain text.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'(' || c == u'（')
            ++depth;
        else if ((c == u')' || c == u'）') && depth-- == 0) {
            // The token is built by hand because the raw text never passed through the lexer.
            Token closing;
            closing.kind = TK_RPAREN;
            closing.text = QString(c);
            lexer.SetCurrent(closing);
            lexer.SetPosition(position + 1);
            return lexer.Source().mid(start, position - start).trimmed();
        }
    }
    // Reached when the source ends first, which an unclosed quote also causes.
    ThrowRunError(ERR_UNBALANCED_PARENTHESES);
}

// Each "&name" of a variable becomes its value: a text in double quotes, a number with 8 decimals.
QString CDataFileQuery::SubstituteVariables(const QString& condition)
{
    // Without Unicode properties \w matches ASCII only; the added range admits names in Chinese
    // and similar scripts.
    static const QRegularExpression variablePattern(QStringLiteral("&[\\w\\x{0800}-\\x{FFFF}]+"));
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : variablePattern.globalMatch(condition)) {
        // The name is looked up with its "&". An unknown one stays in the text as written, because
        // `copied` is not moved past it.
        const EvalValue* variable = m_compiler.Environment().FindVariable(match.captured());
        if (variable == nullptr)
            continue;
        // With &n holding 5, "qty>&n" becomes "qty>5.00000000".
        result += condition.mid(copied, match.capturedStart() - copied);
        result += variable->isText ? u'"' + variable->text + u'"' : QString::number(variable->number, 'f', 8);
        copied = match.capturedEnd();
    }
    result += condition.mid(copied);
    return result;
}

QString CDataFileQuery::UpperCaseLogicWords(const QString& condition)
{
    // The separators are only looked at, not matched, so one blank can serve two neighbouring
    // words. "a=1 and brand=2" becomes "a=1 AND brand=2"; the "and" inside "brand" follows a
    // letter and stays.
    static const QRegularExpression logicWord(QStringLiteral("(?<=^|[ ()])(and|or|not)(?=$|[ ()])"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString result = condition;
    // Each replacement is as long as the word it replaces, so positions found in `condition` stay
    // valid in `result`.
    for (const QRegularExpressionMatch& match : logicWord.globalMatch(condition))
        result.replace(match.capturedStart(), match.capturedLength(), match.captured().toUpper());
    return result;
}

bool CDataFileQuery::Query(const DataFileRequest& request, const QString& extension, QVariant& field)
{
    IDataImportService* service = m_compiler.Environment().ImportService();
    // A missing service and a missing file end like a failed query: Run throws FailureCode.
    if (service == nullptr)
        return false;
    if (!IsFileType(extension))
        return service->QueryErpValue(field, request);
    DataFileRequest fileRequest = request;
    // Paths may be written with backslashes, which are not separators on every platform.
    fileRequest.sourcePath.replace(u'\\', u'/');
    const QFileInfo file(fileRequest.sourcePath);
    if (!file.exists())
        return false;
    fileRequest.sourcePath = file.absoluteFilePath();
    if (extension == QLatin1String("DBF"))
        return service->GetDbfFieldValue(field, fileRequest);
    if (extension == QLatin1String("TXT"))
        return service->GetTextFieldValue(field, fileRequest);
    if (extension == QLatin1String("WK4"))
        return service->GetLotusFieldValue(field, fileRequest);
    if (extension == QLatin1String("XLS"))
        return service->GetExcelFieldValue(field, fileRequest);
    // Only MDB is left here, since IsFileType let no other type through.
    return service->GetMdbFieldValue(field, fileRequest);
}

EvalValue CDataFileQuery::ToValue(const QVariant& field)
{
    // Must come before the null test: an invalid QVariant also counts as null and would turn into
    // 0 instead of the empty text.
    if (!field.isValid())
        return EvalValue::Text(QString());
    if (field.isNull())
        return EvalValue::Number(0);
    if (field.typeId() == QMetaType::QString)
        return EvalValue::Text(field.toString().left(kMaxTextLength));
    return EvalValue::Number(field.toDouble());
}
