/*
 * Turns a cell's font attributes into a QFont in two steps. FontSizeToPixels builds a LogFont with
 * the height scaled to the zoom, and FontFor looks that up in the cache, calling MakeFont on a
 * miss. A new zoom gives other heights and so other cache entries.
 */
#include "view/CellFont.h"

#include "view/ViewUnits.h"

#include <QFontMetrics>
#include <algorithm>

namespace CellFonts {

namespace {
constexpr int kGb2312CharSet = 134;
constexpr int kDefaultCharSet = 1;
constexpr int kLastChineseFace = 7;
constexpr int kStringPrecision = 1;
constexpr int kClipPrecision = 3;
constexpr int kProofQuality = 2;
} // namespace

LogFont FontSizeToPixels(const CellFont& attributes, float factor, const QString& faceName)
{
    LogFont font;
    // An index outside the size table takes the nearest end instead of reading past it.
    const int sizeIndex = std::clamp(attributes.sizeIndex, 0, int(kFontSizes.size()) - 1);
    font.m_nHeight = ViewUnits::ScaleDown(kFontSizes[size_t(sizeIndex)], factor);
    // The normal weight goes in first, so that the style applied next can still change it.
    font.m_nWeight = 400;
    CUiFontHelper::ApplyFontStyle(attributes.style, font);
    font.m_nCharSet = attributes.nameIndex > kLastChineseFace ? kDefaultCharSet : kGb2312CharSet;
    font.m_nOutPrecision = kStringPrecision;
    font.m_nClipPrecision = kClipPrecision;
    font.m_nQuality = kProofQuality;
    font.m_strFaceName = faceName;
    return font;
}

void InstallFaceSubstitutions()
{
    // The static's initialiser runs once per process, so MakeFont can call this each time without
    // adding the substitutes again.
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
        const QStringList song = {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
        QFont::insertSubstitutions(QStringLiteral("宋体"), song);
        QFont::insertSubstitutions(QStringLiteral("@宋体"), song);
        return true;
    }();
    (void)installed;
}

} // namespace CellFonts

QFont CCellFontCache::FontFor(const LogFont& font, const QFont& fallback)
{
    // Without a face or a height there is nothing to build; the fallback is returned and not
    // cached.
    if (font.m_strFaceName.isEmpty() || font.m_nHeight == 0)
        return fallback;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font.m_strFaceName)
                            .arg(font.m_nHeight)
                            .arg(font.m_nWeight)
                            .arg(int(font.m_bItalic))
                            .arg(int(font.m_bUnderline));
    auto found = m_fonts.constFind(key);
    if (found != m_fonts.constEnd())
        return *found;
    const QFont made = MakeFont(font);
    m_fonts.insert(key, made);
    return made;
}

QFont CCellFontCache::MakeFont(const LogFont& font)
{
    CellFonts::InstallFaceSubstitutions();
    QFont made(font.m_strFaceName);
    made.setWeight(font.m_nWeight >= 700 ? QFont::Bold : QFont::Normal);
    made.setItalic(font.m_bItalic);
    made.setUnderline(font.m_bUnderline);
    made.setStrikeOut(font.m_bStrikeOut);
    made.setStyleStrategy(QFont::PreferAntialias);
    // As in a Windows LOGFONT, a negative height is the character size and is used directly, while
    // a positive one is the height of the whole line.
    if (font.m_nHeight < 0) {
        made.setPixelSize(-font.m_nHeight);
        return made;
    }
    const int lineHeight = font.m_nHeight;
    int pixelSize = lineHeight;
    made.setPixelSize(pixelSize);
    // A line is usually taller than its pixel size, so a height of 16 starts at 16 and tries 15,
    // 14 and so on until the line fits, stopping at 1.
    while (pixelSize > 1 && QFontMetrics(made).height() > lineHeight) {
        --pixelSize;
        made.setPixelSize(pixelSize);
    }
    return made;
}
