#pragma once
// The calculation and formula commands of a report document, with scripted dialogs and scripted answers.
#include "model/AreaPropertyOp.h"
#include "model/Table.h"
#include "tests/document/EditCommandFixture.h"

#include <deque>

// Answers the questions in the order scripted (Cancel as nullopt); unscripted ones get the unattended answer.
class CCalcAnsweringUiHost : public CRecordingUiHost
{
public:
    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override
    {
        return AskYesNoCancel(text, unattendedAnswer).value_or(Answer::No);
    }
    std::optional<Answer> AskYesNoCancel(const QString& text, Answer unattendedAnswer) override
    {
        CRecordingUiHost::AskYesNo(text, unattendedAnswer);
        if (answers.empty())
            return unattendedAnswer;
        const std::optional<Answer> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<Answer>> answers;
};

class CalcCommandTest : public EditCommandTest
{
protected:
    void SetUp() override
    {
        EditCommandTest::SetUp();
        m_pAnswers = &m_services.UseUiHost(std::make_unique<CCalcAnsweringUiHost>());
        m_pHost = m_pAnswers;
    }
    static void SetProperty(CZaqsDoc& document, const char* area, quint32 property, int value)
    {
        ASSERT_EQ(AreaPropertyOp(*document.GetTable(), 1, property, value, Area(QString::fromLatin1(area))), 0) << area;
    }
    static int PropertyOf(CZaqsDoc& document, const char* cell, quint32 property)
    {
        int value = -1;
        AreaPropertyOp(*document.GetTable(), 0, property, value, Area(QString::fromLatin1(cell)));
        return value;
    }
    // A number of the current page (0-based cell), -1 when it holds none.
    static double NumberAt(CZaqsDoc& document, int row, int col)
    {
        double value = -1;
        return document.GetNumericCellValue(row, col, value) ? value : -1;
    }
    // How often `text` was asked or shown.
    int CountShown(const QString& text) const { return int(m_pHost->m_messages.count(text)); }
    static QString Formula(CZaqsDoc& document, const char* cell)
    {
        const CellRange at = Area(QString::fromLatin1(cell));
        CellFormulaRecord record;
        if (document.GetTable()->GetCellFormula(at.first.row, at.first.col, record) != 1)
            return QString();
        return record.text;
    }
    QString WriteFile(const QString& name, const QString& text)
    {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return path;
    }

    CCalcAnsweringUiHost* m_pAnswers = nullptr;
};
