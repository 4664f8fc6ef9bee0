/*
 * Checks how the interface font table is filled from profile entries, built-in defaults and the
 * list of installed fonts, and how fonts are chosen by language and style code. Loading reads the
 * profile and then writes the resulting faces back to it, so entries and installed fonts have to
 * be set before the load. The style codes are applied to a font record without any services.
 */
#include "model/GlobalServices.h"
#include "model/UiFontHelper.h"
#include "tests/model/ServicesTestSupport.h"

class UiFontHelperTest : public ServicesTest
{
protected:
    CConfigProfile& Profile() { return *m_services.GetPersonalProfile(); }
    // Profile keys count from 1 and the table from 0, so Font1 belongs to FontName(0).
    QString ProfileFont(int number) { return Profile().GetProfileString(QStringLiteral("Fonts"), QStringLiteral("Font%1").arg(number)); }

    CGlobalServices m_services;
};

TEST_F(UiFontHelperTest, HeadlessTableKeepsDefaultsAndProfileFaces)
{
    CUiFontHelper& fonts = *m_services.GetUiFontHelper();
    Profile().SetProfileString(QStringLiteral("Fonts"), QStringLiteral("Font2"), QStringLiteral("Noto Serif CJK SC"));
    // A face of 300 characters is dropped for the default of its slot, while the 255 characters of
    // the next entry are kept whole.
    Profile().SetProfileString(QStringLiteral("Fonts"), QStringLiteral("Font3"), QString(300, QLatin1Char('x')));
    Profile().SetProfileString(QStringLiteral("Fonts"), QStringLiteral("Font4"), QString(255, QLatin1Char('y')));
    m_services.InitFontTable();
    EXPECT_EQ(fonts.FontName(0), QStringLiteral("宋体"));
    EXPECT_EQ(fonts.FontName(1), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(fonts.FontName(2), QStringLiteral("黑体"));
    EXPECT_EQ(fonts.FontName(3), QString(255, QLatin1Char('y')));
    EXPECT_EQ(fonts.FontName(8), QStringLiteral("Algerian"));
    // The table has 16 slots, 0 to 15; an index past them gives an empty name.
    EXPECT_EQ(fonts.FontName(16), QString());
    // The load also replaces entries it did not accept: Font3 now holds the default instead of the
    // 300 characters.
    for (int number = 1; number <= 16; ++number)
        EXPECT_EQ(ProfileFont(number), fonts.FontName(number - 1)) << number;
}

TEST_F(UiFontHelperTest, FacesThatAreNotInstalledTakeInstalledOnesInOrder)
{
    CUiFontHelper& fonts = *m_services.GetUiFontHelper();
    QStringList installed;
    for (int i = 0; i < 16; ++i) {
        // Lower-casing means that a default in Latin letters can be found only by a comparison
        // that ignores case.
        if (i != 8 && i != 10) // neither Algerian nor Arial Black
            installed.append(CUiFontHelper::DefaultFonts()[i].toLower());
    }
    // Placed first so that the first missing face, slot 8, takes it. Slot 10 then takes the second
    // name, although slot 0 already uses that face: substitutes may repeat a face.
    installed.prepend(QStringLiteral("Noto Sans CJK SC"));
    fonts.SetInstalledFonts(installed);
    fonts.LoadFontTable();
    EXPECT_EQ(fonts.FontName(0), QStringLiteral("宋体"));
    EXPECT_EQ(fonts.FontName(8), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(fonts.FontName(10), QStringLiteral("宋体")); // the running position moved past the first name
    EXPECT_EQ(ProfileFont(9), QStringLiteral("Noto Sans CJK SC"));

    // Slot 0 uses up the single installed name. The later slots find nothing left and become
    // empty, and the empty names are written to the profile too.
    fonts.SetInstalledFonts({QStringLiteral("Only One")});
    fonts.LoadFontTable();
    EXPECT_EQ(fonts.FontName(0), QStringLiteral("Only One"));
    EXPECT_EQ(fonts.FontName(1), QString());
    EXPECT_EQ(ProfileFont(16), QString());
}

TEST_F(UiFontHelperTest, InterfaceFontFollowsTheLanguage)
{
    const CUiFontHelper& fonts = *m_services.GetUiFontHelper();
    LogFont font = fonts.GetUiLogFont();
    EXPECT_EQ(font.m_strFaceName, QStringLiteral("Tahoma"));
    EXPECT_EQ(font.m_nHeight, 13);
    EXPECT_EQ(font.m_nCharSet, 134);
    EXPECT_EQ(font.m_nWeight, 400);
    for (const char* language : {"ZH-CN", "ZH-TW"}) {
        // The helper was fetched before this change, so the language is looked up at each call and
        // not kept from the start.
        m_services.GetCodePageConverter()->m_strLanguage = QString::fromUtf8(language);
        EXPECT_EQ(fonts.GetUiLogFont().m_strFaceName, QStringLiteral("宋体")) << language;
    }
}

TEST(UiFontStyle, CodesSetWeightItalicAndUnderline)
{
    // The codes are a list of combinations, not bit flags: 3 is underline alone, not 1 and 2
    // together, and bold with italic is 4.
    const struct
    {
        int code;
        int weight;
        bool italic;
        bool underline;
    } cases[] = {{0, 400, false, false}, {1, 700, false, false}, {2, 400, true, false}, {3, 400, false, true},
                 {4, 700, true, false},  {5, 700, false, true},  {6, 400, true, true},   {7, 700, true, true}};
    for (const auto& c : cases) {
        LogFont font;
        // Set beforehand to show that applying a style leaves strikeout as it was.
        font.m_bStrikeOut = true;
        CUiFontHelper::ApplyFontStyle(c.code, font);
        EXPECT_EQ(font.m_nWeight, c.weight) << c.code;
        EXPECT_EQ(font.m_bItalic, c.italic) << c.code;
        EXPECT_EQ(font.m_bUnderline, c.underline) << c.code;
        EXPECT_TRUE(font.m_bStrikeOut);
    }
    // Codes outside the list leave the font unchanged instead of resetting it to a plain style.
    for (const int code : {9, -1}) {
        LogFont font;
        font.m_nWeight = 123;
        font.m_bItalic = true;
        CUiFontHelper::ApplyFontStyle(code, font);
        EXPECT_EQ(font.m_nWeight, 123);
        EXPECT_TRUE(font.m_bItalic);
    }
}
