#include "model/GlobalServices.h"
#include "model/RecalcSwitches.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(RecalcSwitchesTest, AGuardPutsTheEarlierValueBackOnEveryWayOut)
{
    CRecalcSwitches& switches = GlobalServices().RecalcSwitches();
    EXPECT_FALSE(switches.IsOn(RecalcSwitch::AutoCalc)); // off until `opencal`
    EXPECT_TRUE(switches.IsOn(RecalcSwitch::ExplicitRecalc));
    EXPECT_FALSE(switches.IsOn(RecalcSwitch::Deferred));
    EXPECT_EQ(switches.DeferredPage(), -1);

    {
        const RecalcSwitchGuard automatic(RecalcSwitch::AutoCalc, true);
        EXPECT_TRUE(switches.IsOn(RecalcSwitch::AutoCalc));
        {
            const RecalcSwitchGuard caused(RecalcSwitch::ExplicitRecalc, false);
            EXPECT_FALSE(switches.IsOn(RecalcSwitch::ExplicitRecalc));
        }
        EXPECT_TRUE(switches.IsOn(RecalcSwitch::ExplicitRecalc));
    }
    EXPECT_FALSE(switches.IsOn(RecalcSwitch::AutoCalc));

    // A command that throws while a switch is set leaves it as it found it.
    try {
        const RecalcSwitchGuard automatic(RecalcSwitch::AutoCalc, true);
        throw std::runtime_error("a run error in flight");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(switches.IsOn(RecalcSwitch::AutoCalc));
}

} // namespace
