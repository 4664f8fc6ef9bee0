// The report document on real report files, headless: the working copy, saves that keep the old file as
// ".rbk", the in-use lock, saves that fail, damaged reports, the OTHERS stream and the undo ring; and the
// document roads of the command language through the document shell.
#include "tests/document/DocumentRoadFixture.h"
#include "document/DocumentEnvironment.h"

#include "model/LittleEndian.h"
#include "model/OthersStream.h"
#include "platform/CompoundStorage.h"

#include <QDir>
#include <QFileInfo>

using namespace DocumentTestFiles;
using ZaqsDocFileTest = DocumentRoadTest;

TEST_F(ZaqsDocFileTest, SaveUnderItsOwnNameKeepsTheOldFileAsRbkWithoutItsInUseMark)
{
    const QString path = MakeMonth();
    // Taken before the report is opened, so that the later counts measure only what this document
    // adds and removes.
    const QStringList copiesBefore = WorkingCopies();
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr) << Shown().toStdString();
    EXPECT_EQ(document->GetTitle(), QStringLiteral("month"));
    EXPECT_TRUE(document->IsLockHeld());
    EXPECT_TRUE(InUseMark(path));
    // The document edits a copy under another path, while the in-use mark sits in the user's own
    // file for others to see.
    EXPECT_NE(document->WorkingCopy().ReportPath(), path);
    EXPECT_EQ(WorkingCopies().size(), copiesBefore.size() + 2); // the placeholder and the copy

    // Typing goes into the working copy only: the user's file is as it was until the save.
    const QByteArray before = BytesOf(path);
    ASSERT_EQ(document->SetCurrentCellValue(QStringLiteral("7"), 1), 1);
    EXPECT_TRUE(document->IsModified());
    // The bytes were read after opening, so they include the in-use mark, and typing alone must
    // not change them.
    EXPECT_EQ(BytesOf(path), before);

    ASSERT_TRUE(document->DoFileSave()) << Shown().toStdString();
    EXPECT_FALSE(document->IsModified());
    const QString backup = PathOf(QStringLiteral("month.rbk"));
    ASSERT_TRUE(QFileInfo::exists(backup));
    // The old file carried the mark while the document was open; it has to be cleared as the file
    // becomes the backup, or the backup would look in use.
    EXPECT_FALSE(InUseMark(backup));
    // The backup holds the 5 that the report started with, and the saved file holds the 7 typed
    // since.
    EXPECT_EQ(NumberInCopy(backup, QStringLiteral("A1")), 5);
    EXPECT_EQ(NumberInCopy(path, QStringLiteral("A1")), 7);
    EXPECT_TRUE(InUseMark(path)); // still the document's

    // Closing lets the file go and takes the working copy with it.
    m_pShell->Template().CloseDocument(document);
    EXPECT_FALSE(InUseMark(path));
    EXPECT_EQ(WorkingCopies(), copiesBefore);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".tmp")));
    QDir folder(m_dir.path());
    // Only month.rep and month.rbk may be left in the folder, so a forgotten helper file of any
    // name would be noticed.
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 2) << folder.entryList(QDir::Files).join(u' ').toStdString();
}

TEST_F(ZaqsDocFileTest, ReportInUseElsewhereOpensLockedAndAnUnansweredSaveWritesNothing)
{
    const QString path = MakeMonth();
    // The lock has to be there before the report is opened, because the opening is what finds it
    // and gives the title its suffix.
    ASSERT_EQ(m_otherComputer.LockReportFile(path), 1);
    const QByteArray before = BytesOf(path);
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetTitle(), QStringLiteral("month-加锁"));
    EXPECT_TRUE(document->IsLockedByAnother());
    EXPECT_FALSE(document->IsLockHeld());

    // Input is still accepted on a locked report, since it goes into the working copy and not into
    // the file.
    ASSERT_EQ(document->SetCurrentCellValue(QStringLiteral("9"), 1), 1);
    // The question is answered Cancel and no save dialog is there to choose another name.
    EXPECT_FALSE(document->DoFileSave());
    EXPECT_TRUE(WasShown(QStringLiteral("此文件他人正在使用或为只读状态")));
    m_pShell->Template().CloseDocument(document);
    // The bytes were read after the other computer took its lock, so an equal file also means that
    // its mark was left alone.
    EXPECT_EQ(BytesOf(path), before);
    EXPECT_TRUE(InUseMark(path)); // the other computer's lock stays
}

