#include "model/OldReportConverter.h"

#include "model/CellValue.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/LittleEndian.h"
#include "model/LongStrings.h"
#include "model/OthersStream.h"
#include "model/PasswordScrambler.h"
#include "model/ReportFileLayout.h"
#include "model/ReportFileService.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "platform/CompoundStorage.h"
#include "tests/model/OldReportFixture.h"
#include "tests/model/TableFileFixture.h"
#include "tests/model/ServiceScope.h"
#include "tests/model/OpenedTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kTableStyle = 3;
constexpr int kNumeric = 1;
constexpr int kCharacter = 2;

const QString kThirtyOne = QString(31, QLatin1Char('t'));
const QString kThirtyTwo = QString(32, QLatin1Char('u'));

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small report of an older version: texts, numbers, two pages, a format password.
OldReportDefinition SampleDefinition()
{
    OldReportDefinition definition;
    definition.rows = 4;
    definition.columns = 4;
    definition.textWidths[3] = 40; // 40 bytes: 20 characters
    definition.cells[{1, 1}] = {kTableStyle, QStringLiteral("资产负债表"), {}};
    definition.cells[{1, 2}] = {kTableStyle, kThirtyOne, {}};
    definition.cells[{1, 3}] = {kTableStyle, kThirtyTwo, {}};
    definition.cells[{2, 1}] = {kCharacter, {}, {}};
    definition.cells[{2, 2}] = {kNumeric, {}, {}};
    definition.cells[{2, 3}] = {kCharacter, {}, {}};
    definition.cells[{3, 2}] = {kNumeric, {}, QStringLiteral("B2*2")};
    definition.customKeywordName = QStringLiteral("周");
    definition.auditFormulas = QStringLiteral("B3=B2*2");
    definition.oldSlotPassword[0] = QStringLiteral("旧口令");
    definition.oldSlotPassword[1] = QString(); // present, but empty
    definition.keywordCells[2] = {4, 1}; // year
    definition.keywordCells[4] = {4, 2}; // month
    OldReportPage first;
    first.unitName = QStringLiteral("单位甲");
    first.unitNumber = QStringLiteral("001");
    first.year = 2004;
    first.month = 6;
    first.numbers[{2, 2}] = 12.5;
    first.texts[{2, 1}] = QStringLiteral("货币资金");
    first.texts[{2, 3}] = QString(20, QLatin1Char('x'));
    OldReportPage second;
    second.unitName = QStringLiteral("单位乙");
    second.texts[{2, 1}] = QString(32, QLatin1Char('L')); // 32 characters: a long text
    definition.pages = {first, second};
    return definition;
}

std::unique_ptr<CTable> OpenReportTable(const QString& path)
{
    TableOpening opening = CTable::Open(path);
    if (!opening.table)
        ADD_FAILURE() << "table not opened: " << opening.status;
    return std::move(opening.table);
}

class OldReportConversionTest : public TableFileFixture
{
protected:
    void SetUp() override { m_services.UseTableServices(); }

    // A flat report turned into a compound one, not yet converted.
    QString CompoundOldReport(const QString& name, const OldReportDefinition& definition)
    {
        const QString path = PathOf(name);
        WriteFlatReport(path, definition, true);
        EXPECT_EQ(m_Service.BackupReportFile(path), 1);
        return path;
    }

    CReportFileService m_Service;
    ServiceScope m_services;
};

TEST_F(OldReportConversionTest, ACompoundFileIsNoFlatReport)
{
    const QString path = PathOf(QStringLiteral("new.rep"));
    {
        const std::unique_ptr<CTable> table = OpenedTable(path);
        ASSERT_EQ(table->Flush(), TableStatus::kOk);
    }
    const QByteArray before = FileBytes(path);
    EXPECT_EQ(m_Service.BackupReportFile(path), 0);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("new.bak"))));
}

