#pragma once
// A service made on first use by a factory and kept until it is freed. Higher libraries replace the factory
// at start-up (before the first use) to hand out their own implementation of the service's interface.
#include <functional>
#include <memory>

template <class Service>
class CLazyService
{
public:
    using Factory = std::function<std::unique_ptr<Service>()>;

    explicit CLazyService(Factory factory)
        : m_factory(std::move(factory))
    {
    }

    // The service, made now when it does not exist yet. A factory that throws leaves no service behind.
    Service* Get()
    {
        if (!m_service)
            m_service = m_factory();
        return m_service.get();
    }

    bool IsMade() const { return static_cast<bool>(m_service); }
    void SetFactory(Factory factory) { m_factory = std::move(factory); }
    // Puts `service` in place of the kept one and hands the kept one back to the caller.
    std::unique_ptr<Service> Replace(std::unique_ptr<Service> service)
    {
        std::swap(service, m_service);
        return service;
    }
    void Free() { m_service.reset(); }

private:
    Factory m_factory;
    std::unique_ptr<Service> m_service;
};