TEST_F(ZaqsDocFileTest, SaveFailingAfterTheNewFileWasWrittenLeavesTheOldFileWhole)
{
    const QString path = MakeMonth();
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->SetCurrentCellValue(QStringLiteral("8"), 1), 1);
    // The backup cannot take its name: the save stops after the new file was written beside the old one.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("month.rbk")));
    const QByteArray before = BytesOf(path);
    EXPECT_FALSE(document->DoFileSave());
    EXPECT_TRUE(WasShown(QStringLiteral("保存文件失败！")));
    EXPECT_EQ(BytesOf(path), before);
    // The list names files only, so the blocking folder does not appear. The new file written
    // beside the old one has to be gone again.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("month.rep")});
    // The typed 8 exists only in the working copy, so the document must still count as changed
    // after the failure.
    EXPECT_TRUE(document->IsModified());

    // The document goes on working: once the way is free the save goes through.
    ASSERT_TRUE(QDir(m_dir.path()).rmdir(QStringLiteral("month.rbk")));
    EXPECT_TRUE(document->DoFileSave()) << Shown().toStdString();
    EXPECT_EQ(NumberInCopy(path, QStringLiteral("A1")), 8);
}

TEST_F(ZaqsDocFileTest, SaveFailingBeforeWritingLeavesTheFileAsItWas)
{
    const QString path = MakeMonth();
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->SetCurrentCellValue(QStringLiteral("8"), 1), 1);
    const QByteArray before = BytesOf(path);
    // The folder is gone: there is nowhere to write the new file.
    const QString moved = m_dir.path() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(m_dir.path(), moved));
    EXPECT_FALSE(document->DoFileSave());
    // The folder goes back before the checks, because the bytes and the file list are read under
    // the original path.
    ASSERT_TRUE(QDir().rename(moved, m_dir.path()));
    // Either message will do: the test asks that the failure is reported, not at which step it was
    // noticed.
    EXPECT_TRUE(WasShown(QStringLiteral("创建文件失败！")) || WasShown(QStringLiteral("保存文件失败！")))
        << Shown().toStdString();
    EXPECT_EQ(BytesOf(path), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("month.rep")});
}

TEST_F(ZaqsDocFileTest, DamagedReportGivesItsMessageAndLeavesNoWorkingCopy)
{
    const QString path = MakeMonth(QStringLiteral("broken.rep"));
    {
        // The report's header loses its marker.
        auto storage = CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadWrite);
        ASSERT_NE(storage, nullptr);
        // The damage is done inside the compound file, by overwriting 8 bytes at the marker's
        // offset, so the container itself stays readable.
        auto stream = storage->OpenStream(QString::fromUtf16(ReportLayout::kRepStream), StorageAccess::ReadWrite);
        ASSERT_NE(stream, nullptr);
        const QByteArray garbage(8, '\x7f');
        ASSERT_TRUE(stream->WriteAt(ReportLayout::Header::kMarker, garbage.constData(), garbage.size()));
        // The stream is closed before its storage is released, and both are gone before the file
        // is read and opened below.
        stream.reset();
        ASSERT_TRUE(storage->Release());
    }
    const QByteArray before = BytesOf(path);
    const QStringList copiesBefore = WorkingCopies();
    EXPECT_EQ(Open(path), nullptr);
    EXPECT_TRUE(WasShown(QStringLiteral("无效的REP文件,请检查文件版本或是否被破坏!"))) << Shown().toStdString();
    // The opening fails, but it must not leave a working copy or its placeholder behind.
    EXPECT_EQ(WorkingCopies(), copiesBefore);
    EXPECT_EQ(BytesOf(path), before);
    EXPECT_TRUE(m_pShell->Template().Documents().empty());
}

