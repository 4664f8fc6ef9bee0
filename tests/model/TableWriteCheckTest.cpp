/*
 * Runs three checks over the same table statuses to show where they differ. The storage check
 * fails, with the failed-save text, for storage failures only, and the throwing check raises an
 * error that carries the status for the same ones. The write check is stricter and accepts nothing
 * but success: a refused change passes the storage check silently but counts as a failed write.
 */
#include "model/TableStatus.h"
#include "model/TableWriteCheck.h"
#include "tests/model/ServicesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using TableWriteCheckTest = ServicesTest;

} // namespace

TEST_F(TableWriteCheckTest, OnlyAFailureOfTheStorageIsShownAsAFailedSaveOrThrown)
{
    const struct
    {
        int status;
        bool storageFailure;
    } cases[] = {
        {TableStatus::kOk, false},          {TableStatus::kRefused, false},      {TableStatus::kOutsideTable, false},
        {TableStatus::kCutsCombinedCell, false}, {TableStatus::kReadFailure, true}, {TableStatus::kWriteFailure, true},
        {TableStatus::kDiskFull, true},     {TableStatus::kNoMemory, true},      {TableStatus::kNotOpened, true},
    };
    const QString failedSave = QStringLiteral("保存文件失败！");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        m_pHost->m_statusTexts.clear();
        EXPECT_EQ(CheckTableStorage(c.status), !c.storageFailure);
        EXPECT_EQ(m_pHost->m_statusTexts.contains(failedSave), c.storageFailure);

        // Without this, text left by the storage check could pass for that of the write check.
        m_pHost->m_statusTexts.clear();
        EXPECT_EQ(CheckTableWrite(c.status), c.status == TableStatus::kOk); // every other status is a failed write
        EXPECT_EQ(m_pHost->m_statusTexts.contains(failedSave), c.status != TableStatus::kOk);

        // Success marks that nothing was thrown, which is unambiguous because success itself must
        // not throw.
        int thrown = TableStatus::kOk;
        try {
            ThrowIfStorageFailed(c.status);
        } catch (const CTableError& error) {
            thrown = error.Status();
        }
        EXPECT_EQ(thrown, c.storageFailure ? c.status : TableStatus::kOk);
    }
}
