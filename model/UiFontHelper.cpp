/*
 * Builds the interface font and keeps the table of faces that cell formats refer to by index. The
 * table starts as the defaults; LoadFontTable rebuilds it from the personal profile and writes the
 * result back. Replacing missing faces depends on the installed names, so SetInstalledFonts has to
 * run before LoadFontTable to have an effect on it.
 */
#include "model/UiFontHelper.h"

#include "model/CodePageConverter.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"

namespace {

const QString kFontsSection = QStringLiteral("Fonts");
const int kGb2312CharSet = 134;
const int kStringPrecision = 1;
const int kClipPrecision = 3;
const int kProofQuality = 2;
const int kNormalWeight = 400;
const int kBoldWeight = 700;

QString FontEntry(int number)
{
    return QStringLiteral("Font%1").arg(number);
}

struct FontStyle
{
    int weight;
    bool italic;
    bool underline;
};

// The style code is the index, so the order is fixed: code 4 gives weight 700 with italic, code 7
// adds underline.
const std::array<FontStyle, 8> kFontStyles = {{
    {kNormalWeight, false, false}, // normal
    {kBoldWeight, false, false},   // bold
    {kNormalWeight, true, false},  // italic
    {kNormalWeight, false, true},  // underline
    {kBoldWeight, true, false},    // bold italic
    {kBoldWeight, false, true},    // bold underline
    {kNormalWeight, true, true},   // italic underline
    {kBoldWeight, true, true},     // bold italic underline
}};

} // namespace

// The position in this list is the index that FontName takes, and position 0 belongs to the entry
// Font1. Reordering would change the face behind a stored index.
const std::array<QString, CUiFontHelper::kFontCount>& CUiFontHelper::DefaultFonts()
{
    static const std::array<QString, kFontCount> fonts = {
        QStringLiteral("宋体"), QStringLiteral("仿宋_GB2312"), QStringLiteral("黑体"), QStringLiteral("楷体_GB2312"),
        // Vertical-writing forms of the four Chinese faces.
        QStringLiteral("@宋体"), QStringLiteral("@仿宋_GB2312"), QStringLiteral("@黑体"), QStringLiteral("@楷体_GB2312"),
        QStringLiteral("Algerian"), QStringLiteral("Arial"), QStringLiteral("Arial Black"), QStringLiteral("Arial Narrow"),
        QStringLiteral("Tahoma"), QStringLiteral("Symbol"), QStringLiteral("Wingdings"), QStringLiteral("Modern"),
    };
    return fonts;
}

CUiFontHelper::CUiFontHelper(CGlobalServices& services)
    : m_aszFonts(DefaultFonts())
    , m_services(services)
{
}

LogFont CUiFontHelper::GetUiLogFont() const
{
    LogFont font;
    // The default menu bar height of 19 gives a font height of 13.
    font.m_nHeight = m_nMenuBarHeight - 6;
    font.m_nWeight = kNormalWeight;
    font.m_nCharSet = kGb2312CharSet;
    font.m_nOutPrecision = kStringPrecision;
    font.m_nClipPrecision = kClipPrecision;
    font.m_nQuality = kProofQuality;
    const QString language = m_services.GetCodePageConverter()->m_strLanguage;
    const bool chinese = language == QLatin1String("ZH-CN") || language == QLatin1String("ZH-TW");
    font.m_strFaceName = chinese ? QStringLiteral("宋体") : QStringLiteral("Tahoma");
    return font;
}

void CUiFontHelper::ApplyFontStyle(int styleCode, LogFont& font)
{
    if (styleCode < 0 || styleCode >= static_cast<int>(kFontStyles.size()))
        return;
    const FontStyle& style = kFontStyles[styleCode];
    font.m_nWeight = style.weight;
    font.m_bItalic = style.italic;
    font.m_bUnderline = style.underline;
}

void CUiFontHelper::SetInstalledFonts(const QStringList& names)
{
    // Even an empty list counts as known from here on, and the next LoadFontTable then checks
    // faces against it.
    m_installedFonts = names.mid(0, kMaxInstalledFonts);
}

QString CUiFontHelper::FontName(int index) const
{
    return index >= 0 && index < kFontCount ? m_aszFonts[index] : QString();
}

void CUiFontHelper::LoadFontTable()
{
    CConfigProfile* profile = m_services.GetPersonalProfile();
    m_aszFonts = DefaultFonts();
    for (int number = 1; number <= kFontCount; ++number) {
        const QString face = profile->GetProfileString(kFontsSection, FontEntry(number));
        // An entry that is missing, empty or longer than kMaxFaceLength leaves the default in its
        // place.
        if (!face.isEmpty() && face.size() <= kMaxFaceLength)
            m_aszFonts[number - 1] = face;
    }
    if (m_installedFonts)
        ReplaceMissingFaces();
    // Written after the replacement, so the profile holds the faces actually in use.
    for (int number = 1; number <= kFontCount; ++number)
        profile->SetProfileString(kFontsSection, FontEntry(number), m_aszFonts[number - 1]);
}

void CUiFontHelper::ReplaceMissingFaces()
{
    const QStringList& installed = *m_installedFonts;
    for (QString& face : m_aszFonts) {
        // Clearing marks the slot for the second pass; the faces that stay keep their index.
        if (!installed.contains(face, Qt::CaseInsensitive))
            face.clear();
    }
    // One running position walks the installed list; each cleared face takes the next installed name.
    qsizetype next = 0;
    // If slots 2 and 5 were cleared, they take installed names 0 and 1. When the names run out,
    // the remaining slots stay empty; they are saved empty, and the next load starts them from the
    // default again.
    for (QString& face : m_aszFonts) {
        if (face.isEmpty() && next < installed.size())
            face = installed[next++];
    }
}
