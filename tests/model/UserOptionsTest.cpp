/*
 * Checks how the user options enter a configuration profile: building the options object adds
 * missing entries with a default, a note and the texts of the choices, and leaves existing values
 * alone. The options and the profile share their state, so a value changed in the profile shows in
 * the next getter call. The last test runs the whole service object and reads the written files
 * back from disk.
 */
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/UserOptions.h"
#include "tests/model/ServicesTestSupport.h"

#include <QDir>
#include <QFileInfo>

class UserOptionsTest : public ServicesTest
{
protected:
    // Place of the personal profile in the test's own directory; the system profile is expected
    // beside it.
    QString PersonalProfilePath() const { return TempPath(QStringLiteral("install/zaq/config/Individualing.config")); }
};

TEST_F(UserOptionsTest, RegistersEveryOptionWithDefaultNoteAndChoices)
{
    CConfigProfile profile(TempPath(QStringLiteral("p.config")));
    // The constructor does the registering, so the profile is complete from here on without a load
    // or a getter call.
    CUserOptions options(profile);
    // The note and the choices are string table numbers, compared through LoadResString, so the
    // expectations hold for the language that is loaded.
    const struct
    {
        const char* section;
        const char* entry;
        int value;
        int note;
        std::vector<int> choices;
    } expected[] = {
        {"Individualing", "AutoBreakPage", 1, 63223, {63224, 63225}},
        {"Individualing", "PercentVersion", 1, 63226, {63227, 63228}},
        {"Formula", "OnlyCheckBeforeCalculate", 0, 63229, {63230, 63231}},
        {"FileManager", "PathUser", 1, 63232, {63233, 63234}},
        {"FileSync", "SaveFileToServer", 0, 63283, {63284, 63285, 63321, 63320}},
        {"ResultSetting", "ShowZeroResult", 0, 63295, {63296, 63297}},
        {"Individualing", "Calculate Error Formula", 1, 63217, {63218, 63219}},
        {"Individualing", "Other Product Formula into log file", 0, 63220, {63221, 63222}},
        {"Individualing", "Open default sheet", 1, 63243, {63244, 63245}},
    };
    // Counting the entries over the sections catches an option that is registered but not listed
    // above; the loop below would miss it.
    int entries = 0;
    for (const auto& section : profile.m_sections)
        entries += static_cast<int>(section->m_entries.size());
    EXPECT_EQ(entries, 9);
    for (const auto& e : expected) {
        const QString section = QString::fromUtf8(e.section);
        const QString entry = QString::fromUtf8(e.entry);
        EXPECT_EQ(profile.GetProfileString(section, entry), QString::number(e.value)) << e.entry;
        EXPECT_EQ(profile.GetProfileNote(section, entry), LoadResString(e.note)) << e.entry;
        // A wrong count ends the test here, before the loop asks for choices by index.
        ASSERT_EQ(profile.GetProfileParameterCount(section, entry), static_cast<int>(e.choices.size())) << e.entry;
        for (int k = 0; k < static_cast<int>(e.choices.size()); ++k)
            EXPECT_EQ(profile.GetProfileParameter(section, entry, k), LoadResString(e.choices[k])) << e.entry << k;
    }
    EXPECT_EQ(options.GetAutoBreakPage(), 1);
    EXPECT_EQ(options.GetPercentVersion(), 1);
    // The value is changed in the profile, past the options object. The getter must still return
    // 0, and the member holds the same value after the call.
    profile.SetProfileInt(QStringLiteral("Individualing"), QStringLiteral("AutoBreakPage"), 0);
    EXPECT_EQ(options.GetAutoBreakPage(), 0);
    EXPECT_EQ(options.m_nAutoBreakPage, 0);
}

TEST_F(UserOptionsTest, ExistingValuesAreKeptAndNotesFollowTheLanguage)
{
    CConfigProfile profile(TempPath(QStringLiteral("p.config")));
    profile.SetProfileInt(QStringLiteral("ResultSetting"), QStringLiteral("ShowZeroResult"), 1);
    // The 7 differs from the default 0, so it can survive only if the constructor does not
    // overwrite a value that is already there.
    profile.SetProfileInt(QStringLiteral("FileSync"), QStringLiteral("SaveFileToServer"), 7);
    profile.SetProfileNote(QStringLiteral("Formula"), QStringLiteral("OnlyCheckBeforeCalculate"), QStringLiteral("old note"));
    // The language has to be loaded before the options are built, because the constructor writes
    // the notes. It replaces "old note", so a note, unlike a value, is not kept.
    ASSERT_TRUE(LoadLanguageStringTable(QStringLiteral(ZAQ_TEST_DATA_DIR "/strings/en-US.tsv")));
    CUserOptions options(profile);
    // The fallback -1 differs from the stored values, so a missing entry cannot pass for a kept
    // one.
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("ResultSetting"), QStringLiteral("ShowZeroResult"), -1), 1);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("FileSync"), QStringLiteral("SaveFileToServer"), -1), 7);
    EXPECT_EQ(profile.GetProfileNote(QStringLiteral("Formula"), QStringLiteral("OnlyCheckBeforeCalculate")), QStringLiteral("Check nested formulas"));
}

TEST_F(UserOptionsTest, ARunThatNeverReadTheOptionsStillWritesThem)
{
    const QString path = PersonalProfilePath();
    // A profile left from before would make the check below meaningless, as its entries could come
    // from that file.
    ASSERT_FALSE(QFileInfo::exists(path));
    {
        CGlobalServices services;
        services.GetSystemProfile()->SetProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("v"));
        services.Shutdown();
    }
    // A new profile object sees just what reached the disk, after the services have been shut down
    // and destroyed.
    CConfigProfile written(path);
    ASSERT_EQ(written.Load(), 1);
    EXPECT_EQ(written.GetProfileString(QStringLiteral("Individualing"),
                                       QStringLiteral("Open default sheet")),
              QStringLiteral("1"));
    EXPECT_EQ(written.GetProfileParameterCount(QStringLiteral("FileSync"), QStringLiteral("SaveFileToServer")), 4);

    CConfigProfile system(QFileInfo(path).dir().filePath(QStringLiteral("zaqSystem.config")));
    ASSERT_EQ(system.Load(), 1);
    EXPECT_EQ(system.GetProfileString(QStringLiteral("S"), QStringLiteral("E")), QStringLiteral("v"));
}
