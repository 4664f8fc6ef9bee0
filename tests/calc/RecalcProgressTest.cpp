// The progress of a whole-report recalculation taken many steps at once (StepToShown, as a page computed on a
// thread is kept) must show the texts, at the same formulas, that Step for every formula shows.
#include "EvalTestFixture.h"

#include "calc/RecalcProgress.h"
#include "model/GlobalServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A text as shown: before which formula of which page.
struct ShownText
{
    int page;
    int index;
    QString text;
    bool operator==(const ShownText&) const = default;
};

void PrintTo(const ShownText& shown, std::ostream* out)
{
    *out << "page " << shown.page << " formula " << shown.index << ": " << shown.text.toStdString();
}

class RecalcProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto host = std::make_unique<RecordingHost>();
        m_pHost = host.get();
        GlobalServices().SetUiHost(std::move(host));
    }
    void TearDown() override { GlobalServices().SetUiHost(nullptr); }

    // The texts of every page stepped formula by formula.
    std::vector<ShownText> StepEveryFormula(int formulas, int pages)
    {
        CRecalcProgress progress = CRecalcProgress::ForTable(formulas, pages);
        std::vector<ShownText> shown;
        for (int page = 1; page <= pages; ++page)
            for (int index = 0; index < formulas; ++index)
                if (progress.Step(page, index))
                    shown.push_back({page, index, m_pHost->status.last()});
        shown.push_back({0, 0, progress.Text(pages)});
        return shown;
    }

    // The texts of every page stepped as a page computed on a thread is kept: the first formula by Step,
    // formulas up to `split` at once, the others one by one again.
    std::vector<ShownText> StepAtOnce(int formulas, int pages, int split)
    {
        CRecalcProgress progress = CRecalcProgress::ForTable(formulas, pages);
        std::vector<ShownText> shown;
        for (int page = 1; page <= pages; ++page) {
            if (progress.Step(page, 0))
                shown.push_back({page, 0, m_pHost->status.last()});
            for (int index = 1; index < split; ++index) {
                index = progress.StepToShown(page, index, split);
                if (index < split)
                    shown.push_back({page, index, m_pHost->status.last()});
            }
            for (int index = std::max(split, 1); index < formulas; ++index)
                if (progress.Step(page, index))
                    shown.push_back({page, index, m_pHost->status.last()});
        }
        shown.push_back({0, 0, progress.Text(pages)});
        return shown;
    }

    RecordingHost* m_pHost = nullptr;
};

} // namespace

TEST_F(RecalcProgressTest, StepsAtOnceShowWhatEveryStepShows)
{
    struct Case
    {
        int formulas;
        int pages;
        int split; // formulas a page taken at once
    };
    const Case cases[] = {
        {11, 12, 11},   // a percent a formula: every step shows
        {11, 12, 5},    // the rest of each page one by one
        {7, 15, 7},     // 105 formulas: the percentage moves on every step, past 99
        {3, 30, 3},     // at most 100 formulas: several percent a step
        {1503, 20, 1503}, // the benchmark's page: the dots grow, a percent every 300 formulas
        {1503, 20, 700},
        {1000, 3, 1000},  // a percent every 30 formulas, the hint many rounds between
        {333, 7, 200},
        {1, 400, 1},     // a single formula a page
        {2, 1000, 2},    // a percent every 20 pages
        {48, 30, 2},     // the dots one short of full when page 2's formulas are taken at once
    };
    for (const Case& c : cases) {
        const std::vector<ShownText> expected = StepEveryFormula(c.formulas, c.pages);
        EXPECT_EQ(StepAtOnce(c.formulas, c.pages, c.split), expected)
            << c.formulas << " formulas, " << c.pages << " pages, " << c.split << " at once";
    }
}

