/*
 * Extends the interpreter fixture with batch runs. Set-up wires the run context before it installs
 * the batch commands, and their runner stays reachable in m_commands. A test writes a file, runs
 * it as a do statement and then reads the variables from the test engine and the messages from the
 * host.
 */
#pragma once
// A headless interpreter (no shell) with the batch-file commands installed and the program's run context, and
// helpers that write batch files and run them as `do` does.
#include "app/wiring/ProgramWiring.h"
#include "calc/RunContext.h"
#include "command/BatchFileCommandSet.h"
#include "command/BatchFileRunner.h"
#include "tests/command/InterpreterTestSupport.h"

#include <QFile>

class BatchTest : public InterpreterTest
{
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        WireRunContext();
        m_pInterpreter->SetShellHost(nullptr);
        m_commands = InstallBatchCommandSet(*m_pInterpreter);
    }
    void TearDown() override
    {
        // The file list, the current table and SwitchOff are reset before the base class tears
        // down, while the interpreter can still be used.
        if (CRunContext* context = RunContext())
            context->FreeFileList();
        m_pInterpreter->SetCurrentTable(nullptr);
        m_pInterpreter->SwitchOff = 0;
        InterpreterTest::TearDown();
    }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is complete when the caller gets the path, because the QFile destructor closes
        // it.
        return path;
    }
    QString WriteBatch(const QString& name, const QString& text) { return WriteFile(name, text.toUtf8()); }
    // Runs `do "path"` in batch mode.
    int RunBatch(const QString& path, const QString& arguments = QString())
    {
        QString line = QStringLiteral("do \"%1\"").arg(path);
        if (!arguments.isEmpty())
            line += u' ' + arguments;
        return Run(line, CShlInterpreter::kModeBatch);
    }
    // Reading an unknown name with [] creates it, so HasVariable has to be asked before Number.
    double Number(const QString& name) { return m_pEngine->environment.variables[name.toLower()].number; }
    bool HasVariable(const QString& name) const { return m_pEngine->environment.variables.count(name.toLower()) > 0; }
    QStringList Messages() const { return m_pHost->m_messages; }

    BatchCommandSet m_commands;
};