TEST_F(ZaqsDocFileTest, OthersStreamHoldsTheProtectionWhenThereIsOne)
{
    const QString path = MakeMonth();
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->DoFileSave());
    // This is the size without protection; the password and the cell list below bring it to 656,
    // which is 58 bytes more.
    EXPECT_EQ(OthersSize(path), 598);

    CReadOnlyOperations& protection = document->GetTable()->GetReadOnlyOperations();
    protection.SetFormatPassword(false);
    protection.SetPassword(QStringLiteral("ab"));
    protection.GetEditableCells().SetCellList(QStringLiteral("A1:B2"));
    // The protection was changed on the table directly and not through a document command, so the
    // test marks the document as changed itself.
    document->SetModifiedFlag(true);
    ASSERT_TRUE(document->DoFileSave());
    EXPECT_EQ(OthersSize(path), 656);

    // Read back, the protection is the document's again.
    m_pShell->Template().CloseDocument(document);
    // A new opening reads the protection from the file, so the checks below do not see what was
    // left in memory.
    document = Open(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->GetTable()->HasReadOnlyOperations());
    EXPECT_EQ(document->GetTable()->GetReadOnlyOperations().GetPassword(), QStringLiteral("ab"));
    EXPECT_EQ(document->GetTable()->GetReadOnlyOperations().GetEditableCells().GetCellList(), QStringLiteral("A1:B2"));
}

TEST_F(ZaqsDocFileTest, StoredPrintChoicesGiveTheRangeOnlyWhenPageNumbersWereChosen)
{
    const QString path = MakeMonth();
    struct Case
    {
        // The expected values are first page, last page, copies and collate, in this order.
        quint32 flags;
        qint16 copies;
        StoredPrintChoices expected;
    };
    const Case cases[] = {
        {0x2 | 0x10, 3, {2, 5, 3, true}}, // page numbers, collated
        {0x1, 2, {0, 0, 2, false}},       // the selection: no range
        {0x2, 0, {0, 0, 0, false}},       // no copies: nothing kept
    };
    // The cases share one file and each stores pages 2 to 5. The 0 to 0 expected from the last two
    // therefore comes from the flags or the copies, not from missing page numbers.
    for (const Case& c : cases) {
        {
            auto storage = CCompoundStorage::OpenFile(path, CCompoundStorage::OpenMode::ReadWrite);
            ASSERT_TRUE(storage);
            namespace Fields = ReportLayout::OthersFields;
            OthersBlock block;
            // The block is read first and written back whole, so the fields that a case does not
            // touch keep their values.
            COthersStream::Read(*storage, true, block);
            // Points into the block's own buffer, so the values put here are the ones that Write
            // stores.
            char* record = block.printSettings.data();
            LittleEndian::Put<quint32>(record, Fields::kPrintFlags, c.flags);
            LittleEndian::Put<quint16>(record, Fields::kPrintFromPage, 2);
            LittleEndian::Put<quint16>(record, Fields::kPrintToPage, 5);
            LittleEndian::Put<qint16>(record, Fields::kPrintCopies, c.copies);
            ASSERT_TRUE(COthersStream::Write(*storage, block));
            ASSERT_TRUE(storage->Release());
        }
        CZaqsDoc* document = Open(path);
        ASSERT_NE(document, nullptr);
        const StoredPrintChoices choices = document->GetStoredPrintChoices();
        EXPECT_EQ(choices.fromPage, c.expected.fromPage) << c.flags;
        EXPECT_EQ(choices.toPage, c.expected.toPage) << c.flags;
        EXPECT_EQ(choices.copies, c.expected.copies) << c.flags;
        EXPECT_EQ(choices.collate, c.expected.collate) << c.flags;
        // The file is let go before the next case opens its storage for writing.
        m_pShell->Template().CloseDocument(document);
    }
}

