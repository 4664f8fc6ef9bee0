// Reports of older versions keep their texts as 8-bit text of code page 936.
#include "tests/model/TableFileFixture.h"

#include <QtEndian>

#include <cstring>

namespace {

class TableFileOldVersionTest : public TableFileFixture
{
};

// A report written in the current version is patched by hand into one of version 5.10: version
// tag, keyword name, column width, one formula record and one text block.
TEST_F(TableFileOldVersionTest, TextsAreReadFromTheirCodePage)
{
    const QString path = PathOf(QStringLiteral("old.rep"));
    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    StoreAndClose();
    QByteArray rep = StreamBytes(path, QStringLiteral("ZAQ~REP"));

    std::memcpy(rep.data() + 1, "ZAQ5.10", 7);
    rep.replace(400, 2, QByteArray("\xD6\xDC", 2));                    // custom keyword "周"
    rep[1816 + 16 * 50 + 12 * 1 + 4] = 40;                             // column 2: 40 bytes wide
    const qint64 blocks = 6136 + 800 + 4284;
    QByteArray formula(22, '\0');
    qToLittleEndian<quint32>(16, formula.data());
    qToLittleEndian<qint16>(1, formula.data() + 6);
    qToLittleEndian<qint16>(1, formula.data() + 8);
    qToLittleEndian<qint16>(1, formula.data() + 12);
    qToLittleEndian<qint16>(1, formula.data() + 14);
    qToLittleEndian<qint32>(1, formula.data() + 16);
    // The length counts bytes, not characters: two characters of two bytes each give 4.
    qToLittleEndian<quint16>(4, formula.data() + 20);                  // bytes of text
    formula += QByteArray("\xBA\xCF\xBC\xC6", 4);                      // "合计"
    // The explicit length of 5 keeps the closing NUL, which belongs to the stored block.
    const QByteArray audit("\xC9\xF3\xBA\xCB\0", 5);                   // "审核" and NUL
    // As many bytes are replaced as are put in, 26 + 5 = 31, so nothing behind them moves. The two
    // size fields set next must match, since the text block starts where the formula record ends.
    rep.replace(blocks, formula.size() + audit.size(), formula + audit);
    qToLittleEndian<quint32>(quint32(formula.size()), rep.data() + 488);
    qToLittleEndian<quint32>(quint32(audit.size()), rep.data() + 480);
    ReplaceStream(path, QStringLiteral("ZAQ~REP"), rep);

    ASSERT_EQ(OpenTable(path), TableStatus::kOk);
    EXPECT_TRUE(m_File->IsOldVersion());
    EXPECT_EQ(m_File->GetCustomKeywordName(), QStringLiteral("周"));
    ASSERT_TRUE(m_File->Formulas().Find(16));
    EXPECT_EQ(m_File->Formulas().Find(16)->text, QStringLiteral("合计"));
    EXPECT_EQ(m_File->GetTextBlock(3), QStringLiteral("审核"));
    EXPECT_EQ(m_File->GetTextWidth(2), 20);
    EXPECT_EQ(m_File->GetTextWidth(2), 20); // halved once, and kept
}

} // namespace
