#pragma once
// Sets the command buffer's suppress-recalculation flag for its lifetime, so that pages and records written
// one after another are not recalculated one by one, and puts the earlier value back.
class SuppressRecalcGuard
{
public:
    SuppressRecalcGuard();
    ~SuppressRecalcGuard();
    SuppressRecalcGuard(const SuppressRecalcGuard&) = delete;
    SuppressRecalcGuard& operator=(const SuppressRecalcGuard&) = delete;

private:
    int m_nKept;
};
