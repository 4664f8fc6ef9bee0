// The table format as a value: a copy shares nothing with the file it came from, equality sees every
// part of the format, and a format given back to its file restores what the file writes.
#include "tests/model/TableFileFixture.h"

#include <functional>

namespace {

namespace VarArea = ReportLayout::VarArea;

class TableFormatTest : public TableFileFixture
{
protected:
    // A closed report whose format has a part of every kind, and two pages.
    QString MakeReport(const QString& name)
    {
        const QString path = PathOf(name);
        EXPECT_EQ(OpenTable(path), TableStatus::kOk);
        EXPECT_EQ(m_File->SetCellType(2, 3, 2), TableStatus::kOk);
        m_File->SetTextWidth(3, 10);
        EXPECT_EQ(m_File->SetCellType(1, 1, 3), TableStatus::kOk);
        m_File->SetTableStyleText(1, 1, QStringLiteral("项目"));
        m_File->AddCellFormula(CellRange{{0, 4, 2}, {0, 4, 2}}, CellRange{{0, 4, 2}, {0, 4, 2}},
                               QStringLiteral("B1+B2"), 0);
        m_File->SetDiagonalLine(CellRange{{0, 2, 2}, {0, 3, 3}}, 1, 0);
        m_File->SetVarArea(VarArea::kRows, 6, 3);
        m_File->SetKeywordCell(0, 1, 7);
        m_File->SetTextBlock(1, QStringLiteral("C3=C4"));
        m_File->Charts().push_back(QByteArray(ReportLayout::Format::kChartRecordSize, '\x11'));
        m_File->RecomputeLayout();
        EXPECT_EQ(m_File->SetPageCount(2), TableStatus::kOk);
        StoreAndClose();
        return path;
    }

