#include "app/startup/LaunchFields.h"

#include <QList>

namespace {

const QString kPlainPrefix = QStringLiteral("|GL|");
const QString kGdpMarker = QStringLiteral("GDP");
constexpr qsizetype kGdpSkip = 4; // the marker and the one character after it

// The "-L{...}" form of a plain or GDP text.
QString PortalForm(QString fields)
{
    fields.replace(u'|', u'\t');
    return QStringLiteral("-L{") + fields + u'}';
}

// Positions of the TABs that bound the fields: at most one per field boundary.
QList<qsizetype> TabPositions(const QString& text)
{
    QList<qsizetype> tabs;
    for (qsizetype at = text.indexOf(u'\t'); at >= 0 && tabs.size() < CLaunchFields::kMaxFields;
         at = text.indexOf(u'\t', at + 1))
        tabs.append(at);
    return tabs;
}

} // namespace

CLaunchFields CLaunchFields::Parse(const QString& text)
{
    CLaunchFields parsed;
    QString work = text;
    const qsizetype gdpAt = text.toUpper().indexOf(kGdpMarker);
    const bool plain = text.left(kPlainPrefix.size()).toUpper() == kPlainPrefix;
    if (gdpAt < 0 && !plain) {
        parsed.m_fieldCount = int(text.count(u'\t')) + 1;
    } else if (plain) {
        parsed.m_gdp = GdpMode::Cleared;
        work = PortalForm(text.mid(kPlainPrefix.size()));
    } else {
        parsed.m_gdp = GdpMode::Set;
        work = PortalForm(text.mid(gdpAt + kGdpSkip));
    }
    if (!work.startsWith(u'-'))
        return parsed;

    // Field i runs from the bound before it ("{" or TAB i-1) to the bound after it (TAB i, or "}" for the
    // last field). A bound that is missing or stands before its start leaves the field empty; a field past
    // the ninth is never taken.
    const qsizetype open = work.indexOf(u'{');
    const qsizetype close = work.indexOf(u'}');
    const QList<qsizetype> tabs = TabPositions(work);
    const int count = std::min(parsed.m_fieldCount, kMaxFields);
    for (int i = 0; i < count; ++i) {
        const qsizetype start = i == 0 ? open : (i - 1 < tabs.size() ? tabs.at(i - 1) : -1);
        const bool last = i == parsed.m_fieldCount - 1;
        const qsizetype end = last ? close : (i < tabs.size() ? tabs.at(i) : -1);
        if (start >= 0 && end > start)
            parsed.m_fields.at(i) = work.mid(start + 1, end - start - 1);
    }
    return parsed;
}
