#pragma once
#include "Common/StringC.h"

#include <cstdint>
#include <vector>

namespace FFX
{
// The records of the longer messages; their fields in memory order, the wire order is the
// message's own.

struct TrackingDataS
{
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    bool bPredicted = false;
    double dHz = 0.0;
    double dV = 0.0;
    double dSlopeDistance = 0.0;
    uint8_t ucStationFlags = 0;
    float fStationValueB = 0.0F;
    float fStationValueA = 0.0F;
    double dTime = 0.0;
};

struct GpsTrackingGroupS
{
    bool bFlag = false;
    int32_t lCode = 0;
    double dValue = 0.0;
};

struct GpsTrackingDataS
{
    GpsTrackingGroupS aoGroups[3];
    uint8_t ucByte = 0;
    float afPair[2] = {};
    bool bFlag = false;
    int32_t lCode = 0;
    float afValues[6] = {};
    double dClosing = 0.0;
};

struct SetupResultsS
{
    uint16_t unReason = 0;
    uint16_t unByteField = 0;
    StringC strStationId;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    double dFurtherValue = 0.0;
    double dInstrumentHeight = 0.0;
    float fStationValueB = 0.0F;
    float fStationValueA = 0.0F;
};

// A resection target as the machine system sends it: a height of -9999 is none.
struct ResectionTargetS
{
    uint8_t ucCode = 0;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    double dHz = 0.0;
    double dV = 0.0;
    double dSlopeDistance = 0.0;
};

struct SensorErrorS
{
    uint16_t unFirst = 0;
    uint16_t unSecond = 0;
    int32_t lThird = 0;
};

struct InstrumentMessageS
{
    double dValue = 0.0;
    uint8_t ucType = 0;
    int32_t lNumber = 0;
    StringC strText;
};

struct ReflectorS
{
    StringC strName;
    float fConstant = 0.0F;
};
using ReflectorListT = std::vector<ReflectorS>;

// What an acknowledgement reader takes from the echoed header: six values of the types
// 1, 1, 4, 1, 1, 1 read from the start of the data block, raw.
struct AckValuesS
{
    uint8_t ucFirst = 0;
    uint8_t ucSecond = 0;
    uint16_t unThird = 0;
    uint8_t ucFourth = 0;
    uint8_t ucFifth = 0;
    uint8_t ucSixth = 0;
};

// Reflector names travel with at most this many characters.
constexpr size_t nREFLECTOR_NAME_MAX = 16;
} // namespace FFX
