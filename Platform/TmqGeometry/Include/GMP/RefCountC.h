#pragma once

namespace GMP
{
// Intrusive reference count of the geometry library and of everything held through
// RefCountPtrC. Classes inherit it virtually, so that a class with several counted bases
// still carries one count. An object starts with no reference; the last Release deletes it.
class RefCountC
{
public:
    RefCountC() = default;
    // A copy is a new object: it starts without references of its own.
    RefCountC(const RefCountC&) {}
    RefCountC& operator=(const RefCountC&) { return *this; }
    virtual ~RefCountC() = default;

    // Answers the new count.
    long AddRef() const { return ++m_lRefCount; }
    // Answers the count left; deletes the object when none is left.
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
} // namespace GMP
