#pragma once
// The core wired by the program's wiring root as the headless program wires it, reports made on real tables with
// stored formulas, batch texts run as `ZaqW -file.shl` runs its file, and the saved files read back.
#include "app/wiring/ProgramWiring.h"
#include "calc/Recalc.h"
#include "calc/RunContext.h"
#include "command/BatchFileCommandSet.h"
#include "command/BatchFileRunner.h"
#include "command/CalcStatementEngine.h"
#include "command/ShlInterpreter.h"
#include "command/SortCommand.h"
#include "model/A1Reference.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/ServicesTestSupport.h"
#include "tests/command/WiredProgram.h"
#include "tests/model/OpenedTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

class ProgramRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pHost = &m_services.UseUiHost(std::make_unique<CRecordingUiHost>());
        ProgramSeams seams;
        seams.openInWindow = [](const QString&) { return true; };
        WireProgram(std::move(seams));
        m_pInterpreter->SetInterpreterMode(0, CShlInterpreter::kModeBatch);
    }
    void TearDown() override { m_services.RestoreAll(); }

    // The program's services from the wiring root with the test's seams, taken back at the test's end.
    void WireProgram(ProgramSeams seams)
    {
        ProgramWiring wiring = WireProgramInto(m_services, std::move(seams));
        m_pContext = &wiring.context;
        m_pInterpreter = &wiring.interpreter;
        m_commands = std::move(wiring.commands);
        m_services.AtEnd([this] { m_commands = {}; });
    }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // A1 names ("B1", "B1:B3") as the table's 1-based expanded range.
    static CellRange Area(const QString& name)
    {
        CellArea area;
        EXPECT_TRUE(ParseAreaName(name, area)) << name.toStdString();
        CellRange range;
        range.first.row = qint16(area.firstRow + 1);
        range.first.col = qint16(area.firstCol + 1);
        range.last.row = qint16(area.lastRow + 1);
        range.last.col = qint16(area.lastCol + 1);
        return range;
    }

    struct StoredFormula
    {
        const char* area;
        const char* text;
    };
    using TableStep = std::function<void(CTable&)>;

    // A report of `rows` x `columns` cells and `pages` pages: `format` runs in format state after the formulas
    // are stored, `data` on each page in data state (the page is current). Written as an outside writer writes
    // it: the formulas are checked and stored, nothing is recalculated.
    QString MakeReport(const QString& name, int rows, int columns, quint32 pages,
                       std::initializer_list<StoredFormula> formulas, const TableStep& format,
                       const std::function<void(CTable&, quint32 page)>& data)
    {
        ServiceScope writer;
        writer.ChangeTableServices([](TableServices& services) {
            services.recalcDependents = nullptr;
            services.recalcPage = nullptr;
            services.recalcTable = nullptr;
        });
        return WriteReport(name, rows, columns, pages, formulas, format, data);
    }

    QString WriteReport(const QString& name, int rows, int columns, quint32 pages,
                        std::initializer_list<StoredFormula> formulas, const TableStep& format,
                        const std::function<void(CTable&, quint32 page)>& data)
    {
        const QString path = PathOf(name);
        const std::unique_ptr<CTable> table = OpenedTable(path);
        EXPECT_EQ(table->EnterFormatState(), 0);
        quint16 r = quint16(rows), c = quint16(columns);
        EXPECT_EQ(table->AccessTableSize(1, r, c), 0);
        if (format)
            format(*table);
        for (const StoredFormula& formula : formulas)
            EXPECT_EQ(table->SetAreaFormula(Area(QString::fromLatin1(formula.area)), QString::fromUtf8(formula.text)), 0)
                << formula.area << " = " << formula.text;
        EXPECT_EQ(table->LeaveFormatState(0), 0);
        EXPECT_EQ(table->File().SetPageCount(pages), 0);
        for (quint32 page = 1; page <= pages; ++page) {
            EXPECT_EQ(table->SetCurrentPage(page), 0);
            if (data)
                data(*table, page);
        }
        EXPECT_EQ(table->Flush(), 0);
        return path;
    }

    // Runs `text` as the program runs its batch file: 0 when it ran to its end, and StoppedOnError().
    int RunBatch(const QString& text)
    {
        const QString path = PathOf(QStringLiteral("job.shl"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        return m_commands.runner->RunFile(path, {});
    }
    bool StoppedOnError() const { return m_commands.runner->StoppedOnError(); }

    // While it lives, tables read numbers as stored, without the program's rounding to the cells' decimals.
    class StoredNumbers
    {
    public:
        StoredNumbers()
        {
            m_reader.ChangeTableServices([](TableServices& services) { services.roundToDecimals = nullptr; });
        }

    private:
        ServiceScope m_reader;
    };

    // A cell of the saved file (1-based, expanded) as stored, read on a table of its own.
    static CellValue SavedCell(const QString& path, const QString& cell, quint32 page)
    {
        const StoredNumbers stored;
        const std::unique_ptr<CTable> table = OpenedTable(path);
        const CellRange at = Area(cell);
        CellValue value;
        EXPECT_EQ(table->GetCellValue(value, at.first.row, at.first.col, page), TableStatus::kOk);
        return value;
    }
    // The text of a cell on page 1 of the saved file, a long text resolved.
    static QString SavedText(const QString& path, const char* cell)
    {
        const std::unique_ptr<CTable> table = OpenedTable(path);
        const CellRange at = Area(QString::fromLatin1(cell));
        CellValue value;
        EXPECT_EQ(table->GetCellValue(value, at.first.row, at.first.col, 1), TableStatus::kOk);
        return table->StripVersionMarker(value.text);
    }
    static double SavedNumber(const QString& path, const QString& cell, quint32 page)
    {
        const CellValue value = SavedCell(path, cell, page);
        EXPECT_EQ(value.type, CellValue::Number) << cell.toStdString() << " on page " << page;
        return value.number;
    }
    QString Shown() const { return (m_pHost->m_statusTexts + m_pHost->m_messages).join(u'\n'); }
    bool WasShown(const QString& text) const { return Shown().contains(text); }

    ServiceScope m_services;
    QTemporaryDir m_dir;
    CRecordingUiHost* m_pHost = nullptr;
    CRunContext* m_pContext = nullptr;
    CShlInterpreter* m_pInterpreter = nullptr;
    BatchCommandSet m_commands;
};