TEST_F(OldReportConversionTest, AFlatReportBecomesACompoundFileWithItsSideFile)
{
    const OldReportDefinition definition = SampleDefinition();
    for (const bool withVep : {false, true})
    {
        const QString path = PathOf(withVep ? QStringLiteral("with.rep") : QStringLiteral("without.rep"));
        const QString vep = PathOf(withVep ? QStringLiteral("with.vep") : QStringLiteral("without.vep"));
        WriteFlatReport(path, definition, withVep);
        const QByteArray flat = FileBytes(path);
        ASSERT_EQ(m_Service.BackupReportFile(path), 1);

        ASSERT_TRUE(CCompoundStorage::IsCompoundFile(path));
        EXPECT_EQ(FileBytes(PathOf(withVep ? QStringLiteral("with.bak") : QStringLiteral("without.bak"))), flat);
        EXPECT_EQ(StreamBytes(path, QStringLiteral("ZAQ~REP")), flat);
        auto storage = CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadOnly);
        ASSERT_TRUE(storage);
        EXPECT_EQ(storage->HasElement(QStringLiteral("ZAQ~VEP")), withVep);
        EXPECT_TRUE(storage->Release());
        storage.reset();
        if (withVep)
        {
            EXPECT_EQ(StreamBytes(path, QStringLiteral("ZAQ~VEP")), BuildOldVep(definition));
        }
        EXPECT_FALSE(QFile::exists(vep));
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".building")));
    }
}

TEST_F(OldReportConversionTest, BuildingRefusesTheSameFileAndAMissingSource)
{
    const QString path = PathOf(QStringLiteral("same.rep"));
    WriteFlatReport(path, SampleDefinition(), true);
    const QByteArray before = FileBytes(path);
    EXPECT_EQ(m_Service.BuildVepFile(path, PathOf(QStringLiteral("SAME.REP"))), 0);
    EXPECT_EQ(m_Service.BuildVepFile(PathOf(QStringLiteral("missing.rep")), PathOf(QStringLiteral("t.rep"))), 0);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("same.vep"))));
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("t.rep"))));
}

TEST_F(OldReportConversionTest, AConvertedReportOpensWithItsPagesInUtf16)
{
    const QString path = CompoundOldReport(QStringLiteral("old.rep"), SampleDefinition());
    // While it runs, the notice is shown and formulas compile against the converted table.
    IShlInterpreter& interpreter = *GlobalServices().GetInterpreter();
    interpreter.SetCurrentTable(nullptr);
    QStringList notices;
    m_Service.m_Settings.showStatusText = [&](const QString& text) {
        notices.append(text + (interpreter.GetCurrentTable() ? QStringLiteral("+table") : QString()));
    };
    ASSERT_EQ(m_Service.ConvertOldVersionFile(path), 1);
    EXPECT_EQ(notices, (QStringList{QStringLiteral("正在进行版本转换+table"), QString()}));
    EXPECT_EQ(interpreter.GetCurrentTable(), nullptr);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".converting")));

    auto table = OpenReportTable(path);
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->File().IsOldVersion());
    EXPECT_EQ(table->File().VersionText(), QByteArray("ZAQ8.61"));
    EXPECT_EQ(table->File().GetCustomKeywordName(), QStringLiteral("周"));
    EXPECT_EQ(table->File().GetTextBlock(3), QStringLiteral("B3=B2*2"));
    EXPECT_EQ(table->GetPassword(0), QStringLiteral("旧口令"));
    EXPECT_FALSE(table->File().GetPasswordSlot(1).has_value());

    // Table-style texts: a short one stays in its cell, one of 32 characters goes to the long strings.
    EXPECT_EQ(table->File().TableStyleTextOf(1, 1), QStringLiteral("资产负债表"));
    EXPECT_EQ(table->File().TableStyleTextOf(1, 2), kThirtyOne);
    const QString marked = table->File().TableStyleTextOf(1, 3);
    EXPECT_TRUE(CLongStrings::HasMarker(marked));
    EXPECT_EQ(table->StripVersionMarker(marked), kThirtyTwo);

    const CellFormulaRecord* formula = table->File().Formulas().Find(table->File().Cell(3, 2).Id());
    ASSERT_TRUE(formula);
    EXPECT_EQ(formula->text, QStringLiteral("B2*2"));

    ASSERT_EQ(table->GetPageCount(), 2u);
    ASSERT_EQ(table->SetCurrentPage(1), TableStatus::kOk);
    const struct { quint32 page; int row, col; CellValue expected; } cells[] = {
        {1, 2, 1, CellValue::OfText(QStringLiteral("货币资金"))},
        {1, 2, 2, CellValue::OfNumber(12.5)},
        {1, 2, 3, CellValue::OfText(QString(20, QLatin1Char('x')))},
        {2, 2, 2, CellValue()},
    };
    for (const auto& c : cells)
    {
        CellValue value;
        ASSERT_EQ(table->GetCellValue(value, c.row, c.col, c.page), TableStatus::kOk);
        EXPECT_EQ(value.type, c.expected.type) << c.page << " " << c.row << " " << c.col;
        EXPECT_EQ(value.text, c.expected.text);
        if (c.expected.type == CellValue::Number)
        {
            EXPECT_EQ(value.number, c.expected.number);
        }
    }
    CellValue longText;
    ASSERT_EQ(table->GetCellValue(longText, 2, 1, 2), TableStatus::kOk);
    EXPECT_EQ(table->StripVersionMarker(longText.text), QString(32, QLatin1Char('L')));

    const struct { quint32 page; int kind; QString text; double number; } keywords[] = {
        {1, 0, QStringLiteral("单位甲"), 0}, {1, 1, QStringLiteral("001"), 0}, {1, 2, {}, 2004},
        {1, 4, {}, 6},                       {2, 0, QStringLiteral("单位乙"), 0},
    };
    for (const auto& k : keywords)
    {
        CellValue value;
        ASSERT_EQ(table->GetPageKeyword(k.kind, value, k.page), TableStatus::kOk);
        if (k.text.isEmpty())
            EXPECT_EQ(value.number, k.number) << k.kind;
        else
            EXPECT_EQ(value.text, k.text) << k.kind;
    }
}