TEST_F(ZaqsDocFileTest, ElevenInputsKeepTenUndoStates)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    // A1 runs from 5 through 1 up to 11, and each input keeps the state before it.
    for (int input = 1; input <= 11; ++input)
        ASSERT_EQ(document->SetCurrentCellValue(QString::number(input), 1), 1);
    double value = 0;
    // Ten undos lead from 11 down to 1. The original 5 would need an eleventh state, which the
    // ring no longer holds.
    for (int undo = 1; undo <= 10; ++undo)
        document->OnEditUndo();
    ASSERT_TRUE(document->GetNumericCellValue(0, 0, value));
    EXPECT_EQ(value, 1); // the state before the second input: the first one's is gone
    // With no state left, a further undo changes nothing, and it must not disturb the ten redos
    // that follow.
    document->OnEditUndo();
    ASSERT_TRUE(document->GetNumericCellValue(0, 0, value));
    EXPECT_EQ(value, 1);
    for (int redo = 1; redo <= 10; ++redo)
        document->OnEditRedo();
    ASSERT_TRUE(document->GetNumericCellValue(0, 0, value));
    EXPECT_EQ(value, 11);
    EXPECT_TRUE(document->IsModified());
}

// --- the document roads of the command language ---------------------------------------------------------------

TEST_F(ZaqsDocFileTest, OpenLetSaveKeepTheOldFileAsRbk)
{
    const QString path = MakeMonth();
    EXPECT_EQ(RunBatch(QStringLiteral("open \"month.rep\"\nlet a1 = 8\nsave\n").replace(
                  QStringLiteral("month.rep"), path)),
              0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError());
    EXPECT_EQ(NumberInCopy(path, QStringLiteral("A1")), 8);
    const QString backup = PathOf(QStringLiteral("month.rbk"));
    ASSERT_TRUE(QFileInfo::exists(backup));
    EXPECT_EQ(NumberInCopy(backup, QStringLiteral("A1")), 5);
    EXPECT_FALSE(InUseMark(backup));
    // The report is a document: the run's end closes it, its changes saved.
    ASSERT_EQ(m_pShell->Template().Documents().size(), 1u);
    // Yes answers the question about unsaved changes for each document.
    EXPECT_TRUE(m_pShell->CloseAllDocuments(IUiHost::Answer::Yes));
    EXPECT_FALSE(InUseMark(path));
}

TEST_F(ZaqsDocFileTest, CommandsAfterCloseFindNoReport)
{
    const QString path = MakeMonth();
    // The last line runs after the report was closed, so it finds no current table and gives the
    // message. The 9 was never saved, and A1 stays 5.
    RunBatch(QStringLiteral("open \"%1\"\nlet a1 = 9\nclose\nlet A1 = 1\n").arg(path));
    EXPECT_TRUE(WasShown(QStringLiteral("请先新建或打开一个报表再执行命令。"))) << Shown().toStdString();
    EXPECT_TRUE(m_pShell->Template().Documents().empty());
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), nullptr);
    // `close` drops the changes of the closed report.
    EXPECT_EQ(NumberInCopy(path, QStringLiteral("A1")), 5);
    EXPECT_FALSE(InUseMark(path));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("month.rbk"))));
}

TEST_F(ZaqsDocFileTest, SaveOfAReportInUseElsewhereFailsAndWritesNothing)
{
    const QString path = MakeMonth();
    ASSERT_EQ(m_otherComputer.LockReportFile(path), 1);
    // Read after the lock was taken, so the comparison also covers the other computer's mark.
    const QByteArray before = BytesOf(path);
    RunBatch(QStringLiteral("open \"%1\"\nlet a1 = 9\nsave\n").arg(path));
    EXPECT_TRUE(WasShown(QStringLiteral("保存文件失败！"))) << Shown().toStdString();
    EXPECT_EQ(BytesOf(path), before);
}

