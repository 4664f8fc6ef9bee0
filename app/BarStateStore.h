#pragma once
// The layout of the main window's control bars in the system profile, under a profile name P ("ToolBar80B"):
// "P-Summary" with "Bars", "ScreenCX", "ScreenCY", and one "P-Bar<i>" section per bar record that says more
// than a visible dock bar at its default place. Positions are scaled from the saved screen size to the
// current one when loaded. Qt's own saveState is kept beside the records ("P-Summary"/"QtState") with the ids
// of the bars it covers; the frame prefers it while its bars are the same. Window-free.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class CConfigProfile;

struct BarRecord
{
    int barId = 0;
    bool isDockBar = false; // a row container of docked bars, not a bar of its own
    bool visible = true;
    bool horizontal = true;
    bool floating = false;
    QPoint position{-1, -1};
    int mruWidth = 32767;
    bool docking = false;
    int mruDockId = 0;
    QRect mruDockRect; // left, top, right, bottom as stored
    int mruFloatStyle = 0;
    QPoint mruFloatPosition{0, 0};
    QList<int> barIds; // a dock bar's row of bars (written when more than one)

    // A dock bar with nothing to say beyond its default place: not written.
    bool IsDefault() const;
};

struct BarLayout
{
    std::vector<BarRecord> records;
    QByteArray qtState;   // Qt's saveState, empty when none
    QList<int> qtBarIds;  // the bars the Qt state was saved with
};

class CBarStateStore
{
public:
    static constexpr const char* kProfileName = "ToolBar80B";

    static void Save(CConfigProfile& profile, const QString& name, const BarLayout& layout, QSize screen);
    // The records (scaled to `screen`); none without the summary section.
    static BarLayout Load(const CConfigProfile& profile, const QString& name, QSize screen);
};
