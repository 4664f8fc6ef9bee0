// The plain statement parser against the full compiler: for every statement it takes, the same code items as
// the compiler gives (target and expression, item by item, descriptor by descriptor); everything else is left
// to the compiler.
#include "CompileTestEnvironment.h"

#include "calc/CalcAreaCompiler.h"
#include "calc/PlainStatementArena.h"
#include "calc/PlainStatementParser.h"
#include "calc/ServerFunctionHook.h"
#include "tests/model/CellAreas.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <optional>

namespace {

QString DescribeArea(const AreaDescriptor& area)
{
    return QStringLiteral("ref[%1 p%2 %3,%4:%5,%6 %7]")
        .arg(area.flags)
        .arg(area.page)
        .arg(area.firstRow)
        .arg(area.firstColumn)
        .arg(area.lastRow)
        .arg(area.lastColumn)
        .arg(area.reportPath);
}

template <class Areas>
QString DescribeAreas(const Areas& areas)
{
    QStringList words;
    for (const AreaDescriptor& area : areas)
        words << DescribeArea(area);
    return words.join(u' ');
}

// Every field of every item, so that two compilations compare as texts.
QString DescribeExactly(const CompiledExpr& expression)
{
    QStringList words{QStringLiteral("kind%1").arg(expression.resultKind)};
    for (const CodeItem& item : expression.Items()) {
        switch (item.kind) {
        case CodeKind::Number: words << QString::number(item.payload.number, 'g', 17); break;
        case CodeKind::Operator: words << QStringLiteral("op%1").arg(item.payload.operatorCode); break;
        case CodeKind::Reference: words << DescribeArea(*item.payload.area); break;
        default: words << QStringLiteral("other%1").arg(int(item.kind)); break;
        }
    }
    return words.join(u' ');
}

struct Compiled
{
    QString target;
    QString source;
    QString reads; // the areas the formula set is told the expression reads
};

// The statement compiled as the recalculation compiles it; none when the compiler refuses it.
std::optional<Compiled> FullCompile(CompilerFixture& fixture, const QString& statement)
{
    std::optional<Compiled> result;
    const int error = CompilerFixture::ErrorOf([&] {
        fixture.Start(statement);
        CCmdCompiler& compiler = fixture.compiler;
        compiler.RequireToken(TK_COMMAND);
        compiler.NextToken();
        CompiledExpr target;
        compiler.CompileExpression(target);
        compiler.RequireToken(-TK_EQUAL, ERR_COMMAND);
        compiler.NextToken();
        CompiledExpr source;
        compiler.CompileExpression(source);
        compiler.RequireToken(-TK_END_STATEMENT, ERR_COMMAND);
        FormulaReferences reads;
        CollectReferences(source, reads);
        result = Compiled{DescribeExactly(target), DescribeExactly(source), DescribeAreas(reads)};
    });
    return error == 0 ? result : std::nullopt;
}

Compiled Describe(CPlainStatement& plain)
{
    return Compiled{DescribeExactly(plain.Target()), DescribeExactly(plain.Source()), DescribeAreas(plain.SourceAreas())};
}

// The parser's compilation; the same statement read in an arena, in the place a reading that failed part way
// left behind, must give the same.
std::optional<Compiled> PlainCompile(CompileTestEnvironment& environment, const QString& statement)
{
    const PlainStatementTerms terms = PlainStatementTerms::Of(environment);
    std::shared_ptr<CPlainStatement> plain = CPlainStatementParser::Parse(statement, terms, environment.ServerFunctions());
    const std::shared_ptr<CPlainStatementArena> arena = CPlainStatementArena::Make();
    EXPECT_EQ(CPlainStatementParser::Parse(statement + u"+sum(A1)"_qs, terms, environment.ServerFunctions(), arena.get()),
              nullptr);
    std::shared_ptr<CPlainStatement> inArena =
        CPlainStatementParser::Parse(statement, terms, environment.ServerFunctions(), arena.get());
    EXPECT_EQ(bool(plain), bool(inArena));
    if (!plain || !inArena)
        return std::nullopt;
    const Compiled compiled = Describe(*plain);
    EXPECT_EQ(inArena->Statement(), statement);
    const Compiled compiledInArena = Describe(*inArena);
    EXPECT_EQ(compiledInArena.target, compiled.target);
    EXPECT_EQ(compiledInArena.source, compiled.source);
    EXPECT_EQ(compiledInArena.reads, compiled.reads);
    return compiled;
}

// Both compilations of `statement`: when the parser takes it, the compiler gives the same; `mustTake` says
// the parser has to take it.
void ExpectSameAsCompiler(CompilerFixture& fixture, const QString& statement, bool mustTake)
{
    SCOPED_TRACE(statement.toStdString());
    const std::optional<Compiled> plain = PlainCompile(fixture.environment, statement);
    const std::optional<Compiled> full = FullCompile(fixture, statement);
    if (mustTake) {
        ASSERT_TRUE(plain.has_value());
    }
    if (!plain)
        return;
    ASSERT_TRUE(full.has_value()) << "the parser takes a statement the compiler refuses";
    EXPECT_EQ(plain->target, full->target);
    EXPECT_EQ(plain->source, full->source);
    EXPECT_EQ(plain->reads, full->reads);
}

TEST(PlainStatementParserTest, PlainStatementsGiveTheCompilersItems)
{
    CompilerFixture fixture;
    const QString statements[] = {
        u"let B1=A1+1"_qs,
        u"let b1=a1"_qs,
        u"let C1=A1*2+B1/3-4"_qs,
        u"let C1=(A1+B1)*(A2-B2)"_qs,
        u"let C1=-A1"_qs,
        u"let C1=--+-A1*-2"_qs,
        u"let C1=2^3^2"_qs,
        u"let C1=-2^2"_qs,
        u"let C1=A1^(B1+1)"_qs,
        u"let C1:C500=A1:A500*B1:B500"_qs,
        u"let D1:D5=C1:C5+A1:A5"_qs,
        u"let E1:E500=D1:D500*0.5"_qs,
        u"let AB12=ZZ9999+IU1"_qs,
        u"let A1=1.5+2.0"_qs,
        u"let A1=1.25"_qs,
        u"let A1=4294967295+4294967296+12345678901"_qs,
        u"let A1=0000000001+999999999+1000000000+0004294967295"_qs,
        u"let A1=0.1+00012+1."_qs,
        u"let  A1 =\tB01 + ( ( C2 ) )"_qs,
        u"let A1=((((((((((B1))))))))))"_qs,
        u"let A1=B1:C2"_qs,
        u"let A1=B1 : C2+1"_qs,
        u"LET A1=b1"_qs,
        u"let A1=B000000012+999999999*1000000000"_qs, // nine digits of a row and of a number, ten of a number
    };
    for (const QString& statement : statements)
        ExpectSameAsCompiler(fixture, statement, true);
}

TEST(PlainStatementParserTest, AnythingElseIsLeftToTheCompiler)
{
    CompilerFixture fixture;
    const QString statements[] = {
        u"let A1=total(B1:B5)"_qs,   // a function
        u"let A1=B1@2"_qs,           // a page
        u"let A1=B1@@"_qs,           // the last page
        u"let A1=\"x\"->B1"_qs,      // another report
        u"let A1='t'"_qs,            // a text
        u"let A1=&x+1"_qs,           // a variable
        u"let v_b=A1"_qs,            // the variable area
        u"let A1=v_b"_qs,            // the variable area
        u"let A1=B1 for A1>0"_qs,    // a filter
        u"let A1=B1 // note"_qs,     // a comment
        u"let A1=B1\nlet A2=B2"_qs,  // a second line
        u"let A1=B1, A2=B2"_qs,      // a second assignment
        u"let A1=1e5"_qs,            // an exponent
        u"let A1=ABC1"_qs,           // three column letters
        u"let A1=B0"_qs,             // row 0
        u"let A1=B10000"_qs,         // beyond the last row
        u"let A1=B0000000012"_qs,    // ten digits of a row
        u"let A1=B"_qs,              // a column
        u"let A1=B:C"_qs,            // columns
        u"let A1=#2"_qs,             // a row
        u"let A1=!3"_qs,             // a numbered column
        u"let A1=B1:C"_qs,           // a corner without a row
        u"let A1=B1.5"_qs,           // a row that is no integer
        u"let A1=2^B1:B2"_qs,        // an area as exponent
        u"let A1=2^-1"_qs,           // a sign after ^
        u"let A1="_qs,               // no expression
        u"let A1=B1+"_qs,            // an operand missing
        u"let A1=(B1"_qs,            // an open parenthesis
        u"let A1=B1)"_qs,            // a parenthesis too many
        u"let A1=B1 C1"_qs,          // two operands
        u"let A1=年"_qs,             // a keyword
        u"let A1=B1>0"_qs,           // a relation
        u"let A1=a_1"_qs,            // a name
        u"set A1=B1"_qs,             // another command
        u"A1=B1"_qs,                 // no command
    };
    for (const QString& statement : statements) {
        SCOPED_TRACE(statement.toStdString());
        EXPECT_FALSE(PlainCompile(fixture.environment, statement).has_value());
    }
}

TEST(PlainStatementParserTest, TooManyItemsReferencesOrParenthesesAreLeftToTheCompiler)
{
    CompilerFixture fixture;
    QString items = u"let A1=1"_qs;
    for (int i = 0; i < 130; ++i)
        items += u"+1"_qs;
    // The check refuses a formula of a hundred areas or more.
    QString references = u"let A1=B1"_qs;
    for (int i = 2; i <= 100; ++i)
        references += u"+B"_qs + QString::number(i);
    const QString nested = u"let A1="_qs + QString(70, u'(') + u"1"_qs + QString(70, u')');
    for (const QString& statement : {items, references, nested}) {
        SCOPED_TRACE(statement.left(40).toStdString());
        EXPECT_FALSE(PlainCompile(fixture.environment, statement).has_value());
    }
    // Just inside the limits the parser and the compiler agree.
    QString fewer = u"let A1=1"_qs;
    for (int i = 0; i < 127; ++i)
        fewer += u"+1"_qs;
    ExpectSameAsCompiler(fixture, fewer, true);
    ExpectSameAsCompiler(fixture, u"let A1="_qs + QString(60, u'(') + u"1"_qs + QString(60, u')'), true);
    ExpectSameAsCompiler(fixture, references.left(references.lastIndexOf(u'+')), true);
}

// A server that lists one function name.
class OneServerFunction : public IServerFunctionHook
{
public:
    explicit OneServerFunction(QString name) : m_Name(std::move(name)) {}
    QStringList asked;

