// The cell-attributes command of a new report document: enabled in format state only, run through the
// command route with the program's dialogs.
#include "document/CellAttrCommand.h"
#include "document/CommandIds.h"
#include "document/CommandRoute.h"
#include "document/ZaqsDoc.h"
#include "model/AreaPropertyOp.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "tests/fakes/FakeDialogs.h"
#include "tests/model/ServiceScope.h"

#include <gtest/gtest.h>

namespace {

class CellAttrDocCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { m_pDialogs = &m_services.UseAppDialogs(std::make_unique<CFakeAppDialogs>()); }

    bool Enabled(const CZaqsDoc& doc) const
    {
        CCmdUI ui(CommandId::CellAttributes, false);
        CCommandRoute({&doc}).Update(ui);
        return ui.IsEnabled();
    }

    ServiceScope m_services;
    CFakeAppDialogs* m_pDialogs = nullptr;
};

TEST_F(CellAttrDocCommandTest, TheSheetRunsOnTheSelectionInFormatState)
{
    CZaqsDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_NE(doc.GetTable(), nullptr);
    EXPECT_TRUE(Enabled(doc));

    doc.SetSelection(DocSelection{{1, 1}, {1, 1}, {2, 2}});
    CellAttrFields confirmed;
    confirmed.align.visited = true;
    confirmed.align.horizontal = 3;
    confirmed.align.vertical = -1;
    confirmed.align.wrap = -1;
    m_pDialogs->Script("AskCellAttributes", confirmed);
    EXPECT_TRUE(CCommandRoute({&doc}).Execute(CommandId::CellAttributes));
    EXPECT_EQ(m_pDialogs->CallNames(), QStringList{QStringLiteral("AskCellAttributes")});
    auto horizontal = [&doc](int row, int col) {
        int value = -2;
        const CellRange cell{{0, qint16(row), qint16(col)}, {0, qint16(row), qint16(col)}};
        AreaPropertyOp(*doc.GetTable(), 0, AreaProperty::kHAlign, value, cell);
        return value;
    };
    // The 0-based selection B2:C3 is the table's 1-based (2, 2) to (3, 3).
    EXPECT_EQ(horizontal(2, 2), 3);
    EXPECT_EQ(horizontal(3, 3), 3);
    EXPECT_EQ(horizontal(1, 1), 0);
    EXPECT_EQ(horizontal(4, 4), 0);
    EXPECT_TRUE(doc.IsModified());

    // Cancel changes nothing.
    doc.SetModifiedFlag(false);
    EXPECT_TRUE(CCommandRoute({&doc}).Execute(CommandId::CellAttributes));
    EXPECT_FALSE(doc.IsModified());

    // Data state: the cell attributes are the format's.
    ASSERT_NE(doc.SwitchToDataState(false), 0);
    EXPECT_FALSE(Enabled(doc));
}

} // namespace
