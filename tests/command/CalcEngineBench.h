#pragma once
// The interpreter over the calculation library, for tests that type statements as users type them: a
// recording interface host, the run context and the reports a test makes.
#include "command/CalcStatementEngine.h"
#include "command/ShlInterpreter.h"
#include "tests/calc/EvalTestFixture.h"
#include "tests/command/WiredProgram.h"
#include "tests/model/OpenedTable.h"
#include "tests/model/ServiceScope.h"

class CalcEngineBench : public ::testing::Test
{
protected:
    CalcEngineBench()
    {
        m_host = &m_services.UseUiHost(std::make_unique<RecordingHost>());
        ProgramWiring wiring = WireProgramInto(m_services);
        m_context = &wiring.context;
        m_interpreter = &wiring.interpreter;
        // The tables on their own: numbers read as stored, nothing recalculated behind the statements.
        m_services.UseTableServices();
    }
    ~CalcEngineBench() override
    {
        m_interpreter->Compiler().FreeAllTracked();
        m_context->FreeFileList();
        m_interpreter->SetCurrentTable(nullptr);
        m_tables.clear();
        m_services.RestoreAll(); // the interpreter goes before the run context it works over
    }

    // A report of `pages` pages with numeric columns A to E, made current; named after its number when no
    // name is given.
    CTable& NewReport(quint32 pages, const QString& name = QString())
    {
        const QString fileName = name.isEmpty() ? QStringLiteral("calc%1.rep").arg(m_tables.size()) : name;
        auto table = OpenedTable(m_dir.filePath(fileName));
        CTableFile& file = table->File();
        for (int row = 1; row <= file.GetRowCount(); ++row)
            for (int column = 1; column <= 5; ++column)
                EXPECT_EQ(file.SetCellType(row, column, 1), TableStatus::kOk);
        file.RecomputeLayout();
        EXPECT_EQ(file.SetPageCount(pages), 0);
        EXPECT_EQ(table->SetCurrentPage(1), 0);
        m_tables.push_back(std::move(table));
        m_interpreter->SetCurrentTable(m_tables.back().get());
        return *m_tables.back();
    }
    int Run(const QString& text, quint8 modeBit = CShlInterpreter::kModeBatch)
    {
        const quint8 kept = m_interpreter->TestInterpreterMode(0xFF);
        m_interpreter->SetInterpreterMode(0, modeBit);
        GlobalServices().GetCommandBuffer()->SetCommandText(text);
        const int result = m_interpreter->ExecuteCommandText();
        m_interpreter->SetInterpreterMode(m_interpreter->TestInterpreterMode(0xFF), kept);
        return result;
    }
    double NumberAt(int row, int column, quint32 page = 1)
    {
        CellValue value;
        EXPECT_EQ(m_tables.back()->GetCellValue(value, row, column, page), TableStatus::kOk);
        return value.number;
    }

    ServiceScope m_services;
    QTemporaryDir m_dir;
    RecordingHost* m_host = nullptr;
    CRunContext* m_context = nullptr;
    CShlInterpreter* m_interpreter = nullptr; // owned by the services
    std::vector<std::unique_ptr<CTable>> m_tables;
};
