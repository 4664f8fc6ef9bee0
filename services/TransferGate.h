#pragma once
// Counts the file transfers that run: the `mail` command starts one only while none runs, and the program's
// shut-down waits until every transfer has ended.
#include <condition_variable>
#include <mutex>
#include <utility>

class CTransferGate
{
public:
    // Held by one transfer for its whole run; leaving it (destruction) ends the transfer.
    class Pass
    {
    public:
        explicit Pass(CTransferGate& gate) : m_gate(&gate) {}
        Pass(Pass&& other) noexcept : m_gate(std::exchange(other.m_gate, nullptr)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass& operator=(Pass&&) = delete;
        ~Pass();

    private:
        CTransferGate* m_gate;
    };

    [[nodiscard]] Pass Enter();
    bool IsIdle() const;
    void WaitUntilIdle() const;

private:
    void Leave();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_idle;
    int m_running = 0;
};
