#pragma once
// The fonts of cells: the logical font that a cell's font attributes ask for at a zoom (or print scale), and
// the Qt font that shows it. The faces of the report files are Windows faces; the program puts its own in
// their place ("Tahoma" is DejaVu Sans, "宋体" the Noto CJK serif face).
#include "document/ReportViewTypes.h"
#include "model/UiFontHelper.h"

#include <QFont>
#include <QHash>
#include <array>

namespace CellFonts {

// Point sizes of the font-size attribute 0 to 15.
inline constexpr std::array<int, 16> kFontSizes = {9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72, 120};

// The logical font of a cell at `factor`: height trunc(points x factor) (not rounded); weight, italic and
// underline from the style; GB2312 characters for the Chinese faces (index 0 to 7); `faceName` is the entry of
// the font-name list.
LogFont FontSizeToPixels(const CellFont& attributes, float factor, const QString& faceName);

// Puts the program's faces in place of the Windows faces of report files (once per process).
void InstallFaceSubstitutions();

} // namespace CellFonts

// Qt fonts for logical fonts, made once. A positive height is the line height: the pixel size shrinks until
// the font's line fits; a negative one is the em. A font that cannot be made (no face, no height) gives the
// fallback font, and no question is asked during a paint.
class CCellFontCache
{
public:
    QFont FontFor(const LogFont& font, const QFont& fallback);
    void Clear() { m_fonts.clear(); }

private:
    static QFont MakeFont(const LogFont& font);

    QHash<QString, QFont> m_fonts;
};
