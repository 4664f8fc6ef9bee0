#pragma once
// Reports for the consolidation and record command tests: a small format with a row variable area, an engine
// that opens reports by path like the run context, and a UI host that answers questions as a test tells it.
#include "tests/command/InterpreterTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QFileInfo>

#include <map>

// Opens existing reports (an open table is used as it is) and makes missing ones, as the run context does.
class OpeningStatementEngine : public FakeStatementEngine
{
public:
    CTable* OpenCommandFile(const QString& path) override
    {
        openedPaths << path;
        if (QFileInfo(path).suffix().compare(QLatin1String("rep"), Qt::CaseInsensitive) != 0)
            return nullptr;
        if (CTable* open = CTable::FindOpenTable(path))
            return open;
        std::unique_ptr<CTable> table = CTable::Open(path).table;
        if (!table)
            return nullptr;
        if (table->GetPageCount() == 0 || table->GetCurrentPage() == 0) {
            EXPECT_EQ(table->SetCurrentPage(1), 0);
        }
        owned.push_back(std::move(table));
        return owned.back().get();
    }
    void CloseCommandFile(CTable* table) override
    {
        ++closes;
        for (auto it = owned.begin(); it != owned.end(); ++it) {
            if (it->get() == table) {
                EXPECT_EQ((*it)->Flush(), 0);
                owned.erase(it);
                return;
            }
        }
    }

    std::vector<std::unique_ptr<CTable>> owned;
    int closes = 0;
};

class AnsweringUiHost : public CRecordingUiHost
{
public:
    Answer AskYesNo(const QString& text, Answer) override
    {
        m_messages.append(text);
        return answer;
    }
    Answer answer = Answer::No;
};

class ConsolidationTest : public InterpreterTest
{
protected:
    static constexpr int kRows = 8;    // format rows, the variable area counted once
    static constexpr int kColumns = 4; // columns 1 and 4 characters, columns 2 and 3 numbers
    static constexpr int kVarStart = 4;

    void SetUp() override
    {
        InterpreterTest::SetUp();
        auto engine = std::make_unique<OpeningStatementEngine>();
        m_pOpening = engine.get();
        m_pEngine = engine.get();
        m_pInterpreter = std::make_unique<CShlInterpreter>(std::move(engine), &m_shell);
        m_pAnswering = &m_services.UseUiHost(std::make_unique<AnsweringUiHost>());
        m_pHost = m_pAnswering;
    }
    void TearDown() override
    {
        m_pInterpreter->Compiler().FreeAllTracked();
        m_pInterpreter.reset(); // the engine and the reports it opened go first
        m_tables.clear();
        GlobalServices().GetCommandBuffer()->m_bSuppressRecalc = 0;
    }

    // A report of `pages` pages in data state, with a row variable area of `capacity` records at row 4 when
    // `capacity` is above 0; made current and shown in the shell's window.
    CTable* MakeReport(quint32 pages, int capacity)
    {
        auto table = OpenedTable(m_dir.filePath(QStringLiteral("source%1.rep").arg(++m_nReports)));
        EXPECT_EQ(table->EnterFormatState(), 0);
        EXPECT_EQ(table->File().SetRowCount(kRows), 0);
        EXPECT_EQ(table->File().SetColumnCount(kColumns), 0);
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                const bool text = column == 1 || column == kColumns;
                EXPECT_EQ(table->File().SetCellType(row, column, text ? CellValue::Text : CellValue::Number), 0);
            }
        }
        if (capacity > 0) {
            int kind = 1, start = kVarStart, count = capacity;
            EXPECT_EQ(table->AccessVarArea(1, kind, start, count), 0);
        }
        EXPECT_EQ(table->LeaveFormatState(0), 0);
        EXPECT_EQ(table->File().SetPageCount(pages), 0);
        EXPECT_EQ(table->SetCurrentPage(1), 0);
        CTable* made = table.get();
        m_tables.push_back(std::move(table));
        m_shell.table = made;
        m_pInterpreter->SetCurrentDocument(m_shell.document);
        m_pInterpreter->SetCurrentTable(made);
        return made;
    }

    static void Put(CTable* table, int row, int column, quint32 page, double number)
    {
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(number), row, column, page, false), 0);
    }
    static void PutText(CTable* table, int row, int column, quint32 page, const QString& text)
    {
        ASSERT_EQ(table->SetCellValue(CellValue::OfText(text), row, column, page, false), 0);
    }
    static CellValue At(CTable* table, int row, int column, quint32 page)
    {
        CellValue value;
        EXPECT_EQ(table->GetCellValue(value, row, column, page), 0);
        return value;
    }
    // Fills records of `page` from (text, number) pairs: the text in column 1, the number in column 2.
    static void PutRecords(CTable* table, quint32 page, const std::vector<std::pair<QString, double>>& records)
    {
        ASSERT_EQ(table->SetCurrentPage(page), 0);
        int used = int(records.size());
        ASSERT_EQ(table->AccessVarAreaUsed(1, used), 0);
        for (size_t i = 0; i < records.size(); ++i) {
            PutText(table, kVarStart + int(i), 1, page, records[i].first);
            Put(table, kVarStart + int(i), 2, page, records[i].second);
        }
    }
    // The records in use on `page` as (text, number) pairs.
    static std::vector<std::pair<QString, double>> Records(CTable* table, quint32 page)
    {
        std::vector<std::pair<QString, double>> records;
        for (int i = 0; i < table->GetVarAreaCount(page); ++i)
            records.emplace_back(At(table, kVarStart + i, 1, page).text, At(table, kVarStart + i, 2, page).number);
        return records;
    }
    int RunBatch(const QString& text) { return Run(text, CShlInterpreter::kModeBatch); }

    int m_nReports = 0;
    OpeningStatementEngine* m_pOpening = nullptr;
    AnsweringUiHost* m_pAnswering = nullptr;
};
