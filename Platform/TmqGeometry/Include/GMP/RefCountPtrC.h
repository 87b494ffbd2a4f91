#pragma once
#include <utility>

namespace GMP
{
// Holds one reference of an object whose class derives (virtually) from GMP::RefCountC.
template <class T>
class RefCountPtrC
{
public:
    RefCountPtrC() = default;
    RefCountPtrC(T* poObject) : m_poObject(poObject) { Acquire(); }
    RefCountPtrC(const RefCountPtrC& oOther) : m_poObject(oOther.m_poObject) { Acquire(); }
    RefCountPtrC(RefCountPtrC&& oOther) noexcept : m_poObject(oOther.m_poObject)
    {
        oOther.m_poObject = nullptr;
    }
    template <class U>
    RefCountPtrC(const RefCountPtrC<U>& oOther) : m_poObject(oOther.Get())
    {
        Acquire();
    }
    ~RefCountPtrC() { Release(); }

    RefCountPtrC& operator=(const RefCountPtrC& oOther)
    {
        Reset(oOther.m_poObject);
        return *this;
    }
    RefCountPtrC& operator=(RefCountPtrC&& oOther) noexcept
    {
        if (this != &oOther)
        {
            Release();
            m_poObject = oOther.m_poObject;
            oOther.m_poObject = nullptr;
        }
        return *this;
    }
    RefCountPtrC& operator=(T* poObject)
    {
        Reset(poObject);
        return *this;
    }

    // Drops the held reference and nulls the pointer; answers the count the object kept
    // (0 when nothing was held or the object went).
    long Release()
    {
        T* poObject = std::exchange(m_poObject, nullptr);
        return poObject != nullptr ? poObject->Release() : 0;
    }
    // Takes a reference of the new object before the old one is dropped, so that
    // resetting to the object already held keeps it alive.
    void Reset(T* poObject = nullptr)
    {
        if (poObject != nullptr)
        {
            poObject->AddRef();
        }
        Release();
        m_poObject = poObject;
    }

    T* Get() const { return m_poObject; }
    T* operator->() const { return m_poObject; }
    T& operator*() const { return *m_poObject; }
    explicit operator bool() const { return m_poObject != nullptr; }
    bool IsNull() const { return m_poObject == nullptr; }

    // The object as a derived class, or null when it is not one.
    template <class U>
    RefCountPtrC<U> DynamicCast() const
    {
        return RefCountPtrC<U>(dynamic_cast<U*>(m_poObject));
    }

    friend bool operator==(const RefCountPtrC& oA, const RefCountPtrC& oB)
    {
        return oA.m_poObject == oB.m_poObject;
    }

private:
    void Acquire()
    {
        if (m_poObject != nullptr)
        {
            m_poObject->AddRef();
        }
    }

    T* m_poObject = nullptr;
};
} // namespace GMP
