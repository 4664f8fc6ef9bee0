// A report's charts stay with their pages when the table's pages move, go or come: the page sort, exchange,
// deletion and insertion of the menus and the interpreter, on real tables; other programs' objects keep their pages.
#include "document/CommandIds.h"
#include "document/ForeignItem.h"
#include "document/GraphItem.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "tests/document/EditCommandFixture.h"
#include "tests/document/ItemBlockBytes.h"

#include <algorithm>
#include <map>

namespace {

const QString kRefusal = QStringLiteral("其后有不能识别的对象，不能删除或移动！");

class ItemPageBindingTest : public EditCommandTest
{
protected:
    // Five pages whose B1 holds the page's first number, 1 to 5, and A1 the reverse order.
    CZaqsDoc* OpenFivePages()
    {
        m_path = MakeReport(QStringLiteral("pages.rep"), 3, 3, 5, {}, {}, [](CTable& table, quint32 page) {
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(6 - page), 1, 1, page, false), TableStatus::kOk);
            EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(page), 1, 2, page, false), TableStatus::kOk);
        });
        CZaqsDoc* document = Open(m_path);
        EXPECT_NE(document, nullptr);
        return document;
    }
    // A chart on `page` (0: the format, shown on every page) whose data are that page's.
    CGraphItem* AddChart(CZaqsDoc& document, int page)
    {
        auto chart = std::make_unique<CGraphItem>();
        chart->page = page;
        chart->settings.SetPage(page);
        chart->settings.SetArea(0, 0, 2, 2);
        CGraphItem* added = chart.get();
        document.Items().push_back(std::move(chart));
        m_firstPage[added] = page == 0 ? 0 : OriginOf(document, page);
        return added;
    }
    // The page's first number (B1).
    static int OriginOf(CZaqsDoc& document, int page)
    {
        CellValue value;
        document.GetTable()->GetCellValue(value, 1, 2, quint32(page));
        return int(value.number);
    }
    // The first page of every page now, in page order.
    static std::vector<int> Origins(CZaqsDoc& document)
    {
        std::vector<int> origins;
        for (int page = 1; page <= int(document.GetTable()->GetPageCount()); ++page)
            origins.push_back(OriginOf(document, page));
        return origins;
    }
    // Every chart added lies on the page that now holds the contents it was placed on, and charts those data.
    void ExpectChartsOnTheirPages(CZaqsDoc& document, const std::string& step)
    {
        for (const auto& [chart, origin] : m_firstPage) {
            const int shownOn = origin == 0 ? 0 : OriginOf(document, chart->page);
            EXPECT_EQ(shownOn, origin) << step << ": chart first on page " << origin;
            EXPECT_EQ(chart->settings.Page(), chart->page) << step;
        }
    }
    static PageSortFields SortOnB1(bool descending)
    {
        PageSortFields fields;
        fields.keys = {PageSortFields::Key{descending ? 1 : 0, -1, 1, 2}, PageSortFields::Key{-1, -1, 0, 0},
                       PageSortFields::Key{-1, -1, 0, 0}};
        return fields;
    }
    int Batch(const QString& line) { return RunBatch(QStringLiteral("open \"%1\"\n%2\n").arg(m_path, line)); }

    QString m_path;
    std::map<CGraphItem*, int> m_firstPage;
};

} // namespace

TEST_F(ItemPageBindingTest, ChartsFollowTheirPagesThroughSortsAndExchanges)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    for (int page : {1, 2, 4, 0, 4})
        AddChart(*document, page);

    m_dialogs.Script("AskPageSort", SortOnB1(true));
    ASSERT_TRUE(Run(*document, CommandId::SortPages));
    ASSERT_EQ(Origins(*document), (std::vector<int>{5, 4, 3, 2, 1}));
    ExpectChartsOnTheirPages(*document, "menu sort");

    m_dialogs.Script("AskSwap", SwapFields{QStringLiteral("1,2"), QStringLiteral("4,3"), 0});
    ASSERT_TRUE(Run(*document, CommandId::SwapPages));
    ASSERT_EQ(Origins(*document), (std::vector<int>{2, 3, 4, 5, 1}));
    ExpectChartsOnTheirPages(*document, "menu exchange");

    Batch(QStringLiteral("exchange 1, 5"));
    ASSERT_EQ(Origins(*document), (std::vector<int>{1, 3, 4, 5, 2}));
    ExpectChartsOnTheirPages(*document, "exchange command");

    Batch(QStringLiteral("sort on a1"));
    ASSERT_EQ(Origins(*document), (std::vector<int>{5, 4, 3, 2, 1}));
    ExpectChartsOnTheirPages(*document, "sort command");
    EXPECT_FALSE(WasShown(kRefusal));
}

