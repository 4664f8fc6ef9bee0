// The document's keyword commands and its file password through its command table, on real tables, with
// scripted dialogs and a recording view.
#include "document/CommandIds.h"
#include "model/IShlInterpreter.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "tests/document/EditCommandFixture.h"
#include "tests/fakes/FakeReportView.h"

namespace {

namespace Kind = ReportLayout::KeywordKind;

// Three pages in data state; the year keyword in B2 and the custom keyword 项目A (numeric) in C3, each with a value
// on every page.
class EditKeywordsTest : public EditCommandTest
{
protected:
    // Builds the report file, opens it through the shell and attaches the recording view. EXPECT
    // is used because the ASSERT macros need a void function, so a failed open returns null and
    // each test has to check the pointer before going on.
    CZaqsDoc* OpenKeyworded()
    {
        const QString path = MakeReport(
            QStringLiteral("keywords.rep"), 4, 4, 3, {},
            [](CTable& table) {
                // Table calls count rows and columns from 1, so 2, 2 is B2. The document's
                // selections and keyword positions count from 0, where the same cell is 1, 1.
                int row = 2, col = 2;
                EXPECT_EQ(table.AccessKeywordCell(1, Kind::kYear, row, col), 0);
                table.File().SetCustomKeywordName(QStringLiteral("项目A"));
                table.File().SetCustomKeywordNumeric(true);
                row = 3;
                col = 3;
                EXPECT_EQ(table.AccessKeywordCell(1, Kind::kCustom, row, col), 0);
            },
            [](CTable& table, quint32 page) {
                // Pages 1 to 3 get the years 2001, 2002, 2003 and the custom values 1, 2, 3. The
                // expected lists in the tests below are built on these numbers.
                EXPECT_EQ(table.SetPageKeyword(Kind::kYear, CellValue::OfNumber(2000 + page), page, false), 0);
                EXPECT_EQ(table.SetPageKeyword(Kind::kCustom, CellValue::OfNumber(page), page, false), 0);
            });
        CZaqsDoc* document = m_pShell->OpenDocumentFile(path);
        EXPECT_NE(document, nullptr);
        if (document)
            document->AddView(&m_view);
        return document;
    }
    // Into format state and back, as the user switches.
    static void ToFormat(CZaqsDoc& document) { ASSERT_EQ(document.SwitchToFormatState(), 1); }
    // A failed ASSERT leaves just this helper, not the test that called it; the failure is
    // recorded and the test runs on in the wrong state.
    static void ToData(CZaqsDoc& document) { ASSERT_EQ(document.SwitchToDataState(false), 1); }

    // Reads one keyword from page 1 to the last, so the value of page n stands at index n - 1. A
    // failed read is reported and still adds an entry, which keeps the later pages at their index.
    static std::vector<int> Values(CZaqsDoc& document, int kind)
    {
        std::vector<int> values;
        CTable& table = *document.GetTable();
        for (quint32 page = 1; page <= table.GetPageCount(); ++page) {
            CellValue value;
            EXPECT_EQ(table.GetPageKeyword(kind, value, page), TableStatus::kOk);
            values.push_back(int(value.number));
        }
        return values;
    }
    static void Select(CZaqsDoc& document, int row, int col)
    {
        document.SetSelection(DocSelection::AtCell(row, col));
    }
    // Builds a scripted answer for the keyword dialog. The dialog's kind is one higher than the
    // table's kind, hence the + 1; leaving it out would place the neighbouring kind.
    static SetKeywordFields Place(int kind, const QString& name = QString())
    {
        SetKeywordFields fields;
        fields.kind = kind + 1;
        fields.customName = name;
        fields.typeIsNumber = 1;
        return fields;
    }

    // Shared by all documents a test opens, and its call list keeps growing; a test that loops
    // over cases must clear it to count for one case alone.
    CFakeReportView m_view;
};

} // namespace