    static std::array<QByteArray, 3> Streams(const QString& path)
    {
        return {StreamBytes(path, QStringLiteral("ZAQ~REP")), StreamBytes(path, QStringLiteral("ZAQ~VEP")),
                StreamBytes(path, QStringLiteral("PAGEEX"))};
    }
};

struct FormatEdit
{
    const char* what;
    std::function<void(CTableFile&)> edit;
};

// One edit of each part of the format, through the file's own operations.
const std::vector<FormatEdit>& FormatEdits()
{
    static const std::vector<FormatEdit> edits = {
        {"cell attribute", [](CTableFile& f) { f.SetDecimals(2, 2, 4); }},
        {"cell type", [](CTableFile& f) { EXPECT_EQ(f.SetCellType(5, 5, 2), 0); }},
        {"combined cell", [](CTableFile& f) { f.SetCombineCode(3, 4, 1); }},
        {"table-style text", [](CTableFile& f) { f.SetTableStyleText(1, 1, QStringLiteral("合计")); }},
        {"text width", [](CTableFile& f) { f.SetTextWidth(3, 12); }},
        {"row height", [](CTableFile& f) { f.SetRowHeight(3, 40); }},
        {"column edge line", [](CTableFile& f) { f.SetColumnEdgeLine(2, 2); }},
        {"inserted rows", [](CTableFile& f) { EXPECT_EQ(f.InsertRows(2, 3), TableStatus::kOk); }},
        {"deleted column", [](CTableFile& f) { EXPECT_EQ(f.DeleteColumns(6, 1), TableStatus::kOk); }},
        {"swapped columns", [](CTableFile& f) { EXPECT_EQ(f.SwapColumns(1, 3), TableStatus::kOk); }},
        {"keyword cell", [](CTableFile& f) { f.SetKeywordCell(2, 1, 5); }},
        {"keyword offset", [](CTableFile& f) { f.SetKeywordOffset(0, 4); }},
        {"custom keyword name", [](CTableFile& f) { f.SetCustomKeywordName(QStringLiteral("部门")); }},
        {"custom keyword type", [](CTableFile& f) { f.SetCustomKeywordNumeric(false); }},
        {"variable area", [](CTableFile& f) { f.SetVarArea(VarArea::kColumns, 2, 4); }},
        {"diagonal line", [](CTableFile& f) { f.SetDiagonalLine(CellRange{{0, 5, 5}, {0, 6, 6}}, 2, 1); }},
        {"cell formula",
         [](CTableFile& f) { f.AddCellFormula({{0, 8, 3}, {0, 9, 3}}, {{0, 8, 3}, {0, 9, 3}}, QStringLiteral("C1"), 1); }},
        {"formula flag", [](CTableFile& f) { f.SetFormulaFlag(4, 2, 3); }},
        {"text block", [](CTableFile& f) { f.SetTextBlock(3, QStringLiteral("D1>0")); }},
        {"page setup", [](CTableFile& f) { f.SetPageSetup({1, 2, 3, 4, 5, 6, 7, 10, 20, 10, 20, 0x3F800000}); }},
        {"view state", [](CTableFile& f) { f.SetViewState({1, 2, 3, 4}); }},
        {"password slot",
         [](CTableFile& f) {
             const QByteArray password(110, '\x5a');
             f.SetPasswordSlot(0, &password);
         }},
        {"chart", [](CTableFile& f) { f.Charts().front()[0] = '\x22'; }},
    };
    return edits;
}

TEST_F(TableFormatTest, EditingACopyLeavesTheOriginalAlone)
{
    ASSERT_EQ(OpenTable(MakeReport(QStringLiteral("copy.rep"))), TableStatus::kOk);
    const CTableFormat original = m_File->TableFormat();
    for (const FormatEdit& e : FormatEdits()) {
        CTableFile copy(m_Settings);
        copy.SetTableFormat(original);
        ASSERT_EQ(copy.TableFormat(), original) << e.what;
        e.edit(copy);
        EXPECT_NE(copy.TableFormat(), original) << e.what;
        EXPECT_EQ(m_File->TableFormat(), original) << e.what;
    }
}

TEST_F(TableFormatTest, GivingBackASavedFormatRestoresTheFileByteForByte)
{
    for (const FormatEdit& e : FormatEdits()) {
        const QString path = MakeReport(QString::fromLatin1(e.what) + QStringLiteral(".rep"));
        ASSERT_EQ(OpenTable(path), TableStatus::kOk);
        StoreAndClose(); // what reading and writing the file alone gives
        const auto written = Streams(path);

        ASSERT_EQ(OpenTable(path), TableStatus::kOk);
        const CTableFormat saved = m_File->TableFormat();
        e.edit(*m_File);
        EXPECT_NE(m_File->TableFormat(), saved) << e.what;
        m_File->SetTableFormat(saved);
        EXPECT_EQ(m_File->TableFormat(), saved) << e.what;
        StoreAndClose();
        EXPECT_EQ(Streams(path), written) << e.what;
    }
}

TEST_F(TableFormatTest, PagesAreNoPartOfTheFormat)
{
    ASSERT_EQ(OpenTable(MakeReport(QStringLiteral("pages.rep"))), TableStatus::kOk);
    const CTableFormat saved = m_File->TableFormat();
    const quint32 dataStart = m_File->GetPageDataStart();
    ASSERT_EQ(m_File->SetPageCount(5), TableStatus::kOk);
    EXPECT_EQ(m_File->TableFormat(), saved);

    m_File->SetTextWidth(3, 20);
    m_File->SetTableFormat(saved);
    EXPECT_EQ(m_File->GetPageCount(), 5u);
    EXPECT_EQ(m_File->GetPageDataStart(), dataStart);
    StoreAndClose();
}

TEST_F(TableFormatTest, GivingBackASmallerFormatLeavesMovedPagesWhereTheyAre)
{
    const QString path = MakeReport(QStringLiteral("moved.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    for (quint32 page = 1; page <= 2; ++page) {
        const QByteArray mark(8, char('0' + page));
        ASSERT_TRUE(m_File->RepStream()->WriteAt(m_File->GetPageOffset(page) + 116, mark.constData(), 8));
    }
    const CTableFormat saved = m_File->TableFormat();
    const quint32 oldStart = m_File->GetPageDataStart();

    // Long formulas grow the format past the room before the pages, so the pages move on.
    for (quint32 key = 1; key <= 3; ++key)
        m_File->Formulas().Set(key * 16, CellFormulaRecord{CellRange{{0, 1, 1}, {0, 1, 1}}, 1, QString(6000, QChar(u'1'))});
    m_File->MarkFormulaBlockChanged();
    m_File->RecomputeLayout();
    const quint32 movedStart = m_File->GetPageDataStart();
    ASSERT_GT(movedStart, oldStart);

    m_File->SetTableFormat(saved);
    EXPECT_EQ(m_File->GetPageDataStart(), movedStart);
    StoreAndClose();

    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    EXPECT_EQ(m_File->GetPageDataStart(), movedStart);
    EXPECT_EQ(m_File->GetPageCount(), 2u);
    EXPECT_EQ(m_File->TableFormat(), saved);
    for (quint32 page = 1; page <= 2; ++page) {
        QByteArray mark(8, '\0');
        m_File->RepStream()->ReadAt(m_File->GetPageOffset(page) + 116, mark.data(), 8);
        EXPECT_EQ(mark, QByteArray(8, char('0' + page))) << page;
    }
}

TEST_F(TableFormatTest, GivenBackFormatPlacesCellsByItsOwnSizes)
{
    ASSERT_EQ(OpenTable(MakeReport(QStringLiteral("offsets.rep"))), TableStatus::kOk);
    const CTableFormat saved = m_File->TableFormat();
    struct Offsets
    {
        qint32 inRow;
        qint32 inColumn;
        bool operator==(const Offsets&) const = default;
    };
    auto offsetsOf = [](const CTableFile& file) {
        std::vector<Offsets> offsets;
        for (int row = 1; row <= file.GetRowCount(); ++row)
            for (int col = 1; col <= file.GetColumnCount(); ++col)
                offsets.push_back({file.CellOffsetInRow(row, col), file.CellOffsetInColumn(row, col)});
        return offsets;
    };
    const std::vector<Offsets> before = offsetsOf(*m_File);

    // Cell sizes that differ from the saved format's, their offsets summed and kept, and then the
    // saved format back: every offset is that of the saved format again.
    EXPECT_EQ(m_File->SetCellType(2, 1, 2), TableStatus::kOk);
    m_File->SetTextWidth(3, 30);
    EXPECT_EQ(m_File->InsertColumns(1, 2), TableStatus::kOk);
    EXPECT_NE(offsetsOf(*m_File), before);
    m_File->SetTableFormat(saved);
    EXPECT_EQ(offsetsOf(*m_File), before);

    CTableFile fresh(m_Settings);
    fresh.SetTableFormat(saved);
    EXPECT_EQ(offsetsOf(fresh), before);
}

} // namespace