TEST_F(ItemPageBindingTest, PagesOfOtherProgramsObjectsDoNotMove)
{
    using ItemBlockBytes::ForeignObject;
    using ItemBlockBytes::Frame;
    const QByteArray onPage2 = ForeignObject(2, QPoint(20, 30), QSize(80, 40));
    struct Case
    {
        const char* name;
        QByteArray block;
        int objects;
        bool exchangeOf1And3Refused; // pages that hold none of the block's objects
    };
    const Case cases[] = {
        {"one object on page 2", onPage2, 1, false},
        {"objects on pages 2 and 0", onPage2 + ForeignObject(0, QPoint(), QSize(9, 9)), 2, false},
        {"an object whose page cannot be read", onPage2 + Frame(CComItem::OleObject, QByteArray(50, '\x01')), 2,
         true},
    };
    for (const Case& c : cases) {
        CZaqsDoc* document = OpenFivePages();
        ASSERT_NE(document, nullptr) << c.name;
        CGraphItem* before = AddChart(*document, 1);
        document->Items().push_back(std::make_unique<CForeignItem>(c.block, c.objects));
        const CComItem* block = document->Items().back().get();
        const int blockPage = block->page;
        AddChart(*document, 3);

        // Every road that would carry page 2 away is refused before anything moves.
        m_pHost->m_messages.clear();
        m_dialogs.Script("AskPageSort", SortOnB1(true));
        ASSERT_TRUE(Run(*document, CommandId::SortPages)) << c.name;
        m_dialogs.Script("AskSwap", SwapFields{QStringLiteral("2"), QStringLiteral("5"), 0});
        ASSERT_TRUE(Run(*document, CommandId::SwapPages)) << c.name;
        Batch(QStringLiteral("exchange 4, 2"));
        Batch(QStringLiteral("sort on a1"));
        EXPECT_EQ(m_pHost->m_messages.count(kRefusal), 4) << c.name;
        EXPECT_EQ(Origins(*document), (std::vector<int>{1, 2, 3, 4, 5})) << c.name;
        EXPECT_EQ(block->page, blockPage) << c.name;
        ExpectChartsOnTheirPages(*document, c.name);

        // Pages that hold none of them move, and our charts before the block with them.
        m_pHost->m_messages.clear();
        Batch(QStringLiteral("exchange 1, 3"));
        EXPECT_EQ(WasShown(kRefusal), c.exchangeOf1And3Refused) << c.name;
        EXPECT_EQ(Origins(*document)[0], c.exchangeOf1And3Refused ? 1 : 3) << c.name;
        EXPECT_EQ(before->page, c.exchangeOf1And3Refused ? 1 : 3) << c.name;
        ExpectChartsOnTheirPages(*document, c.name);
        EXPECT_EQ(block->page, blockPage) << c.name;

        // Nor does the block move on the sheet.
        const QRect placed = block->GetRect();
        EXPECT_FALSE(document->SetEmbeddedItemRect(1, placed.translated(30, 30))) << c.name;
        EXPECT_EQ(block->GetRect(), placed) << c.name;

        m_firstPage.clear();
        ASSERT_TRUE(m_pShell->CloseAllDocuments(IUiHost::Answer::No)) << c.name;
    }
}

