#pragma once

namespace XML
{
// The reference count of document objects. An object starts with no reference; the handle
// that releases the last one deletes it.
class RGCRefCntC
{
public:
    RGCRefCntC() = default;
    RGCRefCntC(const RGCRefCntC&) {}
    RGCRefCntC& operator=(const RGCRefCntC&) { return *this; }
    virtual ~RGCRefCntC() = default;

    void AddRef() { ++m_lCount; }
    // True when this was the last reference.
    bool Release()
    {
        if (m_lCount > 0)
        {
            --m_lCount;
        }
        return m_lCount == 0;
    }
    long GetRefCount() const { return m_lCount; }

private:
    long m_lCount = 0;
};
} // namespace XML
