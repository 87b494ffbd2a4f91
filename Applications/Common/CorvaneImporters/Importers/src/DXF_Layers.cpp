/*
 * Collects the entries of the LAYER table and turns colour indices into packed RGB values. An
 * entry is gathered in LayerTableDataC, name first, and LayersC keeps the finished ones by name.
 * GetRgb uses that list to resolve entities that take their colour from the layer, so a layer must
 * be added before its colour is asked for.
 */
#include "DXF_Layers.h"
#include <algorithm>
#include <array>

namespace DXF
{
namespace
{
struct PaletteEntryS
{
    int16_t nIndex;
    uint8_t r, g, b;
};

// The colour indices the controller shows; every other index has no colour (0).
constexpr std::array<PaletteEntryS, 45> PALETTE{{
    {1, 255, 0, 0},     {2, 255, 255, 0},   {4, 0, 255, 255},   {5, 0, 0, 255},     {6, 224, 0, 255},
    {10, 255, 32, 0},   {20, 255, 64, 0},   {30, 255, 96, 0},   {40, 255, 128, 0},  {41, 255, 160, 0},
    {50, 255, 224, 0},  {51, 255, 192, 0},  {60, 191, 255, 0},  {61, 223, 255, 0},  {70, 127, 255, 0},
    {71, 159, 255, 0},  {80, 63, 255, 0},   {81, 95, 255, 0},   {90, 0, 255, 0},    {91, 31, 255, 0},
    {100, 0, 255, 64},  {101, 0, 255, 32},  {110, 0, 255, 96},  {120, 0, 255, 160}, {121, 0, 255, 128},
    {130, 0, 255, 192}, {131, 0, 255, 224}, {140, 0, 191, 255}, {141, 0, 223, 255}, {150, 0, 127, 255},
    {151, 0, 159, 255}, {160, 0, 63, 255},  {161, 0, 95, 255},  {162, 0, 31, 255},  {170, 32, 0, 255},
    {180, 64, 0, 255},  {190, 96, 0, 255},  {191, 128, 0, 255}, {200, 160, 0, 255}, {201, 192, 0, 255},
    {251, 32, 32, 32},  {252, 96, 96, 96},  {253, 128, 128, 128}, {254, 160, 160, 160}, {255, 192, 192, 192},
}};

constexpr int16_t BY_BLOCK = 0;
constexpr int16_t BY_LAYER = 256;
} // namespace

void LayerTableDataC::Reset()
{
    m_bStarted = false;
    m_bNameChanged = false;
    m_strName.clear();
    m_nColour = 0;
}

void LayerTableDataC::SetName(const char* pszName)
{
    m_bStarted = true;
    const std::string strName = pszName != nullptr ? pszName : "";
    // The flag latches: once a name has differed from the one before, a repeated name does not
    // clear it, only Reset does.
    m_bNameChanged = m_bNameChanged || strName != m_strName;
    m_strName = strName;
}

void LayerTableDataC::SetColour(int16_t nColour)
{
    if (m_bStarted)
    {
        m_nColour = nColour;
    }
}

bool LayersC::FindColour(const std::string& strName, int16_t& nColour) const
{
    const auto it = std::find_if(m_vecLayers.begin(), m_vecLayers.end(),
                                 [&](const LayerS& oLayer) { return oLayer.strName == strName; });
    // The output is written in either case, so a caller's earlier value is replaced by 0 when the
    // layer is unknown.
    nColour = it != m_vecLayers.end() ? it->nColour : 0;
    return it != m_vecLayers.end();
}

uint32_t LayersC::GetRgb(int16_t nColour, const std::string& strLayerName) const
{
    // A negative index is a layer switched off: its colour is the absolute value.
    nColour = static_cast<int16_t>(nColour < 0 ? -nColour : nColour);
    if (nColour == BY_BLOCK || nColour == BY_LAYER)
    {
        // The result can be ignored, since an unknown layer leaves 0, which is not in the palette.
        // Index 256 on a layer of colour 5 becomes 5.
        FindColour(strLayerName, nColour);
    }
    const auto it = std::find_if(PALETTE.begin(), PALETTE.end(),
                                 [&](const PaletteEntryS& oEntry) { return oEntry.nIndex == nColour; });
    if (it == PALETTE.end())
    {
        return 0;
    }
    // Red is in the lowest byte: index 30 (255, 96, 0) gives 255 + 24576 = 24831.
    return uint32_t(it->r) + 256u * it->g + 65536u * it->b;
}
} // namespace DXF
