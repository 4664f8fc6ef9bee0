/*
 * Drives CConfigProfile against real files in a temporary directory and checks both its sections
 * in memory and the bytes on disk. Load fills the sections from XML, the setters change them, and
 * Save writes them back. A successful Save empties the sections, while a failed one keeps them, so
 * the tests look at m_sections or at a getter to tell the two apart. The host of the fixture
 * records status texts and messages, which shows what the user was told.
 */
#include "model/ConfigProfile.h"
#include "tests/model/ServicesTestSupport.h"

#include <QFileInfo>

class ConfigProfileTest : public ServicesTest
{
protected:
    QString Path() const { return TempPath(QStringLiteral("Individualing.config")); }
};

// Load returns 0 when there is no file. The getters must leave m_sections empty, since a section
// added by a mere read would end up in the file at the next Save.
TEST_F(ConfigProfileTest, MissingFileGivesDefaultsAndGettersCreateNothing)
{
    CConfigProfile profile(Path());
    EXPECT_EQ(profile.Load(), 0);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("S"), QStringLiteral("E"), 5), 5);
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(profile.GetProfileNote(QStringLiteral("S"), QStringLiteral("E")), QString());
    EXPECT_EQ(profile.GetProfileParameter(QStringLiteral("S"), QStringLiteral("E"), 0), QString());
    EXPECT_EQ(profile.GetProfileParameterCount(QStringLiteral("S"), QStringLiteral("E")), 0);
    EXPECT_TRUE(profile.m_sections.empty());
    // Still one text after all the getters: the missing file is reported once, not per lookup.
    ASSERT_EQ(m_pHost->m_statusTexts.size(), 1);
    EXPECT_TRUE(m_pHost->m_statusTexts.first().contains(Path()));
}

// The default of 5 is for a missing entry only. An entry that exists but does not begin with a
// number gives 0, as x does, while 12abc gives 12 and a leading space before -4 is skipped.
TEST_F(ConfigProfileTest, IntegersReadTheLeadingNumber)
{
    CConfigProfile profile(Path());
    const struct
    {
        const char* value;
        int expected;
    } cases[] = {{"12abc", 12}, {"", 0}, {" -4", -4}, {"x", 0}};
    for (const auto& c : cases) {
        profile.SetProfileString(QStringLiteral("S"), QStringLiteral("E"), QString::fromUtf8(c.value));
        EXPECT_EQ(profile.GetProfileInt(QStringLiteral("S"), QStringLiteral("E"), 5), c.expected) << c.value;
    }
    profile.SetProfileInt(QStringLiteral("S"), QStringLiteral("N"), -17);
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("S"), QStringLiteral("N")), QStringLiteral("-17"));
}

