#pragma once
// What the recalculation takes from the program around it: the document settings it reads at the moment it
// asks. The services object holds them (CGlobalServices::SetRecalcHooks), the wiring root installs them; a field
// left empty gives the behaviour noted.
#include <functional>

struct RecalcHooks
{
    // A PDF batch request is present (no questions are asked); none: there is none.
    std::function<bool()> pdfBatchPending;
    // The option "计算时提示选择账套" is on; none: off.
    std::function<bool()> askAccountSetWhenCalculating;
    // Renews the login to the ERP suite before account functions are calculated; none: nothing.
    std::function<void()> renewErpLogin;
};
