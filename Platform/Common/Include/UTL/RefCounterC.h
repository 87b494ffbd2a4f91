#pragma once

namespace UTL
{
// Intrusive reference count of the framework's models, of the geometry and road objects
// and of everything held through GMP::RefCountPtrC; GMP::RefCountC names the same class.
// Classes that may meet another counted base inherit it virtually, so that an object
// carries one count whichever of its bases holds it. An object starts with no reference;
// the last Release deletes it through its virtual destructor.
class RefCounterC
{
public:
    RefCounterC() = default;
    // A copy is a new object: it starts without references of its own.
    RefCounterC(const RefCounterC&) {}
    RefCounterC& operator=(const RefCounterC&) { return *this; }
    virtual ~RefCounterC() = default;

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
} // namespace UTL
