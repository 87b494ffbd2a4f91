#pragma once

namespace UTL
{
// Intrusive reference count of the framework's models and shared objects. An object
// starts with no reference; the last Release deletes it through its virtual destructor.
class RefCounterC
{
public:
    RefCounterC() = default;
    RefCounterC(const RefCounterC&) : m_lRefCount(0) {}
    RefCounterC& operator=(const RefCounterC&) { return *this; }
    virtual ~RefCounterC() = default;

    long AddRef() const { return ++m_lRefCount; }
    long Release() const
    {
        const long lLeft = --m_lRefCount;
        if (lLeft == 0)
        {
            delete this;
        }
        return lLeft;
    }
    long GetRefCount() const { return m_lRefCount; }

private:
    mutable long m_lRefCount = 0;
};
} // namespace UTL
