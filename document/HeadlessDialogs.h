#pragma once
// The dialogs of a run without windows: every dialog answers Cancel, and says so as a status text (which the
// headless program writes to stderr), so that a batch file's log shows which question nobody answered.
#include "document/IDocDialogs.h"
#include "model/IAppDialogs.h"

class CHeadlessDocDialogs : public IDocDialogs
{
protected:
    std::optional<std::any> Answer(const char* call, const std::any& request) override;
};

class CHeadlessAppDialogs : public IAppDialogs
{
protected:
    std::optional<std::any> Answer(const char* call, const std::any& request) override;
};