TEST_F(ZaqsDocFileTest, ScheduledScriptRecalculatesTheReportOnTheDocumentRoad)
{
    const QString path = MakeMonth();
    // The last check of this test expects that recal ran without its question, as a script with
    // nobody at the screen needs.
    RunBatch(QStringLiteral("SET SWITCH OFF\nopen \"%1\"\nrecal\nsave\nExit\n").arg(path));
    EXPECT_FALSE(StoppedOnError()) << Shown().toStdString();
    // C1 gets its 11 only by the recalculation, so finding it in the file shows that recal and
    // save both worked on the same report.
    EXPECT_EQ(NumberInCopy(path, QStringLiteral("C1")), 11);
    EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("month.rbk"))));
    // `exit` closed the document: nothing holds the file.
    EXPECT_TRUE(m_pShell->Template().Documents().empty());
    EXPECT_FALSE(InUseMark(path));
    EXPECT_FALSE(WasShown(QStringLiteral("是否确定全表重算？")));
}

TEST_F(ZaqsDocFileTest, FormatCommandsOnADocumentTakeItsRoad)
{
    RunBatch(QStringLiteral("new\nsize 4, 3\nwide A1:B1, 30\nsave as \"%1\"\n").arg(PathOf(QStringLiteral("made.rep"))));
    ASSERT_EQ(m_pShell->Template().Documents().size(), 1u);
    CZaqsDoc* document = m_pShell->ActiveDocument();
    ASSERT_NE(document, nullptr);
    // The report was written to made.rep, yet the document keeps its first title and, as checked
    // below, still counts as changed.
    EXPECT_EQ(document->GetTitle(), QStringLiteral("report1"));
    int rows = 0, cols = 0;
    ASSERT_TRUE(document->GetTableSize(rows, cols));
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(cols, 3);
    // The command names A1:B1, which are columns 0 and 1 here, and both have to take the width.
    EXPECT_EQ(document->GetColumnWidth(0), 30);
    EXPECT_EQ(document->GetColumnWidth(1), 30);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(WasShown(QStringLiteral("定义表尺寸成功。")));
    EXPECT_TRUE(WasShown(QStringLiteral("定义列宽成功。")));
}

TEST_F(ZaqsDocFileTest, UndoAndRedoFollowTheInputs)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    auto a1 = [document] {
        // Starts at -1, which no input of this test stores, so a failed read cannot pass for a
        // real value.
        double value = -1;
        EXPECT_TRUE(document->GetNumericCellValue(0, 0, value));
        return value;
    };
    // Nothing to redo: nothing happens.
    document->OnEditRedo();
    EXPECT_EQ(a1(), 5);
    EXPECT_FALSE(document->IsModified());

    for (const char* typed : {"1", "2", "3"})
        ASSERT_EQ(document->SetCurrentCellValue(QString::fromLatin1(typed), 1), 1);
    // The save in between must not end the undo history: the undo after it still goes from 3 back
    // to 2.
    ASSERT_TRUE(document->DoFileSave());
    document->OnEditUndo();
    EXPECT_EQ(a1(), 2);
    EXPECT_TRUE(document->IsModified()); // an undo is a change of the report
    // Input after an undo ends the redo history.
    ASSERT_EQ(document->SetCurrentCellValue(QStringLiteral("9"), 1), 1);
    document->OnEditRedo();
    EXPECT_EQ(a1(), 9);
    document->OnEditUndo();
    EXPECT_EQ(a1(), 2);
}

TEST_F(ZaqsDocFileTest, TypedNumbersAreReadWithoutTheLocaleAndOnlyWhenFinite)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    const struct
    {
        // For each typed text, stored is the expected return value and value is what A1 holds
        // afterwards.
        const char* typed;
        int stored;
        double value;
    } cases[] = {
        {"1.5", 1, 1.5}, {"-2e3", 1, -2000}, {"1,5", 0, -2000}, {"inf", 0, -2000}, {"nan", 0, -2000}, {"abc", 0, -2000},
    };
    // The order of the cases matters: the second one stores -2000, and the four refused texts
    // after it must leave that number in place.
    for (const auto& c : cases) {
        EXPECT_EQ(document->SetCurrentCellValue(QString::fromLatin1(c.typed), 1), c.stored) << c.typed;
        double value = 0;
        ASSERT_TRUE(document->GetNumericCellValue(0, 0, value)) << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
    }
}