namespace {

class ItemPageDeletionTest : public ItemPageBindingTest
{
protected:
    // The menu's page deletion of the pages listed.
    void DeleteFromMenu(CZaqsDoc& document, const QString& pages)
    {
        m_dialogs.Script("AskDelete", DeleteFields{pages, QString(), 3, {}});
        ASSERT_TRUE(Run(document, CommandId::DeletePages));
    }
    // The menu's page insertion of `count` pages before `page`.
    void InsertFromMenu(CZaqsDoc& document, int page, int count)
    {
        document.SetCurrentPage(page);
        m_dialogs.Script("AskCount", CountFields{count, CountFields::InsertPages});
        ASSERT_TRUE(Run(document, CommandId::InsertPages));
    }
    // The charts added whose first page is `origin` are expected gone with it.
    void ExpectGone(int origin)
    {
        std::erase_if(m_firstPage, [origin](const auto& at) { return at.second == origin; });
    }
    // The report holds exactly the charts expected, each on the page holding its contents.
    void ExpectCharts(CZaqsDoc& document, const std::string& step)
    {
        std::vector<const CComItem*> held;
        for (const auto& item : document.Items())
            if (!dynamic_cast<const CForeignItem*>(item.get()))
                held.push_back(item.get());
        std::vector<const CComItem*> expected;
        for (const auto& [chart, origin] : m_firstPage)
            expected.push_back(chart);
        std::sort(held.begin(), held.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(held, expected) << step;
        ExpectChartsOnTheirPages(document, step);
    }
};

} // namespace

TEST_F(ItemPageDeletionTest, ChartsFollowTheirPagesThroughDeletionsAndInsertions)
{
    CZaqsDoc* document = OpenFivePages();
    ASSERT_NE(document, nullptr);
    for (int page : {1, 2, 4, 0, 4, 5})
        AddChart(*document, page);

    DeleteFromMenu(*document, QStringLiteral("2"));
    ASSERT_EQ(Origins(*document), (std::vector<int>{1, 3, 4, 5}));
    ExpectGone(2);
    ExpectCharts(*document, "menu deletion");

    InsertFromMenu(*document, 2, 2);
    ASSERT_EQ(Origins(*document), (std::vector<int>{1, 0, 0, 3, 4, 5}));
    ExpectCharts(*document, "menu insertion");

    Batch(QStringLiteral("delete for B1 = 4"));
    ASSERT_EQ(Origins(*document), (std::vector<int>{1, 0, 0, 3, 5}));
    ExpectGone(4);
    ExpectCharts(*document, "delete command");

    Batch(QStringLiteral("insert @1, 1"));
    ASSERT_EQ(Origins(*document), (std::vector<int>{0, 1, 0, 0, 3, 5}));
    ExpectCharts(*document, "insert command");

    Batch(QStringLiteral("delete for B1 > 0"));
    ASSERT_EQ(Origins(*document), (std::vector<int>{0, 0, 0}));
    ExpectGone(1);
    ExpectGone(5);
    ExpectCharts(*document, "delete command over several pages");
    EXPECT_FALSE(WasShown(kRefusal));
}

TEST_F(ItemPageDeletionTest, PagesOfOtherProgramsObjectsAndItemsBeforeThemStay)
{
    using ItemBlockBytes::ForeignObject;
    struct Case
    {
        const char* name;
        bool fromMenu;
        QString pages; // the menu's list, else the interpreter's statement
        bool refused;
        std::vector<int> origins; // after it
    };
    // Our chart on page 1 comes before the block, whose object is on page 3; a chart of page 5 follows it.
    const Case cases[] = {
        {"the page of a chart before the block", true, QStringLiteral("1"), true, {1, 2, 3, 4, 5}},
        {"the object's page", true, QStringLiteral("3"), true, {1, 2, 3, 4, 5}},
        {"a page before the object's", false, QStringLiteral("delete for B1 = 2"), true, {1, 2, 3, 4, 5}},
        {"an insertion before the object's page", false, QStringLiteral("insert @3, 1"), true, {1, 2, 3, 4, 5}},
        {"an insertion before the object's page from the menu", true, QString(), true, {1, 2, 3, 4, 5}},
        {"the page of a chart after the block", true, QStringLiteral("5"), false, {1, 2, 3, 4}},
        {"a page after the object's", false, QStringLiteral("delete for B1 = 4"), false, {1, 2, 3, 5}},
        {"an insertion after the object's page", false, QStringLiteral("insert @4, 1"), false, {1, 2, 3, 0, 4, 5}},
    };
    for (const Case& c : cases) {
        CZaqsDoc* document = OpenFivePages();
        ASSERT_NE(document, nullptr) << c.name;
        AddChart(*document, 1);
        const QByteArray onPage3 = ForeignObject(3, QPoint(20, 30), QSize(80, 40));
        document->Items().push_back(std::make_unique<CForeignItem>(onPage3, 1));
        const CComItem* block = document->Items().back().get();
        AddChart(*document, 5);

        m_pHost->m_messages.clear();
        if (!c.fromMenu)
            Batch(c.pages);
        else if (c.pages.isEmpty())
            InsertFromMenu(*document, 2, 1);
        else
            DeleteFromMenu(*document, c.pages);
        EXPECT_EQ(m_pHost->m_messages.count(kRefusal), c.refused ? 1 : 0) << c.name;
        if (c.refused && c.fromMenu && !c.pages.isEmpty()) {
            EXPECT_TRUE(WasShown(LoadResString(62703))) << c.name; // the deletion's own failure follows
        }
        EXPECT_EQ(Origins(*document), c.origins) << c.name;
        EXPECT_EQ(block->page, 3) << c.name;
        if (c.pages == QStringLiteral("5"))
            ExpectGone(5);
        ExpectCharts(*document, c.name);

        m_firstPage.clear();
        ASSERT_TRUE(m_pShell->CloseAllDocuments(IUiHost::Answer::No)) << c.name;
    }
}
