// The save of a consolidated-statements report: the companion's gate before it, the upload files and the
// kept periods after it; an ordinary report or a copy under a new name never asks the companion.
#include "document/DocumentEnvironment.h"
#include "document/ZaqsDoc.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "tests/fakes/FakeDialogs.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes each call into the fixture's list, so the tests can check which calls came and in what
// order. Both members are references, so a test can change the gate's answer after the companion
// has been made.
class CRecordingCompanion : public IConsClientCompanion
{
public:
    explicit CRecordingCompanion(QStringList& calls, bool& accept) : m_calls(calls), m_accept(accept) {}
    bool ValidateReport() override
    {
        m_calls.append(QStringLiteral("validate"));
        return m_accept;
    }
    void BuildPageDateList() override { m_calls.append(QStringLiteral("dates")); }
    bool IsSavingReport() const override { return false; }
    bool WritePages(const QString& reportPath) override
    {
        m_calls.append(QStringLiteral("upload ") + reportPath);
        return true;
    }
    bool LoadSampleData(const QString& reportPath, bool mustCreate, bool formatChanged) override
    {
        // The two flags are written as 1 or 0.
        m_calls.append(QStringLiteral("load %1 %2 %3").arg(reportPath).arg(mustCreate).arg(formatChanged));
        return true;
    }

private:
    QStringList& m_calls;
    bool& m_accept;
};

// Installs a companion factory that counts its calls and a scripted dialog service, then gives the
// new document a path in a temporary folder.
class ConsClientSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory captures this and lives in a global object, so TearDown must clear it before
        // the fixture goes.
        CDocumentEnvironment::Instance().settings.makeConsClientCompanion = [this](CZaqsDoc&) {
            ++m_made;
            return std::unique_ptr<IConsClientCompanion>(std::make_unique<CRecordingCompanion>(m_calls, m_accept));
        };
        auto dialogs = std::make_unique<CFakeAppDialogs>();
        // The raw pointer is taken before the move because GlobalServices owns the dialogs from
        // then on.
        m_pDialogs = dialogs.get();
        GlobalServices().SetAppDialogs(std::move(dialogs));
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_doc.SetPathName(m_path, false);
    }
    void TearDown() override
    {
        CDocumentEnvironment::Instance().settings.makeConsClientCompanion = {};
        GlobalServices().SetAppDialogs(nullptr);
    }

    QTemporaryDir m_dir;
    // Built from m_dir, which must therefore be declared first.
    QString m_path = m_dir.filePath(QStringLiteral("资产负债表.rep"));
    QStringList m_calls;
    bool m_accept = true;
    int m_made = 0;
    CFakeAppDialogs* m_pDialogs = nullptr;
    // Declared last so that it is destroyed first: its companion holds references to m_calls and
    // m_accept.
    CZaqsDoc m_doc;
};

// Validation comes before the file is written, and the upload and the date list after it. A
// refusal ends the save at the first step, so validate is the one call in the list.
TEST_F(ConsClientSaveTest, TheGateStopsTheSaveAndASavedReportIsUploaded)
{
    m_doc.SetFileKind(CZaqsDoc::kConsClientFileKind);
    m_accept = false;
    EXPECT_FALSE(m_doc.DoFileSave());
    EXPECT_EQ(m_calls, QStringList{QStringLiteral("validate")});
    EXPECT_FALSE(QFileInfo::exists(m_path)) << "a refused save writes nothing";

    m_calls.clear();
    m_accept = true;
    EXPECT_TRUE(m_doc.DoFileSave());
    EXPECT_TRUE(QFileInfo::exists(m_path));
    EXPECT_EQ(m_calls, (QStringList{QStringLiteral("validate"), QStringLiteral("upload ") + m_path,
                                    QStringLiteral("dates")}));
    // Two saves were made, the refused one and the good one, and both used the same companion.
    EXPECT_EQ(m_made, 1) << "one companion for the document's life";
}

// The companion is made on first need, so an ordinary save does not even call the factory.
TEST_F(ConsClientSaveTest, OrdinaryReportsAndCopiesUnderANewNameLeaveTheCompanionAlone)
{
    EXPECT_TRUE(m_doc.DoFileSave());
    EXPECT_TRUE(m_calls.isEmpty());
    EXPECT_EQ(m_made, 0);

    m_doc.SetFileKind(CZaqsDoc::kConsClientFileKind);
    const QString copy = m_dir.filePath(QStringLiteral("副本.rep"));
    // The answer to the file dialog, which DoSave opens because it is given an empty path.
    m_pDialogs->Script("ChooseFile", copy);
    EXPECT_TRUE(m_doc.DoSave(QString()));
    EXPECT_TRUE(QFileInfo::exists(copy));
    // Under the new name the document becomes an ordinary report, so its later saves do not go to
    // the companion either.
    EXPECT_EQ(m_doc.GetFileKind(), 0);
    EXPECT_TRUE(m_calls.isEmpty()) << m_calls.join(u',').toStdString();
}

// The path and both flags are handed on unchanged, and a document that gets no companion returns
// false.
TEST_F(ConsClientSaveTest, TheExchangeGoesToTheCompanion)
{
    EXPECT_TRUE(m_doc.ExchangeConsClientData(m_path, true, false));
    EXPECT_EQ(m_calls, QStringList{QStringLiteral("load %1 1 0").arg(m_path)});
    // m_doc already holds its companion, so a second document is needed to meet the empty factory.
    CDocumentEnvironment::Instance().settings.makeConsClientCompanion = {};
    CZaqsDoc without;
    ASSERT_TRUE(without.OnNewDocument());
    EXPECT_FALSE(without.ExchangeConsClientData(m_path, true, false));
}

} // namespace