TEST_F(OldReportConversionTest, TheFilePasswordOfAnOldReportStillOpensIt)
{
    const QString path = CompoundOldReport(QStringLiteral("locked.rep"), SampleDefinition());
    // Older versions keep the scrambled bytes themselves in the field.
    QByteArray field = CCodePageConverter::WideToAnsi(QStringLiteral("口令"));
    CPasswordScrambler::ScrambleText(field, 1);
    {
        auto storage = CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadWrite);
        ASSERT_TRUE(storage);
        ASSERT_TRUE(COthersStream::WritePasswordField(*storage, field.leftJustified(100, '\0')));
        ASSERT_TRUE(storage->Release());
    }
    QString before;
    QByteArray version;
    ASSERT_EQ(m_Service.ReadFileHeaderAndPassword(path, before, version), 1);
    EXPECT_EQ(before, QStringLiteral("口令"));
    EXPECT_EQ(version, QByteArray("ZAQ8.00"));

    ASSERT_EQ(m_Service.ConvertOldVersionFile(path), 1);
    QString after;
    ASSERT_EQ(m_Service.ReadFileHeaderAndPassword(path, after, version), 1);
    EXPECT_EQ(version, QByteArray("ZAQ8.61"));
    EXPECT_EQ(after, QStringLiteral("口令"));
    auto table = OpenReportTable(path);
    ASSERT_TRUE(table);
    QString stored = table->GetFilePassword();
    EXPECT_TRUE(stored.isEmpty()); // the document reads it from "OTHERS"
}

TEST_F(OldReportConversionTest, PagesFollowAFormatThatGrowsIntoThem)
{
    // 13,000 bytes of audit formulas take 26,000 in UTF-16: more than the room before the pages.
    OldReportDefinition definition = SampleDefinition();
    definition.auditFormulas = QString(13000, QLatin1Char('a'));
    const QString path = CompoundOldReport(QStringLiteral("grown.rep"), definition);
    ASSERT_EQ(m_Service.ConvertOldVersionFile(path), 1);
    auto table = OpenReportTable(path);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->File().GetTextBlock(3), definition.auditFormulas);
    CellValue value;
    ASSERT_EQ(table->GetCellValue(value, 2, 1, 1), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("货币资金"));
    ASSERT_EQ(table->GetCellValue(value, 2, 2, 1), TableStatus::kOk);
    EXPECT_EQ(value.number, 12.5);
    ASSERT_EQ(table->GetPageKeyword(0, value, 2), TableStatus::kOk);
    EXPECT_EQ(value.text, QStringLiteral("单位乙"));
}

