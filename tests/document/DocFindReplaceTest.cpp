// Find and replace over a report: the cell tests, the walk in reading order and the replacements.
#include "document/CommandIds.h"
#include "model/AreaPropertyOp.h"
#include "model/TableStructure.h"
#include "tests/document/CalcCommandFixture.h"

namespace {

class DocFindReplaceTest : public CalcCommandTest
{
protected:
    // Builds a request that looks into all three kinds of cells, so a test varies only the texts
    // and the range. Range 0 lets the walk go on to other pages, as the search from page 1 to page
    // 2 shows.
    static ReplaceRequest Request(const char* find, int range, const char* replace = "")
    {
        ReplaceRequest request;
        request.findText = QString::fromUtf8(find);
        request.replaceText = QString::fromUtf8(replace);
        request.tableStyleCells = request.stringCells = request.formulaCells = true;
        request.range = range;
        return request;
    }
};

} // namespace

TEST_F(DocFindReplaceTest, CellTestsFollowTheirRules)
{
    EXPECT_TRUE(CZaqsDoc::CellNumberContains(3.12, QStringLiteral("12")));
    // A zero does not match even its own digit, and an empty search text matches nothing.
    EXPECT_FALSE(CZaqsDoc::CellNumberContains(0.0, QStringLiteral("0")));
    EXPECT_FALSE(CZaqsDoc::CellTextContains(QStringLiteral("abc"), QString()));
    // Cell texts are compared with regard to case, formulas without it, so ptotal and Ptotal are
    // both found and replaced by PTOTAL's replacement.
    EXPECT_FALSE(CZaqsDoc::CellTextContains(QStringLiteral("abc"), QStringLiteral("B")));
    EXPECT_TRUE(CZaqsDoc::FormulaContains(QStringLiteral("ptotal(a1:a3)"), QStringLiteral("PTOTAL")));
    EXPECT_EQ(CZaqsDoc::ReplaceInFormula(QStringLiteral("ptotal(a1)+Ptotal(b1)"), QStringLiteral("PTOTAL"),
                                         QStringLiteral("TOTAL")),
              QStringLiteral("TOTAL(a1)+TOTAL(b1)"));
    EXPECT_FALSE(CZaqsDoc::ReplaceInFormula(QStringLiteral("a1"), QStringLiteral("b"), QStringLiteral("c")));
    // An empty cell text still gives a result, the empty text. That differs from abc in the next
    // check, where the missing occurrence gives no result at all.
    EXPECT_EQ(CZaqsDoc::ReplaceInCellText(QString(), QStringLiteral("x"), QStringLiteral("y")), QString());
    EXPECT_FALSE(CZaqsDoc::ReplaceInCellText(QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("y")));
    // A result of 255 characters is not stored.
    EXPECT_FALSE(CZaqsDoc::ReplaceInCellText(QStringLiteral("x"), QStringLiteral("x"), QString(255, u'y')));
    EXPECT_EQ(CZaqsDoc::ReplaceInCellText(QStringLiteral("x"), QStringLiteral("x"), QString(254, u'y')),
              QString(254, u'y'));
}

TEST_F(DocFindReplaceTest, TheWalkFindsNumbersAsShownAndStepsOverEveryPageOnce)
{
    CZaqsDoc* document = NewReport(2, 2);
    ASSERT_NE(document, nullptr);
    SetProperty(*document, "A1", AreaProperty::kDataType, 1);
    SetProperty(*document, "B2", AreaProperty::kDataType, 1);
    ASSERT_EQ(document->SwitchToDataState(false), 1);
    CTable& table = *document->GetTable();
    int added = 1;
    ASSERT_EQ(table.InsertRowsColsPages(1, added, TableStructure::kPages), 0);
    // The page was inserted on the table directly, so the document has to bring its own pages in
    // line before it is asked to change the current one.
    document->SyncPagesFromTable();
    ASSERT_EQ(table.GetPageCount(), 2u);
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(0), 1, 1, 1), TableStatus::kOk);
    EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(3.12), 2, 2, 2), TableStatus::kOk);
    document->SetCurrentPage(1);
    Select(*document, {0, 0}, {0, 0});
    // The walk leaves A1 of page 1, passes the remaining cells there and reaches B2 of page 2,
    // where 3.12 contains 12. It moves both the current page and the active cell.
    EXPECT_TRUE(document->FindNextMatch(Request("12", 0)));
    EXPECT_EQ(document->GetCurrentPage(), 2);
    EXPECT_EQ(document->GetSelection().active, (CellPos{1, 1}));
    // Nothing else matches: the walk ends back where it started, on a bounded path.
    EXPECT_FALSE(document->FindNextMatch(Request("12", 0)));
    EXPECT_FALSE(document->FindNextMatch(Request("", 0)));
    // Zeros are not matched and 3.12 contains no 0, so the zero in A1 of page 1 cannot be a hit
    // whichever pages are visited.
    EXPECT_FALSE(document->FindNextMatch(Request("0", 1)));
}

TEST_F(DocFindReplaceTest, FormulaReplacementsKeepTheRestOfTheFormula)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->SetFormulaOnArea(Area(QStringLiteral("B2")), QStringLiteral("ptotal(a1:a2)+c1")), 0);
    Select(*document, {0, 0}, {0, 0});
    ReplaceRequest request = Request("PTOTAL", 1, "TOTAL");
    // The search has to come first: it moves the active cell to B2, and ReplaceInCurrentCell works
    // on the active cell. Only the matched word changes; the lower-case references around it stay
    // as typed.
    ASSERT_TRUE(document->FindNextMatch(request));
    EXPECT_EQ(document->GetSelection().active, (CellPos{1, 1}));
    EXPECT_TRUE(document->ReplaceInCurrentCell(request));
    EXPECT_EQ(Formula(*document, "B2"), QStringLiteral("TOTAL(a1:a2)+c1"));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocFindReplaceTest, ALongReplacementGoesToTheLongStringStore)
{
    CZaqsDoc* document = NewReport(2, 2);
    ASSERT_NE(document, nullptr);
    SetProperty(*document, "A1", AreaProperty::kDataType, 2);
    ASSERT_EQ(document->SwitchToDataState(false), 1);
    CTable& table = *document->GetTable();
    EXPECT_EQ(table.SetCellValue(CellValue::OfText(QStringLiteral("收入合计")), 1, 1, table.GetCurrentPage()),
              TableStatus::kOk);
    Select(*document, {0, 0}, {0, 0});
    const QString longText(100, u'长');
    ReplaceRequest request = Request("收入", 1);
    request.replaceText = longText;
    // MatchCurrentCell tests the selected cell itself without walking on, so A1 can be matched
    // although the selection already stands on it.
    ASSERT_TRUE(document->MatchCurrentCell(request));
    EXPECT_TRUE(document->ReplaceInCurrentCell(request));
    QString text;
    ASSERT_TRUE(document->GetCharCellText(0, 0, text));
    // Two of the four characters are replaced by 100, which makes 102, well below the 254 that a
    // replacement may still store.
    EXPECT_EQ(text, longText + QStringLiteral("合计"));
}
