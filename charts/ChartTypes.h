#pragma once
// The ten chart types with the commands of the chart menu that choose them and their tooltips.
#include <QString>
#include <array>

struct ChartTypeEntry
{
    int type;
    int command;
    const char16_t* tooltip;
};

inline constexpr std::array<ChartTypeEntry, 10> kChartTypes = {{
    {0, 33014, u"普通直方图"},
    {1, 33015, u"求和直方图"},
    {2, 33016, u"堆积直方图"},
    {3, 33017, u"成组直方图"},
    {4, 33018, u"普通折线图"},
    {5, 33019, u"成组折线图"},
    {6, 33021, u"普通面积图"},
    {7, 33020, u"普通圆饼图"},
    {8, 33022, u"立体直方图"},
    {9, 33023, u"立体成组直方图"},
}};

inline QString ChartTypeName(int type)
{
    for (const ChartTypeEntry& entry : kChartTypes)
        if (entry.type == type)
            return QString::fromUtf16(entry.tooltip);
    return QString();
}

// The type's menu item: its name with the letters A to J in type order ("普通直方图(&A)").
inline QString ChartTypeMenuText(int type)
{
    return QStringLiteral("%1(&%2)").arg(ChartTypeName(type), QChar(u'A' + type));
}