TEST_F(OldReportConversionTest, TextsOfVariableLinesAreConvertedToo)
{
    OldReportDefinition definition;
    definition.rows = 4;
    definition.columns = 2;
    definition.cells[{3, 1}] = {kCharacter, {}, {}};
    definition.cells[{4, 1}] = {kCharacter, {}, {}};
    definition.varAreaRow = 3;
    definition.varAreaCapacity = 3;
    OldReportPage page;
    page.unitName = QStringLiteral("单位");
    page.usedVarLines = 2;
    page.varTexts[{1, 1}] = QStringLiteral("第一行");
    page.varTexts[{2, 1}] = QStringLiteral("第二行");
    page.texts[{4, 1}] = QStringLiteral("合计");
    definition.pages = {page};
    const QString path = CompoundOldReport(QStringLiteral("var.rep"), definition);
    ASSERT_EQ(m_Service.ConvertOldVersionFile(path), 1);

    auto table = OpenReportTable(path);
    ASSERT_TRUE(table);
    // Rows 3 to 5 are the variable lines; the stored row 4 comes after them as row 6.
    const struct { int row; QString text; } cases[] = {
        {3, QStringLiteral("第一行")}, {4, QStringLiteral("第二行")}, {6, QStringLiteral("合计")}};
    for (const auto& c : cases)
    {
        CellValue value;
        ASSERT_EQ(table->GetCellValue(value, c.row, 1, 1), TableStatus::kOk);
        EXPECT_EQ(value.text, c.text) << c.row;
    }
}

TEST_F(OldReportConversionTest, ASecondConversionChangesNothing)
{
    const QString path = CompoundOldReport(QStringLiteral("twice.rep"), SampleDefinition());
    ASSERT_EQ(m_Service.ConvertOldVersionFile(path), 1);
    const QByteArray converted = FileBytes(path);
    EXPECT_EQ(m_Service.ConvertOldVersionFile(path), 1);
    EXPECT_EQ(FileBytes(path), converted);
}