// The hint's dots of a whole-report run: they grow by one a formula up to 50, while the hint walks through them to
// the end and back, one place a formula. 1001 formulas on one page: a percent every 10 formulas from the ninth.
TEST_F(RecalcProgressTest, TheHintWalksThroughTheDots)
{
    const QString hint = QString::fromUtf8("[按Esc键终止计算]");
    struct Expected
    {
        int index;
        int dotsBefore;
        int dotsAfter;
    };
    const Expected expected[] = {{0, 0, 0},   {9, 9, 0},   {19, 19, 0},  {49, 49, 0},  {59, 41, 9},
                                 {69, 31, 19}, {99, 1, 49}, {109, 9, 41}, {149, 49, 1}, {159, 41, 9}};
    CRecalcProgress progress = CRecalcProgress::ForTable(1001, 1);
    std::vector<ShownText> shown;
    for (int index = 0; index < 160; ++index)
        if (progress.Step(1, index))
            shown.push_back({1, index, m_pHost->status.last()});
    ASSERT_EQ(shown.size(), 17u);
    for (const Expected& one : expected) {
        const auto text = std::find_if(shown.begin(), shown.end(), [&](const ShownText& s) { return s.index == one.index; });
        ASSERT_NE(text, shown.end()) << one.index;
        const qsizetype at = text->text.indexOf(hint);
        ASSERT_GE(at, 0) << text->text.toStdString();
        const QString before = text->text.left(at);
        const QString after = text->text.mid(at + hint.size());
        EXPECT_EQ(before.size() - QString(before).remove(u'.').size(), one.dotsBefore) << text->text.toStdString();
        EXPECT_TRUE(before.endsWith(QString(one.dotsBefore, u'.'))) << text->text.toStdString();
        EXPECT_EQ(after, QString(one.dotsAfter, u'.')) << text->text.toStdString();
    }
    EXPECT_EQ(shown[1].text.section(u'成', 1).section(u'%', 0, 0), QStringLiteral("1"));
}

// Every step's percentage, and whether it showed a text, as the rule gives them: over 100 steps a percent at every
// step whose place in the run (the formula's place on its page, for a whole report pages before it counted) is a
// multiple of the steps a percent counts; else 100 / steps at every step; a text whenever the shown percentage (at
// most 99) changes. Most steps are taken without a text, among them steps that skip places.
TEST_F(RecalcProgressTest, EveryStepShowsAsThePercentsFall)
{
    struct Case
    {
        bool wholeTable;
        int formulas;
        int pages;
        int stride; // the places from one step to the next on a page
    };
    const Case cases[] = {
        {false, 28000, 1, 1}, {false, 9999, 1, 1}, {false, 101, 1, 1}, {false, 100, 1, 1}, {false, 7, 1, 1},
        {false, 28000, 1, 7}, {false, 1000, 1, 13},
        {true, 1503, 20, 1}, {true, 11, 12, 1}, {true, 3, 30, 1}, {true, 2, 1000, 1}, {true, 1000, 3, 29},
    };
    for (const Case& c : cases) {
        CRecalcProgress progress =
            c.wholeTable ? CRecalcProgress::ForTable(c.formulas, c.pages) : CRecalcProgress::ForPage(1, c.formulas);
        const qint64 total = qint64(c.formulas) * c.pages;
        const qint64 stepsAPercent = std::max<qint64>(total / 100, 1);
        int percent = 0;
        int shownPercent = -1;
        for (int page = 1; page <= c.pages; ++page)
            for (int index = 0; index < c.formulas; index += c.stride) {
                const qint64 place = c.wholeTable ? qint64(c.formulas) * page + index : index;
                percent += total <= 100 ? int(100 / total) : place % stepsAPercent == 0 ? 1 : 0;
                const bool shows = std::min(percent, 99) != shownPercent;
                shownPercent = std::min(percent, 99);
                const qsizetype textsBefore = m_pHost->status.size();
                ASSERT_EQ(progress.Step(page, index), shows)
                    << c.formulas << " formulas, " << c.pages << " pages, page " << page << " formula " << index;
                ASSERT_EQ(progress.ShownPercent(), shownPercent) << c.formulas << " formulas, formula " << index;
                ASSERT_EQ(m_pHost->status.size(), textsBefore + (shows ? 1 : 0)) << c.formulas << " formulas";
            }
    }
}
