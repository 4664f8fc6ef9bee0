#include "app/startup/LaunchString.h"

#include <QRegularExpression>

namespace {

const QString kMarker1 = QStringLiteral("@1@");
const QString kMarker2 = QStringLiteral("@2@");
const QString kMarker3 = QStringLiteral("@3@");
constexpr qsizetype kMarkerLength = 3;
constexpr qsizetype kLanguageField = 6;
constexpr qsizetype kFieldsWithFile = 8;

// The text from the end of the marker at `from` to `to`; empty when the two stand in the wrong order.
QString Between(const QString& text, qsizetype from, qsizetype to)
{
    const qsizetype start = from + kMarkerLength;
    return to >= start ? text.mid(start, to - start) : QString();
}

} // namespace

PdfBatchRequest CLaunchString::PdfRequest() const
{
    PdfBatchRequest request;
    if (m_text.size() <= kMinLength)
        return request;
    const qsizetype at1 = m_text.indexOf(kMarker1);
    const qsizetype at2 = m_text.indexOf(kMarker2);
    const qsizetype at3 = m_text.indexOf(kMarker3);
    if (at1 < 0 || at2 < 0 || at3 < 0)
        return request;
    request.reportFile = Between(m_text, at1, at2);
    request.pdfFile = Between(m_text, at2, at3);
    request.keywords = m_text.mid(at3 + kMarkerLength);
    request.active = true;
    return request;
}

bool CLaunchString::DropMrEnding()
{
    if (!m_text.toUpper().endsWith(QStringLiteral("\tMR}")))
        return false;
    m_text.chop(4);
    m_text += u'}';
    return true;
}

bool CLaunchString::IsGdpLaunch() const
{
    return m_text.toUpper().contains(QStringLiteral("GDP"));
}

QString CLaunchString::LanguageCode() const
{
    if (IsGdpLaunch())
        return QString();
    const QString upper = m_text.toUpper();
    const qsizetype open = upper.indexOf(u'{');
    const qsizetype close = upper.lastIndexOf(u'}');
    if (open >= 0 && close > open) {
        const QStringList fields = upper.mid(open + 1, close - open - 1).split(u'\t');
        if (fields.size() >= kFieldsWithFile)
            return IsLanguageTag(fields.at(kLanguageField)) ? fields.at(kLanguageField) : QString();
    }
    const qsizetype tab = upper.lastIndexOf(u'\t');
    const QString code = tab >= 0 && close > tab ? upper.mid(tab + 1, close - tab - 1) : QString();
    return IsLanguageTag(code) ? code : QString();
}

QString CLaunchString::Head() const
{
    const qsizetype tab = m_text.indexOf(u'\t');
    return tab >= 0 ? m_text.left(tab) : QString();
}

bool CLaunchString::IsLanguageTag(const QString& code)
{
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*$"));
    return tag.match(code).hasMatch();
}