// Every case starts from a freshly built report, places one keyword in format state and reads the
// values after returning to data state, since the keyword's cell and its page values are checked
// separately.
TEST_F(EditKeywordsTest, PlacingAKeywordClearsItsValuesOnlyWhenItIsNewOrRenamed)
{
    struct Case
    {
        const char* name;
        SetKeywordFields answer;
        CellPos at;
        int kind;
        std::vector<int> values;
    };
    // The positions count from 0. The renamed keyword is placed at 2, 2, which is C3, where it
    // already stands: its zeros therefore come from the new name and not from a move.
    const Case cases[] = {
        {"a move keeps the values", Place(Kind::kYear), {0, 0}, Kind::kYear, {2001, 2002, 2003}},
        {"a change of case keeps them", Place(Kind::kCustom, QStringLiteral("项目a")), {0, 1}, Kind::kCustom, {1, 2, 3}},
        {"a new name clears them in place", Place(Kind::kCustom, QStringLiteral("部门")), {2, 2}, Kind::kCustom,
         {0, 0, 0}},
        {"a first-time keyword starts empty", Place(Kind::kMonth), {3, 3}, Kind::kMonth, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CZaqsDoc* document = OpenKeyworded();
        ASSERT_NE(document, nullptr) << c.name;
        // The month is not placed yet, but its pages are given a 7 first. Without that, the
        // expected zeros would also appear if placing the keyword cleared nothing.
        if (c.kind == Kind::kMonth) {
            for (quint32 page = 1; page <= 3; ++page)
                ASSERT_EQ(document->GetTable()->SetPageKeyword(Kind::kMonth, CellValue::OfNumber(7), page, false), 0);
        }
        ToFormat(*document);
        Select(*document, c.at.row, c.at.col);
        m_dialogs.Script("AskSetKeyword", c.answer);
        ASSERT_TRUE(Run(*document, CommandId::SetKeyword)) << c.name;
        int row = 0, col = 0;
        ASSERT_TRUE(document->GetKeywordCellPos(c.kind, row, col)) << c.name;
        // The casts are needed because CellPos is filled in braces, where narrowing an int
        // variable to qint16 does not compile.
        EXPECT_EQ((CellPos{qint16(row), qint16(col)}), c.at) << c.name;
        ToData(*document);
        EXPECT_EQ(Values(*document, c.kind), c.values) << c.name;
        EXPECT_GE(m_view.Count(QStringLiteral("OnInitialUpdate")), 1) << c.name;
        // Cleared per case; otherwise the refresh recorded for the first case would satisfy the
        // count in all later ones.
        m_view.calls.clear();
        // The next case builds keywords.rep again under the same name, so this document is closed
        // first and its changes are dropped.
        EXPECT_TRUE(m_pShell->CloseAllDocuments(IUiHost::Answer::No)) << c.name;
    }
}

TEST_F(EditKeywordsTest, CancelRemovesTheClearedBoxesAndForgetsTheCustomName)
{
    CZaqsDoc* document = OpenKeyworded();
    ASSERT_NE(document, nullptr);
    ToFormat(*document);
    // Every box left ticked: nothing removed, the document still modified.
    m_dialogs.Script("AskCancelKeyword", [] {
        // In remove, 1 means the box is still ticked and the keyword stays, despite the field's
        // name; an unticked box takes the keyword away.
        CancelKeywordFields fields;
        fields.present[KeywordSlot::Year] = fields.present[KeywordSlot::Custom] = true;
        fields.remove[KeywordSlot::Year] = fields.remove[KeywordSlot::Custom] = 1;
        return fields;
    }());
    ASSERT_TRUE(Run(*document, CommandId::CancelKeyword));
    // The recorded request holds what the document offered to the dialog, not the scripted answer:
    // the month is absent because it has no cell.
    const CancelKeywordFields asked = m_dialogs.RequestOf<CancelKeywordFields>(0);
    EXPECT_TRUE(asked.present[KeywordSlot::Year]);
    EXPECT_FALSE(asked.present[KeywordSlot::Month]);
    EXPECT_EQ(asked.remove[KeywordSlot::Custom], 1);
    int row = 0, col = 0;
    EXPECT_TRUE(document->GetKeywordCellPos(Kind::kCustom, row, col));
    EXPECT_TRUE(document->IsModified());

    // Just the year is ticked this time. The custom slot keeps its default, which counts as
    // cleared, so the custom keyword goes and the year stays.
    m_dialogs.Script("AskCancelKeyword", [] {
        CancelKeywordFields fields;
        fields.remove[KeywordSlot::Year] = 1;
        return fields;
    }());
    ASSERT_TRUE(Run(*document, CommandId::CancelKeyword));
    EXPECT_FALSE(document->GetKeywordCellPos(Kind::kCustom, row, col));
    EXPECT_TRUE(document->GetKeywordCellPos(Kind::kYear, row, col));
    // The custom name is kept both in the table's file data and in the shared interpreter, so
    // removing the keyword has to empty both.
    EXPECT_TRUE(document->GetTable()->File().GetCustomKeywordName().isEmpty());
    EXPECT_TRUE(GlobalServices().GetInterpreter()->m_strCustomKeywordName.isEmpty());
}

TEST_F(EditKeywordsTest, OffsetsAreStoredForThePlacedKeywordsWithinTheirRange)
{
    CZaqsDoc* document = OpenKeyworded();
    ASSERT_NE(document, nullptr);
    ToFormat(*document);
    KeywordOffsetFields answer;
    answer.offset[KeywordSlot::Year] = 12;
    answer.offset[KeywordSlot::Month] = 50; // not placed: not stored
    m_dialogs.Script("AskKeywordOffset", answer);
    ASSERT_TRUE(Run(*document, CommandId::KeywordOffset));
    EXPECT_EQ(document->GetKeywordOffset(Kind::kYear), 12);
    EXPECT_EQ(document->GetKeywordOffset(Kind::kMonth), 0);

    // 301 lies outside the accepted range. The command still runs, but it reports the failure and
    // leaves the 12 stored before.
    answer.offset[KeywordSlot::Year] = 301;
    m_dialogs.Script("AskKeywordOffset", answer);
    ASSERT_TRUE(Run(*document, CommandId::KeywordOffset));
    EXPECT_TRUE(WasShown(QStringLiteral("设置关键字偏移量失败！")));
    EXPECT_EQ(document->GetKeywordOffset(Kind::kYear), 12);
}

TEST_F(EditKeywordsTest, InputWritesTheCurrentPagesValues)
{
    CZaqsDoc* document = OpenKeyworded();
    ASSERT_NE(document, nullptr);
    // The current page decides both directions: the dialog is offered page 2's values, 2002 and 2,
    // and the answer changes index 1 of each list while pages 1 and 3 keep theirs.
    document->SetCurrentPage(2);
    InputKeywordFields answer;
    answer.year = 2008;
    answer.customNumber = 9;
    answer.month = 5; // not placed: not written
    m_dialogs.Script("AskInputKeyword", answer);
    ASSERT_TRUE(Run(*document, CommandId::InputKeywords));
    const InputKeywordFields asked = m_dialogs.RequestOf<InputKeywordFields>(0);
    EXPECT_EQ(asked.year, 2002);
    EXPECT_EQ(asked.customNumber, 2);
    EXPECT_EQ(asked.customKeywordName, QStringLiteral("项目A"));
    EXPECT_EQ(Values(*document, Kind::kYear), (std::vector<int>{2001, 2008, 2003}));
    EXPECT_EQ(Values(*document, Kind::kCustom), (std::vector<int>{1, 9, 3}));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(EditKeywordsTest, ThePdfBatchStepReadsTheDateIntoTheCurrentPage)
{
    struct Case
    {
        const char* date;
        int done;
        int year;
    };
    // The parts must be separated by hyphens, and a month or day of one digit is accepted. With
    // slashes or a year that is no number the call returns 0 and page 3 keeps its 2003.
    const Case cases[] = {{"2008-12-31", 1, 2008}, {"2008-1-5", 1, 2008}, {"2008/1/5", 0, 2003}, {"x-1-5", 0, 2003}};
    for (const Case& c : cases) {
        CZaqsDoc* document = OpenKeyworded();
        ASSERT_NE(document, nullptr);
        document->SetCurrentPage(3);
        EXPECT_EQ(document->RunPdfBatchCalculation(QString::fromLatin1(c.date)), c.done) << c.date;
        EXPECT_EQ(Values(*document, Kind::kYear)[2], c.year) << c.date;
        // After a date was accepted, the custom value of page 3 has changed as well, from 3 to 1.
        if (c.done) {
            EXPECT_EQ(Values(*document, Kind::kCustom)[2], 1) << c.date;
        }
        EXPECT_TRUE(m_pShell->CloseAllDocuments(IUiHost::Answer::No)) << c.date;
    }
}

TEST_F(EditKeywordsTest, AClearedFilePasswordLetsTheSavedReportOpenWithoutAQuestion)
{
    CZaqsDoc* document = OpenKeyworded();
    ASSERT_NE(document, nullptr);
    const QString path = document->GetReportFile();
    m_dialogs.Script("AskSetFilePassword", QStringLiteral("open"));
    ASSERT_TRUE(Run(*document, CommandId::FilePassword));
    EXPECT_FALSE(m_dialogs.RequestOf<SetFilePasswordFields>(0).hasStored);
    // The password check below takes a path and looks at the file, so the new password must be
    // saved before it can have an effect there.
    ASSERT_TRUE(document->DoFileSave());
    // Nobody answers the question, so a protected report does not open.
    EXPECT_EQ(GlobalServices().m_fileService.CheckFilePassword(path), 0);

    // The dialog proves the old password without holding it, and an empty text removes it.
    m_dialogs.Script("AskSetFilePassword", QString());
    ASSERT_TRUE(Run(*document, CommandId::FilePassword));
    const SetFilePasswordFields asked = m_dialogs.RequestOf<SetFilePasswordFields>(1);
    EXPECT_TRUE(asked.hasStored);
    // The request carries a test function instead of the password text; the comparison
    // distinguishes upper and lower case.
    EXPECT_TRUE(asked.proves(QStringLiteral("open")));
    EXPECT_FALSE(asked.proves(QStringLiteral("Open")));
    // Saved again for the same reason: until then the file on disk still has the old password.
    ASSERT_TRUE(document->DoFileSave());
    EXPECT_NE(GlobalServices().m_fileService.CheckFilePassword(path), 0);

    // A password the stored form cannot give back changes nothing.
    m_dialogs.Script("AskSetFilePassword", QString(51, u'a'));
    ASSERT_TRUE(Run(*document, CommandId::FilePassword));
    EXPECT_TRUE(WasShown(QStringLiteral("口令太长或含有不能保存的字符！")));
    // The password was already removed above, so an empty text shows that the refused 51
    // characters were not stored, not even in part.
    EXPECT_TRUE(document->GetTable()->GetFilePassword().isEmpty());
}