TEST_F(ZaqsDocFileTest, DesignOnTheDirectRoadRefusesAFormatLockedReport)
{
    // The password is set while the report is being built, so the opened report is already locked
    // for format work.
    const QString path = MakeReport(QStringLiteral("locked.rep"), 2, 2, 1, {}, [](CTable& table) {
        QString password = QStringLiteral("pw");
        table.SetPassword(0, &password);
    }, {});
    RunBatch(QStringLiteral("open \"%1\"\ndesign\n").arg(path));
    EXPECT_TRUE(WasShown(QStringLiteral("口令错误！不能进入格式设计！"))) << Shown().toStdString();
    ASSERT_NE(m_pShell->ActiveDocument(), nullptr);
    // The refusal leaves the report open and in the data state, so neither the document nor its
    // table may have switched to the format.
    EXPECT_TRUE(m_pShell->ActiveDocument()->IsDataState());
    EXPECT_FALSE(m_pShell->ActiveDocument()->GetTable()->IsInFormatState());
}

// --- the document template -------------------------------------------------------------------------------

TEST_F(ZaqsDocFileTest, TemplateNumbersNewReportsAndKeepsAtMostTwenty)
{
    CDocTemplate& documents = m_pShell->Template();
    const QStringList copiesBefore = WorkingCopies();
    EXPECT_EQ(m_pShell->NewDocument()->GetTitle(), QStringLiteral("report1"));
    EXPECT_EQ(m_pShell->NewDocument()->GetTitle(), QStringLiteral("report2"));
    // Two new reports have no file of their own, so only separate working copies keep their
    // contents apart.
    EXPECT_NE(dynamic_cast<CZaqsDoc*>(documents.Documents()[0])->WorkingCopy().ReportPath(),
              dynamic_cast<CZaqsDoc*>(documents.Documents()[1])->WorkingCopy().ReportPath());
    // The ASSERT also ends the loop: if a document could not be made, the count would stop growing
    // and the loop would not finish.
    while (documents.Documents().size() < size_t(CDocTemplate::kMaxDocuments))
        ASSERT_NE(m_pShell->NewDocument(), nullptr);
    // At the limit the next report is refused with a null pointer and a message, and the documents
    // already open stay as they are.
    EXPECT_EQ(m_pShell->NewDocument(), nullptr);
    EXPECT_TRUE(WasShown(QStringLiteral("打开文件个数超过限制！")));
    EXPECT_EQ(documents.Documents().size(), size_t(CDocTemplate::kMaxDocuments));
    EXPECT_TRUE(m_pShell->CloseAllDocuments(IUiHost::Answer::Yes)); // untitled reports are dropped
    EXPECT_TRUE(documents.Documents().empty());
    EXPECT_EQ(WorkingCopies(), copiesBefore); // every copy and placeholder went with its document
}

TEST_F(ZaqsDocFileTest, FileOpenAlreadyActivatesItsDocumentWhateverItsName)
{
    const QString path = MakeMonth();
    const QString other = MakeMonth(QStringLiteral("other.rep"));
    CZaqsDoc* month = Open(path);
    ASSERT_NE(month, nullptr);
    ASSERT_NE(Open(other), nullptr);
    // Opening the second report made it the active one, so a later return to the first can be told
    // from no change.
    EXPECT_NE(m_pShell->ActiveDocument(), month);
    // The same file under another name.
    const QString alias = PathOf(QStringLiteral("alias.rep"));
    ASSERT_TRUE(QFile::link(path, alias));
    // The link has another path but leads to the same file, and the result must be the very same
    // document, with the count still at 2.
    EXPECT_EQ(Open(alias), month);
    EXPECT_EQ(m_pShell->ActiveDocument(), month);
    EXPECT_EQ(m_pShell->Template().Documents().size(), 2u);
}