    bool FindFunction(QStringView phrase) override
    {
        asked << phrase.toString();
        return phrase.trimmed() == m_Name;
    }
    void ClearPendingFunction() override {}
    ServerCallResult CompileServerCall(const QStringList&, const QString&, bool) override { return {}; }
    void ExtractYearPeriodArguments(const QString&, QString&, QString&) override {}

private:
    QString m_Name;
};

TEST(PlainStatementParserTest, WordsThatMeanSomethingElseHereAreLeftToTheCompiler)
{
    // A custom caption written in the statement.
    CompilerFixture caption;
    caption.environment.table = CurrentTableFacts{u"B1"_qs, 1, 1};
    EXPECT_FALSE(PlainCompile(caption.environment, u"let A1=b1+1"_qs).has_value());
    EXPECT_TRUE(PlainCompile(caption.environment, u"let A1=C1+1"_qs).has_value());

    // A keyword word of the string table that begins in ASCII.
    CompilerFixture asciiWord;
    asciiWord.environment.texts.insert(62037, u"Y"_qs);
    EXPECT_FALSE(PlainCompile(asciiWord.environment, u"let A1=C1+1"_qs).has_value());

    // A server function named like a cell: the words are offered as the lexer offers them.
    CompilerFixture server;
    OneServerFunction servers(u"c1"_qs);
    server.environment.serverFunctions = &servers;
    EXPECT_FALSE(PlainCompile(server.environment, u"let A1=C1 +1"_qs).has_value());
    servers.asked.clear();
    const QString statement = u"let A1=B1 + D1:E2"_qs;
    std::shared_ptr<CPlainStatement> plain = CPlainStatementParser::Parse(
        statement, PlainStatementTerms::Of(server.environment), &servers);
    ASSERT_TRUE(plain);
    EXPECT_EQ(servers.asked, (QStringList{u"let A"_qs, u"a1"_qs, u"b1 "_qs, u"d1"_qs}));
    // The lexer offers the very same phrases in the same order.
    const QStringList offeredByParser = servers.asked;
    servers.asked.clear();
    ASSERT_TRUE(FullCompile(server, statement).has_value());
    EXPECT_EQ(servers.asked, offeredByParser);
    EXPECT_TRUE(plain->ReadsAlikeWith(nullptr));
    EXPECT_TRUE(plain->ReadsAlikeWith(&servers));
    OneServerFunction namesD1(u"d1"_qs);
    EXPECT_FALSE(plain->ReadsAlikeWith(&namesD1));
}

// The parser's answer for `statement` with the servers' questions, read whole or handed `target`.
struct HandedReading
{
    bool taken = false;
    Compiled compiled;
    QStringList phrases; // the offered phrases, as kept
    QStringList asked;   // what the servers were asked, in order
};

HandedReading ReadPlain(CompileTestEnvironment& environment, const QString& statement, const PlainTarget* target)
{
    OneServerFunction servers(u"c1"_qs);
    const PlainStatementTerms terms = PlainStatementTerms::Of(environment);
    const std::shared_ptr<CPlainStatementArena> arena = CPlainStatementArena::Make();
    std::shared_ptr<CPlainStatement> plain = target != nullptr
                                                 ? CPlainStatementParser::Parse(statement, *target, terms, &servers, arena.get())
                                                 : CPlainStatementParser::Parse(statement, terms, &servers, arena.get());
    HandedReading reading;
    reading.asked = servers.asked;
    if (!plain)
        return reading;
    reading.taken = true;
    reading.compiled = Describe(*plain);
    CPlainStatement::PhraseBuffer buffer;
    for (const CPlainStatement::OfferedPhrase& phrase : plain->OfferedPhrases())
        reading.phrases << CPlainStatement::PhraseIn(plain->Statement(), phrase, buffer).toString();
    EXPECT_EQ(plain->Statement(), statement);
    return reading;
}

// A statement handed its target reads as the whole statement does: the same parts, the same phrases offered in
// the same order, the same refusals; also when it does not begin with the target's cells, or the cells are
// beyond what the parser reads as a cell.
TEST(PlainStatementParserTest, AHandedTargetReadsAsTheWholeStatement)
{
    struct Case
    {
        CellRange area;
        QString prefix; // what the statement holds before the source
    };
    const Case cases[] = {
        {Area(1, 1, 1, 1), u"let A1="_qs},
        {Area(2, 3, 5, 4), u"let C2:D5="_qs},
        {Area(9999, 28, 9999, 28), u"let AB9999="_qs},
        {Area(7, 256, 7, 256), u"let IV7="_qs},
        {Area(3, 26, 3, 27), u"let Z3:AA3="_qs},
        // The statement begins otherwise than with the target's cells.
        {Area(2, 2, 2, 2), u"let A1="_qs},
        {Area(1, 1, 1, 1), u"let v_A="_qs},
        {Area(1, 1, 1, 1), u"let  A1="_qs},
        {Area(1, 1, 2, 2), u"let A1="_qs},
        {Area(5, 1, 5, 1), u"let A-5="_qs},
        // Cells the parser does not read as cells.
        {Area(0, 1, 0, 1), u"let A0="_qs},
        {Area(10000, 1, 10000, 1), u"let A10000="_qs},
        {Area(1, 257, 1, 257), u"let IW1="_qs},
        {Area(1, 0, 1, 0), u"let 1="_qs},
        {Area(1, 1, 10000, 1), u"let A1:A10000="_qs},
    };
    const QString sources[] = {
        u"B1+1"_qs, u"b1 + D1:E2"_qs, u"(C3-2)*B2^2"_qs, u"-A1/ 4.5"_qs, u"A1:B2"_qs, u"C1+1"_qs, u"sum(A1)"_qs,
        u"B1 // note"_qs, u""_qs, u"B1+1\nlet A2=1"_qs,
    };
    CompilerFixture plainTerms;
    CompilerFixture caption;
    caption.environment.table = CurrentTableFacts{u"=B"_qs, 1, 1};
    int taken = 0;
    for (CompilerFixture* fixture : {&plainTerms, &caption}) {
        for (const Case& test : cases) {
            for (const QString& source : sources) {
                const QString statement = test.prefix + source;
                SCOPED_TRACE(statement.toStdString());
                const PlainTarget target{test.area, test.prefix.size()};
                const HandedReading whole = ReadPlain(fixture->environment, statement, nullptr);
                const HandedReading handed = ReadPlain(fixture->environment, statement, &target);
                ASSERT_EQ(handed.taken, whole.taken);
                EXPECT_EQ(handed.asked, whole.asked);
                EXPECT_EQ(handed.phrases, whole.phrases);
                EXPECT_EQ(handed.compiled.target, whole.compiled.target);
                EXPECT_EQ(handed.compiled.source, whole.compiled.source);
                EXPECT_EQ(handed.compiled.reads, whole.compiled.reads);
                // A source position other than the prefix's end reads the statement whole.
                const PlainTarget shifted{test.area, test.prefix.size() - 1};
                EXPECT_EQ(ReadPlain(fixture->environment, statement, &shifted).compiled.target, whole.compiled.target);
                taken += whole.taken ? 1 : 0;
            }
        }
    }
    EXPECT_GT(taken, 40);
}

// Powers, signs and parentheses one inside the other, up to the compiler's nesting limit and beyond it: the
// parser takes what the compiler takes and gives its items.
TEST(PlainStatementParserTest, NestedPowersAndParenthesesCompileAlike)
{
    CompilerFixture fixture;
    const auto chain = [](int carets) {
        QString text = u"2"_qs;
        for (int i = 0; i < carets; ++i)
            text += u"^1"_qs;
        return text;
    };
    const auto parenthesesOfPowers = [](int depth) {
        QString text;
        for (int i = 0; i < depth; ++i)
            text += u"2^("_qs;
        return text + u'1' + QString(depth, u')');
    };
    const QString sources[] = {
        chain(62), chain(63), chain(64), chain(65),
        parenthesesOfPowers(31), parenthesesOfPowers(32), parenthesesOfPowers(33),
        u"(("_qs + chain(61) + u"))"_qs, u"(("_qs + chain(62) + u"))"_qs, u"(("_qs + chain(63) + u"))"_qs,
        u"-A1^2^3*-B1/+-C1^D1-E1"_qs, u"(A1:B2)^2"_qs, u"2^3^A1:B2"_qs, u"2^A1:B2^3"_qs, u"A1:B2^3^4"_qs,
        u"-(A1:B2)*C1"_qs, u"(A1+(B1*(C1-(D1/(E1^(F1))))))"_qs, u"((A1)^(B1))^((C1))"_qs, u"1-2-3*4/5/6+7"_qs,
        u"A1*(B1+C1)*D1"_qs, u"2^(1+A1:B2)"_qs, u"(1"_qs + QString(63, u'+') + u"2)"_qs,
    };
    for (const QString& source : sources) {
        const QString statement = u"let A1="_qs + source;
        const bool compilerTakes = FullCompile(fixture, statement).has_value();
        ExpectSameAsCompiler(fixture, statement, compilerTakes);
        if (!compilerTakes) {
            EXPECT_FALSE(PlainCompile(fixture.environment, statement).has_value()) << statement.toStdString();
        }
    }
}

// The words offered to the servers when the parser refuses a statement part way: those before the place it
// refuses at, in the order of the statement; an area as exponent is refused only when its power chain ends.
TEST(PlainStatementParserTest, AStatementRefusedPartWayOffersTheWordsBefore)
{
    struct Case
    {
        QString statement;
        QStringList asked;
    };
    const Case cases[] = {
        {u"let A1=B1+1e5+D1"_qs, {u"let A"_qs, u"a1"_qs, u"b1"_qs}},
        {u"let A1=B1^E1:E2^D1+F1"_qs, {u"let A"_qs, u"a1"_qs, u"b1"_qs, u"e1"_qs, u"d1"_qs}},
        {u"let A1=B1^-D1"_qs, {u"let A"_qs, u"a1"_qs, u"b1"_qs}},
        {u"let A1=(B1+D1"_qs, {u"let A"_qs, u"a1"_qs, u"b1"_qs, u"d1"_qs}},
        {u"let A1=B1 // D1"_qs, {u"let A"_qs, u"a1"_qs, u"b1 "_qs}},
        {u"let A1=B1+ABC1+D1"_qs, {u"let A"_qs, u"a1"_qs, u"b1"_qs, u"abc1"_qs}},
        {u"let A1=B1+D1 E1"_qs, {u"let A"_qs, u"a1"_qs, u"b1"_qs, u"d1 E"_qs}},
        {u"let A1=B1+C1*D1"_qs, {u"let A"_qs, u"a1"_qs, u"b1"_qs, u"c1"_qs}},
    };
    CompilerFixture fixture;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.statement.toStdString());
        const HandedReading reading = ReadPlain(fixture.environment, test.statement, nullptr);
        EXPECT_FALSE(reading.taken);
        EXPECT_EQ(reading.asked, test.asked);
    }
}

