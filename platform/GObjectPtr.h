#pragma once
// Owning pointer to a GLib object (one reference), for the libgsf objects of the compound-file
// layer. Private to platform/*.cpp: no public header includes GLib.
#include <glib-object.h>

#include <utility>

template <typename T>
class GObjectPtr
{
public:
    GObjectPtr() = default;
    // Takes over a reference the caller owns (as the gsf *_new and *_child_* calls return).
    explicit GObjectPtr(T* object) : m_pObject(object) {}
    ~GObjectPtr() { Reset(); }
    GObjectPtr(GObjectPtr&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}
    GObjectPtr& operator=(GObjectPtr&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_pObject = std::exchange(other.m_pObject, nullptr);
        }
        return *this;
    }
    GObjectPtr(const GObjectPtr&) = delete;
    GObjectPtr& operator=(const GObjectPtr&) = delete;

    T* Get() const { return m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }
    void Reset()
    {
        if (m_pObject)
            g_object_unref(m_pObject);
        m_pObject = nullptr;
    }

private:
    T* m_pObject = nullptr;
};

// Frees a GError when it goes out of scope.
class GErrorHolder
{
public:
    GErrorHolder() = default;
    ~GErrorHolder()
    {
        if (m_pError)
            g_error_free(m_pError);
    }
    GErrorHolder(const GErrorHolder&) = delete;
    GErrorHolder& operator=(const GErrorHolder&) = delete;
    GError** Out() { return &m_pError; }
    const char* Message() const { return m_pError ? m_pError->message : "unknown error"; }

private:
    GError* m_pError = nullptr;
};