TEST_F(OldReportConversionTest, AReportThatCannotBeConvertedIsLeftAsItWas)
{
    // Pages larger than their cells need: rewriting the format would move them.
    OldReportDefinition definition = SampleDefinition();
    QByteArray flat = BuildOldReport(definition);
    const int stride = ReportLayout::Header::kPageStride;
    LittleEndian::Put<quint32>(flat.data(), stride, LittleEndian::Get<quint32>(flat.constData(), stride) + 8);
    const QString path = PathOf(QStringLiteral("odd.rep"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(flat);
    }
    ASSERT_EQ(m_Service.BackupReportFile(path), 1);
    const QByteArray before = FileBytes(path);
    EXPECT_EQ(m_Service.ConvertOldVersionFile(path), 0);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(StreamBytes(path, QStringLiteral("ZAQ~REP")), flat);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".converting")));

    // A damaged header is no table: nothing is converted either.
    QByteArray damaged = BuildOldReport(definition);
    LittleEndian::Put<double>(damaged.data(), ReportLayout::Header::kMarker, 1.0);
    const QString broken = PathOf(QStringLiteral("broken.rep"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    ASSERT_EQ(m_Service.BackupReportFile(broken), 1);
    EXPECT_EQ(m_Service.ConvertOldVersionFile(broken), 0);
    EXPECT_EQ(StreamBytes(broken, QStringLiteral("ZAQ~REP")), damaged);
}

// Areas of converted formulas, found in a table of an older version that has not been converted.
class FormulaAreaTest : public OldReportConversionTest
{
};

TEST_F(FormulaAreaTest, TheFirstRangeOfAFormulaGivesItsArea)
{
    OldReportDefinition definition;
    definition.rows = 14;
    definition.columns = 6;
    definition.cells[{10, 3}] = {kNumeric, {}, QStringLiteral("B2:D5")};
    definition.cells[{11, 3}] = {kNumeric, {}, QStringLiteral("B2:D5")};
    definition.cells[{10, 4}] = {kNumeric, {}, QStringLiteral("B2:D5")};
    definition.pages.resize(1);
    const QString path = CompoundOldReport(QStringLiteral("areas.rep"), definition);
    auto table = OpenReportTable(path);
    ASSERT_TRUE(table);
    COldReportConverter converter(*table);

    const struct { const char* text; int row, col; bool stored; int lastRow, lastCol; } cases[] = {
        {"B2:D5", 10, 3, true, 13, 5},
        {"A1+B1", 2, 2, true, 2, 2},             // no range: the cell alone
        {"TOTAL(B2:B5)", 2, 2, true, 2, 2},      // only a sum's range
        {"total(B2:B5)+1", 2, 2, true, 2, 2},
        {"B2:B5*3", 2, 2, true, 5, 2},
        {"C1+TOTAL(A1:A3)+B2:B4", 3, 1, true, 5, 1}, // a range past the sum's counts
        {"AA1:AB3", 1, 1, true, 3, 2},           // two-letter columns
        {"B5:B2", 1, 1, true, 1, 1},             // a backward range keeps the cell alone
        {"B2:D5", 11, 3, false, 0, 0},           // the same text as the cell above: a copy
        {"B2:D5", 10, 4, false, 0, 0},           // the same text as the cell to the left
    };
    for (const auto& c : cases)
    {
        CellRange area;
        EXPECT_EQ(converter.FindFormulaArea(QString::fromLatin1(c.text), c.row, c.col, area), c.stored) << c.text;
        if (!c.stored)
            continue;
        EXPECT_EQ(area.first.row, c.row) << c.text;
        EXPECT_EQ(area.first.col, c.col) << c.text;
        EXPECT_EQ(area.last.row, c.lastRow) << c.text;
        EXPECT_EQ(area.last.col, c.lastCol) << c.text;
    }
}

TEST_F(FormulaAreaTest, CopiesOfAnAreaFormulaBecomeOneFormula)
{
    OldReportDefinition definition;
    definition.rows = 14;
    definition.columns = 6;
    for (int row = 10; row <= 13; ++row)
        for (int col = 3; col <= 5; ++col)
            definition.cells[{row, col}] = {kNumeric, {}, QStringLiteral("B2:D5")};
    definition.cells[{2, 2}] = {kNumeric, {}, QStringLiteral("A1+1")};
    definition.pages.resize(1);
    const QString path = CompoundOldReport(QStringLiteral("copies.rep"), definition);
    ASSERT_EQ(m_Service.ConvertOldVersionFile(path), 1);

    auto table = OpenReportTable(path);
    ASSERT_TRUE(table);
    const CTableFile& file = table->File();
    EXPECT_EQ(file.Formulas().Size(), 2);
    const CellFormulaRecord* area = file.Formulas().Find(file.Cell(10, 3).Id());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->area.first.row, 10);
    EXPECT_EQ(area->area.first.col, 3);
    EXPECT_EQ(area->area.last.row, 13);
    EXPECT_EQ(area->area.last.col, 5);
    for (int row = 10; row <= 13; ++row)
    {
        for (int col = 3; col <= 5; ++col)
        {
            EXPECT_EQ(file.Cell(row, col).Get(ReportLayout::CellFields::kFormulaMark), 1);
            if (row != 10 || col != 3)
            {
                EXPECT_EQ(file.Cell(row, col).Id(), 0u);
            }
        }
    }
    const CellFormulaRecord* single = file.Formulas().Find(file.Cell(2, 2).Id());
    ASSERT_TRUE(single);
    EXPECT_EQ(single->area.last.row, 2);
    EXPECT_EQ(single->area.last.col, 2);
}

} // namespace
