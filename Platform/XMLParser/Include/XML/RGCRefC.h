#pragma once
#include "XML/RGCRefCntC.h"
#include <utility>

namespace XML
{
// A counted handle to a document object; the last handle deletes the object.
template <class T>
class RGCRefC
{
public:
    RGCRefC() = default;
    RGCRefC(T* pObject) : m_pObject(pObject) { Acquire(); }
    RGCRefC(const RGCRefC& oOther) : m_pObject(oOther.m_pObject) { Acquire(); }
    RGCRefC(RGCRefC&& oOther) noexcept : m_pObject(std::exchange(oOther.m_pObject, nullptr)) {}
    template <class U>
    RGCRefC(const RGCRefC<U>& oOther) : m_pObject(oOther.Get())
    {
        Acquire();
    }
    ~RGCRefC() { Release(); }

    RGCRefC& operator=(RGCRefC oOther) noexcept
    {
        std::swap(m_pObject, oOther.m_pObject);
        return *this;
    }

    void Release()
    {
        T* pObject = std::exchange(m_pObject, nullptr);
        if (pObject != nullptr && static_cast<RGCRefCntC*>(pObject)->Release())
        {
            delete pObject;
        }
    }
    T* Get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }
    // The object as a class it may be; null when it is not.
    template <class U>
    U* As() const
    {
        return dynamic_cast<U*>(m_pObject);
    }

private:
    void Acquire()
    {
        if (m_pObject != nullptr)
        {
            static_cast<RGCRefCntC*>(m_pObject)->AddRef();
        }
    }

    T* m_pObject = nullptr;
};
} // namespace XML
