#pragma once
// Runs the built ZaqW on batch files that a test writes into a folder of its own, with standard input that is
// no terminal (so every question takes the answer of an unattended run): the exit code, what the program said on
// standard error, and the files it left behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

struct ProgramRun
{
    int exitCode = -1;
    QString errors; // standard error, read as UTF-8
};

class ZaqWRunFixture : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    void WriteBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void WriteBatch(const QString& name, const QString& text) { WriteBytes(name, text.toUtf8()); }

    QByteArray FileBytes(const QString& name) const
    {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs ZaqW in the test's folder with `arguments` and no standard input; `childSetup`, when given, runs in the
    // new process before the program starts (limits, signals).
    ProgramRun RunProgram(const QStringList& arguments, const std::function<void()>& childSetup = {})
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.setProcessEnvironment(m_environment);
        process.setStandardInputFile(QProcess::nullDevice());
        if (childSetup)
            process.setChildProcessModifier(childSetup);
        process.start(QStringLiteral(ZAQW_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(120000)) << "ZaqW did not end";
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }
    ProgramRun RunBatch(const QString& name, const std::function<void()>& childSetup = {})
    {
        return RunProgram({u'-' + name}, childSetup);
    }

    // The sample report with stored formulas over three pages, as `name` in the test's folder.
    bool MakeSample(const QString& name = QStringLiteral("sample.rep"))
    {
        QProcess tool;
        tool.start(QStringLiteral(ZAQ_MAKE_SAMPLE), {PathOf(name)});
        return tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    // The text `outtext` wrote (UTF-16 with its mark).
    QString ExportedText(const QString& name) const
    {
        const QByteArray bytes = FileBytes(name);
        if (!QFileInfo::exists(PathOf(name)))
            return QStringLiteral("<missing>");
        if (!bytes.startsWith("\xFF\xFE"))
            return QStringLiteral("<no mark>");
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    }

    QTemporaryDir m_dir;
    // The environment the program starts with.
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};
