#include "model/RecalcSwitches.h"

#include "model/GlobalServices.h"

RecalcSwitchGuard::RecalcSwitchGuard(RecalcSwitch which, bool on)
    : m_which(which), m_bKept(GlobalServices().RecalcSwitches().IsOn(which))
{
    GlobalServices().RecalcSwitches().Set(which, on);
}

RecalcSwitchGuard::~RecalcSwitchGuard()
{
    GlobalServices().RecalcSwitches().Set(m_which, m_bKept);
}
