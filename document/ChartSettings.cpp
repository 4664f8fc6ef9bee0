/*
 * Reads and writes a chart's settings directly at fixed offsets in one byte array. Rectangles, the
 * data area and fonts are put together from the private integer functions and the text helpers.
 * Offsets are not checked here, so the code relies on m_bytes being kSize bytes long; the
 * constructor and FromBytes establish that and no setter changes it.
 */
#include "document/ChartSettings.h"

#include "model/LittleEndian.h"

namespace {

// Places within a font: 16 two-byte units end at 32, the height fills 32 to 35, and four flag
// bytes from 36 complete the 40.
constexpr int kFaceUnits = 16;
constexpr int kFontHeight = 32;
constexpr int kFontFlags = 36;

int RectOffsetOf(ChartElement element)
{
    switch (element) {
    case ChartElement::YTitle:
        return ChartSettings::kYTitleRect;
    case ChartElement::XTitle:
        return ChartSettings::kXTitleRect;
    case ChartElement::Title:
        return ChartSettings::kTitleRect;
    case ChartElement::Legend:
        return ChartSettings::kLegendRect;
    case ChartElement::ChartArea:
        return ChartSettings::kChartRect;
    case ChartElement::None:
        break;
    }
    // Minus one marks an element without a rectangle, because 0 is a real offset, that of the
    // chart area.
    return -1;
}

} // namespace

ChartSettings::ChartSettings() : m_bytes(kSize, '\0') {}

ChartSettings ChartSettings::FromBytes(const QByteArray& bytes)
{
    ChartSettings settings;
    // Both calls are needed: left cuts 400 bytes to 360, leftJustified fills 100 bytes up with 260
    // zeros.
    settings.m_bytes = bytes.left(kSize).leftJustified(kSize, '\0');
    return settings;
}

QRect ChartSettings::Rect(int offset) const
{
    // QRect counts both corners as inside, so a stored left of 10 and right of 19 give width 10,
    // and a zeroed record gives a 1 by 1 rectangle, not an empty one.
    return QRect(QPoint(Int(offset), Int(offset + 4)), QPoint(Int(offset + 8), Int(offset + 12)));
}

void ChartSettings::SetRect(int offset, const QRect& rect)
{
    SetInt(offset, rect.left());
    SetInt(offset + 4, rect.top());
    SetInt(offset + 8, rect.right());
    SetInt(offset + 12, rect.bottom());
}

QRect ChartSettings::ElementRect(ChartElement element) const
{
    const int offset = RectOffsetOf(element);
    return offset < 0 ? QRect() : Rect(offset);
}

void ChartSettings::SetElementRect(ChartElement element, const QRect& rect)
{
    const int offset = RectOffsetOf(element);
    if (offset >= 0)
        SetRect(offset, rect);
}

void ChartSettings::SetArea(int firstRow, int firstCol, int lastRow, int lastCol)
{
    SetShort(kFirstRow, firstRow);
    SetShort(kFirstCol, firstCol);
    SetShort(kLastRow, lastRow);
    SetShort(kLastCol, lastCol);
}

QString ChartSettings::Text(int offset) const
{
    return LittleEndian::GetText(m_bytes.constData(), offset, kTextUnits);
}

void ChartSettings::SetText(int offset, const QString& text)
{
    LittleEndian::PutText(m_bytes.data(), offset, kTextUnits, text);
}

ChartFont ChartSettings::Font(int offset) const
{
    ChartFont font;
    font.face = LittleEndian::GetText(m_bytes.constData(), offset, kFaceUnits);
    font.height = Int(offset + kFontHeight);
    const char* flags = m_bytes.constData() + offset + kFontFlags;
    // A nonzero flag byte counts as set, but SetFont writes 1, so a stored 2 becomes 1 once the
    // font is written back.
    font.italic = flags[0] != 0;
    font.bold = flags[1] != 0;
    font.underline = flags[2] != 0;
    font.strikeout = flags[3] != 0;
    return font;
}

void ChartSettings::SetFont(int offset, const ChartFont& font)
{
    LittleEndian::PutText(m_bytes.data(), offset, kFaceUnits, font.face);
    SetInt(offset + kFontHeight, font.height);
    char* flags = m_bytes.data() + offset + kFontFlags;
    flags[0] = font.italic ? 1 : 0;
    flags[1] = font.bold ? 1 : 0;
    flags[2] = font.underline ? 1 : 0;
    flags[3] = font.strikeout ? 1 : 0;
}

int ChartSettings::Int(int offset) const
{
    return LittleEndian::Get<qint32>(m_bytes.constData(), offset);
}

void ChartSettings::SetInt(int offset, int value)
{
    LittleEndian::Put<qint32>(m_bytes.data(), offset, qint32(value));
}

int ChartSettings::Short(int offset) const
{
    return LittleEndian::Get<qint16>(m_bytes.constData(), offset);
}

void ChartSettings::SetShort(int offset, int value)
{
    // Fields of this width hold -32768 to 32767; the cast keeps the low 16 bits, so 40000 would
    // read back as -25536.
    LittleEndian::Put<qint16>(m_bytes.data(), offset, qint16(value));
}
