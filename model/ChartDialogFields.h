#pragma once
// The members of the chart window's small dialogs: a title (225), the data groups (228) and the chart to open
// (229).
#include <QString>
#include <QStringList>

// A chart title (225 "编辑标题"): which title (1 main, 2 X axis, 3 Y axis, 4 Z axis) and its text.
struct EditTitleFields
{
    enum Kind
    {
        kMainTitle = 1,
        kXTitle = 2,
        kYTitle = 3,
        kZTitle = 4,
    };
    int kind = kMainTitle;
    QString text;
};

// The data groups (228 "定义数据组"): 0 a row of data is a group, 1 a column; -1 not set.
struct DataGroupFields
{
    int groupBy = -1;
};

// The chart to open (229 "打开图表"): the listed names, the name to preselect and, after OK, the chosen entry
// (-1 none).
struct OpenChartFields
{
    QStringList names;
    QString current;
    int chosen = -1;
};
