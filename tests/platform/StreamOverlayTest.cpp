// Stream contents under change: every sequence of writes, growths and truncations reads back as
// a plain byte array would, in memory or spilled to disk, before and after a commit.
#include "platform/CompoundStorage.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <random>

namespace {

using OpenMode = CCompoundStorage::OpenMode;

struct Step
{
    enum Kind { Write, Resize } kind;
    qint64 offset; // write offset, or the new size
    qint64 length; // bytes written
};

void Apply(const Step& step, QByteArray& model, CCompoundStream& stream, int seed)
{
    if (step.kind == Step::Resize) {
        const qint64 oldSize = model.size();
        model.resize(step.offset);
        if (step.offset > oldSize)
            std::fill(model.begin() + oldSize, model.end(), '\0');
        ASSERT_TRUE(stream.SetSize(step.offset));
        return;
    }
    QByteArray bytes(step.length, '\0');
    for (qint64 i = 0; i < step.length; ++i)
        bytes[i] = char('a' + (i + seed) % 26);
    if (model.size() < step.offset + step.length) {
        const qint64 oldSize = model.size();
        model.resize(step.offset + step.length);
        std::fill(model.begin() + oldSize, model.end(), '\0');
    }
    std::copy(bytes.begin(), bytes.end(), model.begin() + step.offset);
    ASSERT_TRUE(stream.WriteAt(step.offset, bytes.constData(), bytes.size()));
}

QByteArray ReadAll(const CCompoundStream& stream)
{
    QByteArray bytes(stream.Size(), '\0');
    EXPECT_EQ(stream.ReadAt(0, bytes.data(), bytes.size()), bytes.size());
    return bytes;
}

class StreamOverlayTest : public ::testing::TestWithParam<qint64>
{
protected:
    void SetUp() override { CCompoundFile::SetChunkMemoryLimit(GetParam()); }
    void TearDown() override { CCompoundFile::SetChunkMemoryLimit(CChunkStore::kDefaultMemoryLimit); }
    QTemporaryDir m_Dir;
};

TEST_P(StreamOverlayTest, ChangesReadBackLikeAByteArray)
{
    const QString path = m_Dir.filePath(QStringLiteral("o.rep"));
    const qint64 chunk = CChunkStore::kChunkSize;
    const std::vector<Step> fixed = {
        {Step::Write, 0, 5000},
        {Step::Write, 3 * chunk - 10, 20},   // across a chunk border, past the end
        {Step::Resize, chunk + 7, 0},        // cuts a chunk in two
        {Step::Resize, 4 * chunk, 0},        // grows again: the cut bytes read as zero
        {Step::Write, 2 * chunk, 3},
        {Step::Resize, 0, 0},
        {Step::Write, 10, 1},
    };
    QByteArray model;
    {
        auto storage = CCompoundStorage::CreateFile(path);
        auto stream = storage->CreateStream(QStringLiteral("S"));
        for (const Step& step : fixed) {
            Apply(step, model, *stream, int(step.offset));
            ASSERT_EQ(ReadAll(*stream), model);
        }
        // Seeded random steps over a few chunks, checked after each commit as well.
        std::mt19937 random(42);
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 40; ++i) {
                const bool resize = random() % 5 == 0;
                const Step step{resize ? Step::Resize : Step::Write, qint64(random() % (5 * chunk)),
                                qint64(random() % (chunk + 100))};
                Apply(step, model, *stream, i);
            }
            ASSERT_EQ(ReadAll(*stream), model);
            ASSERT_TRUE(storage->Commit());
            ASSERT_EQ(ReadAll(*stream), model);
        }
    }
    auto storage = CCompoundStorage::OpenFile(path, OpenMode::ReadWrite);
    auto stream = storage->OpenStream(QStringLiteral("S"), StorageAccess::ReadOnly);
    EXPECT_EQ(ReadAll(*stream), model);
}

TEST_P(StreamOverlayTest, ReadsStopAtTheEnd)
{
    auto storage = CCompoundStorage::CreateFile(m_Dir.filePath(QStringLiteral("e.rep")));
    auto stream = storage->CreateStream(QStringLiteral("S"));
    ASSERT_TRUE(stream->Write("12345", 5));
    char buffer[10] = {};
    EXPECT_EQ(stream->ReadAt(3, buffer, 10), 2);
    EXPECT_EQ(stream->ReadAt(9, buffer, 10), 0);
    ASSERT_TRUE(stream->Seek(1));
    EXPECT_EQ(stream->Read(buffer, 3), 3);
    EXPECT_EQ(QByteArray(buffer, 3), QByteArray("234"));
    EXPECT_EQ(stream->Position(), 4);
}

// In memory, and with a limit so small that every changed chunk goes to the spill file.
INSTANTIATE_TEST_SUITE_P(MemoryLimits, StreamOverlayTest, ::testing::Values(CChunkStore::kDefaultMemoryLimit, 0));

} // namespace