// Setting parameter 3 of an entry that has none grows the list to four and leaves 0 to 2 with
// empty notes. Reading index -1 gives an empty string.
TEST_F(ConfigProfileTest, SavedLayoutHasAttributesInOrderAndEveryParameter)
{
    CConfigProfile profile(Path());
    profile.SetProfileInt(QStringLiteral("Formula"), QStringLiteral("OnlyCheckBeforeCalculate"), 0);
    profile.SetProfileNote(QStringLiteral("Formula"), QStringLiteral("OnlyCheckBeforeCalculate"), QStringLiteral("问&题"));
    profile.SetProfileParameter(QStringLiteral("Formula"), QStringLiteral("New"), 3, QStringLiteral("d"));
    EXPECT_EQ(profile.GetProfileParameterCount(QStringLiteral("Formula"), QStringLiteral("New")), 4);
    EXPECT_EQ(profile.GetProfileParameter(QStringLiteral("Formula"), QStringLiteral("New"), 1), QString());
    EXPECT_EQ(profile.GetProfileParameter(QStringLiteral("Formula"), QStringLiteral("New"), -1), QString());
    ASSERT_TRUE(profile.Save());
    EXPECT_TRUE(profile.m_sections.empty());

    // Compared byte by byte: tabs, CRLF line ends, no line end after the root, and the attributes
    // in the order Name, Value, Note. An entry without a note omits the attribute, while a
    // parameter writes it even when empty.
    EXPECT_EQ(ReadFile(Path()),
              QByteArray("<?xml version='1.0' encoding='utf-8'?>\r\n"
                         "<ReportData>\r\n"
                         "\t<ProFile>\r\n"
                         "\t\t<Section Name=\"Formula\">\r\n"
                         "\t\t\t<Entry Name=\"OnlyCheckBeforeCalculate\" Value=\"0\" Note=\"问&amp;题\"/>\r\n"
                         "\t\t\t<Entry Name=\"New\" Value=\"\">\r\n"
                         "\t\t\t\t<Parameter Value=\"0\" Note=\"\"/>\r\n"
                         "\t\t\t\t<Parameter Value=\"1\" Note=\"\"/>\r\n"
                         "\t\t\t\t<Parameter Value=\"2\" Note=\"\"/>\r\n"
                         "\t\t\t\t<Parameter Value=\"3\" Note=\"d\"/>\r\n"
                         "\t\t\t</Entry>\r\n"
                         "\t\t</Section>\r\n"
                         "\t</ProFile>\r\n"
                         "</ReportData>"));

    // A second object reads the file, so the values cannot come from memory; the ampersand must
    // survive being escaped and read back.
    CConfigProfile reread(Path());
    EXPECT_EQ(reread.Load(), 1);
    EXPECT_EQ(reread.GetProfileNote(QStringLiteral("Formula"), QStringLiteral("OnlyCheckBeforeCalculate")), QStringLiteral("问&题"));
    EXPECT_EQ(reread.GetProfileParameter(QStringLiteral("Formula"), QStringLiteral("New"), 3), QStringLiteral("d"));
}

// The number of Parameter elements gives the size of the list, and Value gives the place in it.
// Four elements allow places 0 to 3, so zero and one swap into order, index 7 falls outside and
// loses its note, and the element without an index fills no place. Places 2 and 3 therefore read
// as empty.
TEST_F(ConfigProfileTest, ParametersAreOrderedByTheirIndex)
{
    WriteFile(Path(), "<ReportData><ProFile><Section Name='S'><Entry Name='E' Value='1'>"
                      "<Parameter Value='1' Note='one'/><Parameter Value='0' Note='zero'/>"
                      "<Parameter Value='7' Note='dropped'/><Parameter Note='no index'/>"
                      "</Entry></Section></ProFile></ReportData>");
    CConfigProfile profile(Path());
    ASSERT_EQ(profile.Load(), 1);
    ASSERT_EQ(profile.GetProfileParameterCount(QStringLiteral("S"), QStringLiteral("E")), 4);
    EXPECT_EQ(profile.GetProfileParameter(QStringLiteral("S"), QStringLiteral("E"), 0), QStringLiteral("zero"));
    EXPECT_EQ(profile.GetProfileParameter(QStringLiteral("S"), QStringLiteral("E"), 1), QStringLiteral("one"));
    EXPECT_EQ(profile.GetProfileParameter(QStringLiteral("S"), QStringLiteral("E"), 2), QString());
    EXPECT_EQ(profile.GetProfileParameter(QStringLiteral("S"), QStringLiteral("E"), 3), QString());
}

// Lookup takes the first section whose name matches exactly, so a lower-case s finds nothing. The
// second section cannot be reached by name but must survive Save, or rewriting the file would lose
// data. The root element may have any name.
TEST_F(ConfigProfileTest, DuplicateSectionsAreKeptAndTheFirstIsFound)
{
    WriteFile(Path(), "<?xml version='1.0' encoding='utf-8'?><AnyRoot><ProFile>"
                      "<Section Name='S'><Entry Name='E' Value='first'/></Section>"
                      "<Section Name='S'><Entry Name='E' Value='second'/></Section>"
                      "</ProFile></AnyRoot>");
    CConfigProfile profile(Path());
    ASSERT_EQ(profile.Load(), 1);
    EXPECT_EQ(profile.m_sections.size(), 2u);
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("S"), QStringLiteral("E")), QStringLiteral("first"));
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("s"), QStringLiteral("E")), QString());
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(ReadFile(Path()).count("<Section Name=\"S\">"), 2);
}

