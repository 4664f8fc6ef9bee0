#pragma once
// The font of the user interface and the table of the 16 font faces that cell formats name by index.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class CGlobalServices;

// A logical font as the interface asks the system for it.
struct LogFont
{
    int m_nHeight = 0;
    int m_nWidth = 0;
    int m_nEscapement = 0;
    int m_nOrientation = 0;
    int m_nWeight = 400;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bStrikeOut = false;
    int m_nCharSet = 0;
    int m_nOutPrecision = 0;
    int m_nClipPrecision = 0;
    int m_nQuality = 0;
    int m_nPitchAndFamily = 0;
    QString m_strFaceName;
};

class CUiFontHelper
{
public:
    static constexpr int kFontCount = 16;
    static constexpr int kMaxFaceLength = 255;
    static constexpr int kMaxInstalledFonts = 512;
    // Menu-bar height of a 96 dpi screen, the default until the application measures its own.
    static constexpr int kDefaultMenuBarHeight = 19;

    static const std::array<QString, kFontCount>& DefaultFonts();

    explicit CUiFontHelper(CGlobalServices& services);
    virtual ~CUiFontHelper() = default;

    // The interface font: menu-bar height - 6, weight 400, GB2312 character set, "宋体" for a Chinese
    // interface language and "Tahoma" otherwise.
    LogFont GetUiLogFont() const;
    // Sets weight, italic and underline from style code 0-7; any other code leaves `font` as it was.
    static void ApplyFontStyle(int styleCode, LogFont& font);

    // Fills the table: defaults, then the personal profile's "Fonts"/"Font1".."Font16", then faces that are
    // not installed replaced by installed ones, and writes the table back to the profile. While the installed
    // fonts are unknown (no interface has reported them) every face is kept.
    void LoadFontTable();
    // The installed face names (the first kMaxInstalledFonts are used).
    void SetInstalledFonts(const QStringList& names);

    QString FontName(int index) const;

    std::array<QString, kFontCount> m_aszFonts;
    int m_nMenuBarHeight = kDefaultMenuBarHeight;

private:
    void ReplaceMissingFaces();

    CGlobalServices& m_services;
    std::optional<QStringList> m_installedFonts;
};