// A statement read from its area and its source, never written, reads as the statement written whole with the
// target handed: the same parts, phrases and text; the areas whose cells the parser does not read, a caption to
// look for and servers to ask leave the statement to be written.
TEST(PlainStatementParserTest, AStatementReadFromItsAreaAndSourceReadsAsWritten)
{
    struct Case
    {
        CellRange area;
        QString prefix; // what the check writes before the source
    };
    const Case cases[] = {
        {Area(1, 1, 1, 1), u"let A1="_qs},         {Area(2, 3, 5, 4), u"let C2:D5="_qs},
        {Area(9999, 28, 9999, 28), u"let AB9999="_qs}, {Area(7, 256, 7, 256), u"let IV7="_qs},
        {Area(3, 26, 3, 27), u"let Z3:AA3="_qs},   {Area(10, 2, 100, 2), u"let B10:B100="_qs},
        {Area(5, 3, 1, 1), u"let C5:A1="_qs},      {Area(1000, 52, 1001, 53), u"let AZ1000:BA1001="_qs},
    };
    const QString sources[] = {
        u"B1+1"_qs, u"b1 + D1:E2"_qs, u"(C3-2)*B2^2"_qs, u"-A1/ 4.5"_qs, u"A1:B2"_qs, u"sum(A1)"_qs,
        u"B1 // note"_qs, u""_qs, u"B1+1\nlet A2=1"_qs, u"2^A1:B2"_qs, u"年+1"_qs,
    };
    CompilerFixture fixture;
    const PlainStatementTerms terms = PlainStatementTerms::Of(fixture.environment);
    int taken = 0;
    for (const Case& test : cases) {
        ASSERT_TRUE(CPlainStatementParser::ReadsFromAreaAndSource(test.area, terms, nullptr));
        for (const QString& source : sources) {
            const QString statement = test.prefix + source;
            SCOPED_TRACE(statement.toStdString());
            const std::shared_ptr<CPlainStatementArena> arena = CPlainStatementArena::Make();
            const std::shared_ptr<CPlainStatement> written = CPlainStatementParser::Parse(
                statement, PlainTarget{test.area, test.prefix.size()}, terms, nullptr, arena.get());
            const std::shared_ptr<CPlainStatement> inArena =
                CPlainStatementParser::Parse(test.area, source, terms, arena.get());
            const std::shared_ptr<CPlainStatement> onItsOwn = CPlainStatementParser::Parse(test.area, source, terms);
            ASSERT_EQ(bool(inArena), bool(written));
            ASSERT_EQ(bool(onItsOwn), bool(written));
            if (!written)
                continue;
            ++taken;
            for (const std::shared_ptr<CPlainStatement>& read : {inArena, onItsOwn}) {
                EXPECT_EQ(read->Statement(), statement);
                const Compiled compiled = Describe(*read);
                const Compiled expected = Describe(*written);
                EXPECT_EQ(compiled.target, expected.target);
                EXPECT_EQ(compiled.source, expected.source);
                EXPECT_EQ(compiled.reads, expected.reads);
                ASSERT_EQ(read->OfferedPhrases().size(), written->OfferedPhrases().size());
                for (size_t i = 0; i < read->OfferedPhrases().size(); ++i) {
                    EXPECT_EQ(read->OfferedPhrases()[i].start, written->OfferedPhrases()[i].start);
                    EXPECT_EQ(read->OfferedPhrases()[i].wordEnd, written->OfferedPhrases()[i].wordEnd);
                    EXPECT_EQ(read->OfferedPhrases()[i].phraseEnd, written->OfferedPhrases()[i].phraseEnd);
                }
            }
        }
    }
    EXPECT_GT(taken, 30);

    // Cells the parser does not read as cells, a caption, servers: the statement is to be written and read whole.
    for (const CellRange& area : {Area(0, 1, 0, 1), Area(10000, 1, 10000, 1), Area(1, 257, 1, 257), Area(1, 0, 1, 0),
                                  Area(1, 1, 10000, 1), Area(1, 1, 2, 300)})
        EXPECT_FALSE(CPlainStatementParser::ReadsFromAreaAndSource(area, terms, nullptr));
    CompilerFixture caption;
    caption.environment.table = CurrentTableFacts{u"=B"_qs, 1, 1};
    EXPECT_FALSE(
        CPlainStatementParser::ReadsFromAreaAndSource(Area(1, 1, 1, 1), PlainStatementTerms::Of(caption.environment), nullptr));
    OneServerFunction servers(u"c1"_qs);
    EXPECT_FALSE(CPlainStatementParser::ReadsFromAreaAndSource(Area(1, 1, 1, 1), terms, &servers));
}