// Load returns 1 here too, because a file was found; the damage shows in the empty sections, the
// copy and the status text. The third case is well-formed XML, so an index that is no number
// condemns the whole file, whereas a missing index is accepted in the test above.
TEST_F(ConfigProfileTest, DamagedFileGivesDefaultsKeepsACopyAndSaysSo)
{
    const struct
    {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"not xml", "<ReportData><ProFile><Section"},
        {"no ProFile", "<ReportData><Other/></ReportData>"},
        {"index no number", "<R><ProFile><Section Name='S'><Entry Name='E'><Parameter Value='x' Note='n'/></Entry></Section></ProFile></R>"},
    };
    for (const auto& c : cases) {
        WriteFile(Path(), c.content);
        // Leftovers of the case before are removed, so each case must make its own copy and its
        // own status text.
        QFile::remove(Path() + QStringLiteral(".damaged"));
        m_pHost->m_statusTexts.clear();
        CConfigProfile profile(Path());
        // A value set before Load must be gone afterwards: defaults means empty sections, not the
        // old contents.
        profile.SetProfileString(QStringLiteral("Old"), QStringLiteral("E"), QStringLiteral("v"));
        EXPECT_EQ(profile.Load(), 1) << c.name;
        EXPECT_TRUE(profile.m_sections.empty()) << c.name;
        EXPECT_EQ(ReadFile(profile.DamagedCopyPath()), c.content) << c.name;
        ASSERT_EQ(m_pHost->m_statusTexts.size(), 1) << c.name;
        EXPECT_TRUE(m_pHost->m_statusTexts.first().contains(profile.DamagedCopyPath())) << c.name;
    }
}

// Save must refuse before it touches the file, and the value stays in memory so the change is not
// lost.
TEST_F(ConfigProfileTest, WriteProtectedFileIsLeftAlone)
{
    WriteFile(Path(), "<ReportData><ProFile/></ReportData>");
    QFile::setPermissions(Path(), QFileDevice::ReadOwner);
    ASSERT_TRUE(CConfigProfile::IsWriteProtected(QFileInfo(Path()))); // also for a user whose rights ignore it
    CConfigProfile profile(Path());
    profile.SetProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("v"));
    EXPECT_FALSE(profile.Save());
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("S"), QStringLiteral("E")), QStringLiteral("v"));
    EXPECT_EQ(ReadFile(Path()), QByteArray("<ReportData><ProFile/></ReportData>"));
}

TEST_F(ConfigProfileTest, OnlyAnExistingFileWithoutWritePermissionIsProtected)
{
    EXPECT_FALSE(CConfigProfile::IsWriteProtected(QFileInfo(Path()))); // none yet: Save creates it
    WriteFile(Path(), "<ReportData><ProFile/></ReportData>");
    EXPECT_FALSE(CConfigProfile::IsWriteProtected(QFileInfo(Path())));
    // Qt keeps the rights of the owner and of the current user as separate flags; both are set to
    // read here and no write flag remains.
    QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    EXPECT_TRUE(CConfigProfile::IsWriteProtected(QFileInfo(Path())));
}

// A plain file stands where the path needs a directory, so the write fails whatever rights the
// user has. Here the failure also reaches the user as one message.
TEST_F(ConfigProfileTest, FailedWriteKeepsTheProfileInMemory)
{
    WriteFile(TempPath(QStringLiteral("plain")), "x");
    CConfigProfile profile(TempPath(QStringLiteral("plain/Individualing.config")));
    profile.SetProfileString(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("v"));
    EXPECT_FALSE(profile.Save());
    EXPECT_EQ(profile.GetProfileString(QStringLiteral("S"), QStringLiteral("E")), QStringLiteral("v"));
    EXPECT_EQ(m_pHost->m_messages.size(), 1);
}
