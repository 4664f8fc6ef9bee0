#pragma once
// The arguments of indb (source, table, field, record, condition) and indbsql, read into a DataFileRequest and
// run through the data-import service while statements run.
#include "model/IDataImportService.h"
#include "calc/ErrorCodes.h"

class CCmdCompiler;
struct EvalValue;

class CDataFileQuery
{
public:
    static constexpr int kMaxConditionLength = 255;
    static constexpr int kMaxTextLength = 63; // of a text field's value

    // `isSql`: indbsql, whose sources are the application's data-source types.
    CDataFileQuery(CCmdCompiler& compiler, bool isSql);

    // Reads the arguments from the first argument token up to the call's closing parenthesis, which is left as
    // the current token, and returns the value; a failed query is thrown as ERR_DATA_FILE_QUERY or ERR_SQL_QUERY.
    EvalValue Run();

    // The value of a field as the language sees it: empty the empty text, null the number 0, a text its first
    // 63 characters, anything else its number.
    static EvalValue ToValue(const QVariant& field);
    // AND, OR and NOT standing as words (between blanks or parentheses) in upper case.
    static QString UpperCaseLogicWords(const QString& condition);

private:
    QString TextOperand();
    QString TakeExtension(QString& source) const;
    void SkipTableArgument();
    QString ReadCondition();
    QString ReadRawCondition();
    QString SubstituteVariables(const QString& condition);
    [[nodiscard]] bool Query(const DataFileRequest& request, const QString& extension, QVariant& field);
    bool InRunMode() const;
    ERROR_CODES FailureCode() const { return m_isSql ? ERR_SQL_QUERY : ERR_DATA_FILE_QUERY; }

    CCmdCompiler& m_compiler;
    bool m_isSql;
};
