/*
 * Sets the flag and later restores the value it found, so ending a nested guard leaves
 * recalculation suppressed.
 */
#include "command/SuppressRecalcGuard.h"

#include "model/CommandBuffer.h"
#include "model/GlobalServices.h"

SuppressRecalcGuard::SuppressRecalcGuard() : m_nKept(GlobalServices().GetCommandBuffer()->m_bSuppressRecalc)
{
    GlobalServices().GetCommandBuffer()->m_bSuppressRecalc = 1;
}

SuppressRecalcGuard::~SuppressRecalcGuard()
{
    GlobalServices().GetCommandBuffer()->m_bSuppressRecalc = m_nKept;
}
