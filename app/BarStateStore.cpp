#include "app/BarStateStore.h"

#include "model/ConfigProfile.h"

#include <algorithm>

namespace {

QString SummarySection(const QString& name)
{
    return name + QStringLiteral("-Summary");
}

QString BarSection(const QString& name, int index)
{
    return QStringLiteral("%1-Bar%2").arg(name).arg(index);
}

void RemoveSection(CConfigProfile& profile, const QString& section)
{
    auto& sections = profile.m_sections;
    sections.erase(std::remove_if(sections.begin(), sections.end(),
                                  [&section](const auto& held) {
                                      return held->m_strName.compare(section, Qt::CaseInsensitive) == 0;
                                  }),
                   sections.end());
}

int Scaled(int value, int from, int to)
{
    if (from <= 0 || to <= 0 || from == to)
        return value;
    return int((qint64(value) * to) / from);
}

QPoint ScaledPoint(QPoint point, QSize from, QSize to)
{
    return {point.x() == -1 ? -1 : Scaled(point.x(), from.width(), to.width()),
            point.y() == -1 ? -1 : Scaled(point.y(), from.height(), to.height())};
}

void WriteRecord(CConfigProfile& profile, const QString& section, const BarRecord& record)
{
    profile.SetProfileInt(section, QStringLiteral("BarID"), record.barId);
    if (!record.visible)
        profile.SetProfileInt(section, QStringLiteral("Visible"), 0);
    if (record.floating) {
        profile.SetProfileInt(section, QStringLiteral("Horz"), record.horizontal ? 1 : 0);
        profile.SetProfileInt(section, QStringLiteral("Floating"), 1);
    }
    if (record.position.x() != -1)
        profile.SetProfileInt(section, QStringLiteral("XPos"), record.position.x());
    if (record.position.y() != -1)
        profile.SetProfileInt(section, QStringLiteral("YPos"), record.position.y());
    if (record.mruWidth != 32767)
        profile.SetProfileInt(section, QStringLiteral("MRUWidth"), record.mruWidth);
    if (record.docking) {
        profile.SetProfileInt(section, QStringLiteral("Docking"), 1);
        profile.SetProfileInt(section, QStringLiteral("MRUDockID"), record.mruDockId);
        profile.SetProfileInt(section, QStringLiteral("MRUDockLeftPos"), record.mruDockRect.left());
        profile.SetProfileInt(section, QStringLiteral("MRUDockTopPos"), record.mruDockRect.top());
        profile.SetProfileInt(section, QStringLiteral("MRUDockRightPos"), record.mruDockRect.right());
        profile.SetProfileInt(section, QStringLiteral("MRUDockBottomPos"), record.mruDockRect.bottom());
        profile.SetProfileInt(section, QStringLiteral("MRUFloatStyle"), record.mruFloatStyle);
        profile.SetProfileInt(section, QStringLiteral("MRUFloatXPos"), record.mruFloatPosition.x());
        profile.SetProfileInt(section, QStringLiteral("MRUFloatYPos"), record.mruFloatPosition.y());
    }
    if (record.barIds.size() > 1) {
        profile.SetProfileInt(section, QStringLiteral("Bars"), int(record.barIds.size()));
        for (qsizetype i = 0; i < record.barIds.size(); ++i)
            profile.SetProfileInt(section, QStringLiteral("Bar#%1").arg(i), record.barIds.at(i));
    }
}

BarRecord ReadRecord(const CConfigProfile& profile, const QString& section, QSize from, QSize to)
{
    auto read = [&](const char* entry, int defaultValue) {
        return profile.GetProfileInt(section, QString::fromLatin1(entry), defaultValue);
    };
    BarRecord record;
    record.barId = read("BarID", 0);
    record.visible = read("Visible", 1) != 0;
    record.horizontal = read("Horz", 1) != 0;
    record.floating = read("Floating", 0) != 0;
    record.position = ScaledPoint({read("XPos", -1), read("YPos", -1)}, from, to);
    record.mruWidth = read("MRUWidth", 32767);
    record.docking = read("Docking", 0) != 0;
    record.mruDockId = read("MRUDockID", 0);
    const QPoint topLeft = ScaledPoint({read("MRUDockLeftPos", 0), read("MRUDockTopPos", 0)}, from, to);
    const QPoint bottomRight = ScaledPoint({read("MRUDockRightPos", 0), read("MRUDockBottomPos", 0)}, from, to);
    record.mruDockRect = QRect(topLeft, bottomRight);
    record.mruFloatStyle = read("MRUFloatStyle", 0);
    record.mruFloatPosition = ScaledPoint({read("MRUFloatXPos", 0), read("MRUFloatYPos", 0)}, from, to);
    const int bars = qBound(0, read("Bars", 0), 256);
    for (int i = 0; i < bars; ++i)
        record.barIds.push_back(read(QStringLiteral("Bar#%1").arg(i).toLatin1().constData(), 0));
    return record;
}

} // namespace

bool BarRecord::IsDefault() const
{
    return isDockBar && barIds.size() <= 1 && visible && !floating && position == QPoint(-1, -1);
}

void CBarStateStore::Save(CConfigProfile& profile, const QString& name, const BarLayout& layout, QSize screen)
{
    int index = 0;
    for (const BarRecord& record : layout.records) {
        RemoveSection(profile, BarSection(name, index));
        if (record.IsDefault())
            continue;
        WriteRecord(profile, BarSection(name, index), record);
        ++index;
    }
    const QString summary = SummarySection(name);
    profile.SetProfileInt(summary, QStringLiteral("Bars"), index);
    profile.SetProfileInt(summary, QStringLiteral("ScreenCX"), screen.width());
    profile.SetProfileInt(summary, QStringLiteral("ScreenCY"), screen.height());
    profile.SetProfileString(summary, QStringLiteral("QtState"), QString::fromLatin1(layout.qtState.toBase64()));
    QStringList ids;
    for (int id : layout.qtBarIds)
        ids.push_back(QString::number(id));
    profile.SetProfileString(summary, QStringLiteral("QtBars"), ids.join(u','));
}

BarLayout CBarStateStore::Load(const CConfigProfile& profile, const QString& name, QSize screen)
{
    BarLayout layout;
    const QString summary = SummarySection(name);
    if (!profile.FindProfileSection(summary))
        return layout;
    const int bars = qBound(0, profile.GetProfileInt(summary, QStringLiteral("Bars"), 0), 1024);
    const QSize saved(profile.GetProfileInt(summary, QStringLiteral("ScreenCX"), 0),
                      profile.GetProfileInt(summary, QStringLiteral("ScreenCY"), 0));
    for (int i = 0; i < bars; ++i)
        layout.records.push_back(ReadRecord(profile, BarSection(name, i), saved, screen));
    layout.qtState = QByteArray::fromBase64(profile.GetProfileString(summary, QStringLiteral("QtState")).toLatin1());
    for (const QString& id : profile.GetProfileString(summary, QStringLiteral("QtBars")).split(u',', Qt::SkipEmptyParts))
        layout.qtBarIds.push_back(id.toInt());
    return layout;
}