// The formulas the calculation tests store, as the recalculation states them.
TEST(PlainStatementParserTest, TheFixturesFormulasCompileAlike)
{
    CompilerFixture fixture;
    const QString formulas[] = {
        u"1"_qs,           u"1+1"_qs,         u"2"_qs,          u"A1*2"_qs,       u"A2+1"_qs,
        u"B1"_qs,          u"B1+B2+B3"_qs,    u"B2*2"_qs,       u"B4*2"_qs,       u"PTOTAL(A1)"_qs,
        u"a1*10"_qs,       u"a1+1"_qs,        u"b1+a2"_qs,      u"bad("_qs,       u"d5"_qs,
        u"total(a1:c1)"_qs, u" A5*2"_qs,      u"-A1"_qs,        u"1+2"_qs,        u"A1:A5"_qs,
        u"A1@2-A1"_qs,     u"&x*2+&y"_qs,     u"(A1+A2)*&rate"_qs, u"on+1"_qs,    u"年"_qs,
        u"A1:A500*B1:B500"_qs, u"C1:C500+A1:A500"_qs, u"D1:D500*0.5"_qs, u"ptotal(C1:C500)"_qs,
    };
    for (const QString& formula : formulas)
        for (const QString& target : {u"C7"_qs, u"C1:C5"_qs})
            ExpectSameAsCompiler(fixture, u"let "_qs + target + u'=' + formula, false);
}

