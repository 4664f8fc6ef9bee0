#pragma once
// The program-wide switches that decide when a change to a report recalculates it. Code that needs a switch
// changed for a while sets it through RecalcSwitchGuard, which puts the earlier value back however the scope
// ends (a thrown run error included).
#include <QtGlobal>

#include <array>

enum class RecalcSwitch
{
    AutoCalc,       // automatic calculation (`opencal`/`closecal`); off until `opencal`
    ExplicitRecalc, // the recalculation running now was asked for by the user, not caused by another change
    Deferred,       // page recalculations wait until the running statement ends
};

class CRecalcSwitches
{
public:
    bool IsOn(RecalcSwitch which) const { return m_on[Index(which)]; }
    void Set(RecalcSwitch which, bool on) { m_on[Index(which)] = on; }
    // The page that a deferred recalculation is to run on; -1 for none.
    qint32 DeferredPage() const { return m_nDeferredPage; }
    void SetDeferredPage(qint32 page) { m_nDeferredPage = page; }

private:
    static size_t Index(RecalcSwitch which) { return size_t(which); }

    std::array<bool, 3> m_on{false, true, false};
    qint32 m_nDeferredPage = -1;
};

// Gives one switch a value for the guard's lifetime.
class RecalcSwitchGuard
{
public:
    RecalcSwitchGuard(RecalcSwitch which, bool on);
    ~RecalcSwitchGuard();
    RecalcSwitchGuard(const RecalcSwitchGuard&) = delete;
    RecalcSwitchGuard& operator=(const RecalcSwitchGuard&) = delete;

private:
    RecalcSwitch m_which;
    bool m_bKept;
};
