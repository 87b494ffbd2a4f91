#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace DXF
{
// The LAYER table entry being read.
class LayerTableDataC
{
public:
    LayerTableDataC() = default;
    virtual ~LayerTableDataC() = default;
    virtual void Reset();
    // Group 2: starts the entry.
    void SetName(const char* pszName);
    // Group 62: only once the entry has started.
    void SetColour(int16_t nColour);
    bool IsStarted() const { return m_bStarted; }
    bool IsNameChanged() const { return m_bNameChanged; }
    const std::string& GetName() const { return m_strName; }
    int16_t GetColour() const { return m_nColour; }

private:
    bool m_bStarted = false;
    bool m_bNameChanged = false;
    std::string m_strName;
    int16_t m_nColour = 0;
};

// The layers of the LAYER table read so far, with their colours.
class LayersC
{
public:
    LayersC() = default;
    virtual ~LayersC() = default;
    void Add(const std::string& strName, int16_t nColour) { m_vecLayers.push_back({strName, nColour}); }
    // The colour of the first layer of exactly that name.
    bool FindColour(const std::string& strName, int16_t& nColour) const;
    void Clear() { m_vecLayers.clear(); }
    LayerTableDataC& GetCurrent() { return m_oCurrent; }
    size_t GetCount() const { return m_vecLayers.size(); }
    // R + 256 G + 65536 B of a colour index; by block (0) and by layer (256) take the layer's.
    uint32_t GetRgb(int16_t nColour, const std::string& strLayerName) const;

private:
    struct LayerS
    {
        std::string strName;
        int16_t nColour = 0;
    };
    std::vector<LayerS> m_vecLayers;
    LayerTableDataC m_oCurrent;
};
} // namespace DXF