// Random statements of the plain grammar, with blanks, signs, case and limits of rows and numbers.
class StatementGenerator
{
public:
    explicit StatementGenerator(quint32 seed) : m_Random(seed) {}

    QString Statement()
    {
        QString target = Pick(2) == 0 ? Cell() : Cell() + u':' + Cell();
        return u"let "_qs + target + Blank() + u'=' + Blank() + Sum(0);
    }

private:
    int Pick(int count) { return int(m_Random.bounded(count)); }
    QString Blank() { return Pick(4) == 0 ? u" "_qs : QString(); }

    QString Cell()
    {
        static const int rows[] = {1, 2, 9, 10, 99, 500, 9999};
        QString letters(QChar(u'a' + Pick(26)));
        if (Pick(3) == 0)
            letters += QChar(u'a' + Pick(26));
        if (Pick(2) == 0)
            letters = letters.toUpper();
        return letters + QString::number(Pick(3) == 0 ? rows[Pick(7)] : 1 + Pick(60));
    }

    QString Number()
    {
        static const char16_t* numbers[] = {u"0", u"1", u"7", u"0.5", u"12.25", u"1.", u"4294967295", u"4294967296",
                                            u"00042", u"3.14159265358979"};
        return QString::fromUtf16(numbers[Pick(10)]);
    }

