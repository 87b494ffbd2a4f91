#pragma once
#include <cstdint>
#include <string>

namespace DXF
{
// What every entity carries: its name (the block name of an INSERT), layer, colour index and
// the colour resolved from it, 0x00BBGGRR. Names are kept whole, however long.
class AttributesC
{
public:
    AttributesC() = default;
    AttributesC(const AttributesC&) = default;
    AttributesC& operator=(const AttributesC&) = default;
    virtual ~AttributesC() = default;

    void SetName(const char* pszName) { m_strName = pszName != nullptr ? pszName : ""; }
    const std::string& GetName() const { return m_strName; }
    void SetLayerName(const char* pszName) { m_strLayerName = pszName != nullptr ? pszName : ""; }
    const std::string& GetLayerName() const { return m_strLayerName; }
    void SetColour(int16_t nColour) { m_nColour = nColour; }
    int16_t GetColour() const { return m_nColour; }
    void SetRgb(uint32_t ulRgb) { m_ulRgb = ulRgb; }
    // The entity's handle (group 5), by which CAD programs find it; empty when not given.
    void SetHandle(const char* pszHandle) { m_strHandle = pszHandle != nullptr ? pszHandle : ""; }
    const std::string& GetHandle() const { return m_strHandle; }
    uint32_t GetRgb() const { return m_ulRgb; }
    void Clear();
    void Assign(const AttributesC& oOther) { *this = oOther; }

private:
    std::string m_strName;
    std::string m_strLayerName;
    std::string m_strHandle;
    int16_t m_nColour = 0;
    uint32_t m_ulRgb = 0;
};
} // namespace DXF