TEST_F(ZaqsDocFileTest, SaveAsOntoAFileAnotherDocumentHoldsIsRefused)
{
    auto dialogs = std::make_unique<CFakeAppDialogs>();
    // The reference is taken before the fake is moved into the global services. It stays usable
    // until other dialogs are set there.
    CFakeAppDialogs& scripted = *dialogs;
    GlobalServices().SetAppDialogs(std::move(dialogs));
    const QString path = MakeMonth();
    const QString other = MakeMonth(QStringLiteral("other.rep"));
    CZaqsDoc* month = Open(path);
    ASSERT_NE(Open(other), nullptr);
    const QByteArray before = BytesOf(other);
    // The dialog's answer names the file that the second document holds, and DoSave is given no
    // name, so it has to take this one.
    scripted.Script("ChooseFile", other);
    EXPECT_FALSE(month->DoSave(QString()));
    EXPECT_TRUE(WasShown(QStringLiteral("目标文件已打开不能覆盖!")));
    EXPECT_EQ(BytesOf(other), before);
    // Takes the fake out again, so that later tests do not meet its script.
    GlobalServices().SetAppDialogs(nullptr);
}

TEST_F(ZaqsDocFileTest, SizeOnTheCommandRoadChecksTheSizeRights)
{
    const QString path = MakeMonth();
    CZaqsDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    document->GetTable()->GetReadOnlyOperations().GetOperation(5).SetOn(true); // adding columns is locked
    // The first size asks for 5 columns and is refused whole, leaving 3. The second asks for 5
    // rows and 3 columns, needs no new column, and shows that the batch went on after the refusal.
    RunBatch(QStringLiteral("design\nsize 4, 5\nsize 5, 3\n"));
    EXPECT_TRUE(WasShown(QStringLiteral("'增加列'此操作只读"))) << Shown().toStdString();
    int rows = 0, cols = 0;
    ASSERT_TRUE(document->GetTableSize(rows, cols));
    EXPECT_EQ(rows, 5); // the second size adds rows only
    EXPECT_EQ(cols, 3);
}

TEST_F(ZaqsDocFileTest, SaveDialogOffersNoAccessAndExcelAsXlsx)
{
    auto dialogs = std::make_unique<CFakeAppDialogs>();
    CFakeAppDialogs& scripted = *dialogs;
    GlobalServices().SetAppDialogs(std::move(dialogs));
    CZaqsDoc* document = m_pShell->NewDocument();
    ASSERT_NE(document, nullptr);
    scripted.ScriptCancel("ChooseFile");
    // A new report has no file yet, so saving asks for a name; the scripted cancel makes the save
    // return false.
    EXPECT_FALSE(document->DoFileSave());
    // A cancelled request is recorded as well. It is kept here as a value because the fake is
    // replaced at the end of the test.
    const FileDialogRequest request = scripted.RequestOf<FileDialogRequest>(0);
    EXPECT_FALSE(request.filter.contains(QStringLiteral("mdb"))) << request.filter.toStdString();
    EXPECT_TRUE(request.filter.contains(QStringLiteral("*.xlsx")));
    EXPECT_EQ(request.proposedName, QStringLiteral("report1"));
    GlobalServices().SetAppDialogs(nullptr);
}

TEST_F(ZaqsDocFileTest, EverySavedReportIsHandedToTheServerCopy)
{
    QStringList saved;
    // The callback sits in an object shared by the whole process and refers to a local list, so it
    // has to be emptied before this test ends.
    CDocumentEnvironment::Instance().settings.afterReportSaved = [&saved](const QString& path) { saved << path; };
    const QString path = MakeMonth();
    CZaqsDoc* month = Open(path);
    ASSERT_NE(month, nullptr);
    EXPECT_TRUE(month->DoSave(path));
    const QString copy = PathOf(QStringLiteral("copy.rep"));
    // The copy goes to another path and must be reported too, once and after the first save.
    EXPECT_TRUE(month->DoSave(copy, false));
    CDocumentEnvironment::Instance().settings.afterReportSaved = {};
    EXPECT_EQ(saved, QStringList({path, copy}));
}