    QString Operand(int depth)
    {
        switch (depth < 4 ? Pick(5) : Pick(3)) {
        case 0: return Number();
        case 1: return Cell();
        case 2: return Cell() + Blank() + u':' + Blank() + Cell();
        case 3: return u'(' + Blank() + Sum(depth + 1) + Blank() + u')';
        default: return Pick(2) == 0 ? u'-' + Operand(depth + 1) : u"+-"_qs + Operand(depth + 1);
        }
    }

    QString Sum(int depth)
    {
        static const QChar operators[] = {u'+', u'-', u'*', u'/', u'^'};
        QString text = Operand(depth);
        const int more = Pick(4);
        for (int i = 0; i < more; ++i)
            text += Blank() + operators[Pick(5)] + Blank() + Operand(depth);
        return text;
    }

    QRandomGenerator m_Random;
};

TEST(PlainStatementParserTest, GeneratedStatementsCompileAlike)
{
    CompilerFixture fixture;
    StatementGenerator generator(20260521);
    int taken = 0;
    for (int i = 0; i < 3000; ++i) {
        const QString statement = generator.Statement();
        const bool compilerTakes = FullCompile(fixture, statement).has_value();
        // What the compiler takes of this grammar, the parser takes too (an area as exponent is refused by both).
        ExpectSameAsCompiler(fixture, statement, compilerTakes);
        if (!compilerTakes) {
            EXPECT_FALSE(PlainCompile(fixture.environment, statement).has_value()) << statement.toStdString();
        }
        taken += compilerTakes ? 1 : 0;
    }
    EXPECT_GT(taken, 2000);
}

} // namespace
