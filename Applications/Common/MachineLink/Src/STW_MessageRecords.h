#pragma once
#include "Common/StringC.h"

#include <array>
#include <cstdint>

namespace STW
{
// The parameters of the longer messages, in the order they travel.

// A measured point as the control measurement and the slipform configuration send it.
struct MeasuredPointS
{
    double dHz = 0.0;
    double dV = 0.0;
    double dSlopeDist = 0.0;
    double dReflectorHeight = 0.0;
    StringC strPointId;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
};

struct InitDataS
{
    StringC strInstrumentId;
    StringC strStationId;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    double dFurtherValue = 0.0;
};

struct InstrumentInfoS
{
    double dTime = 0.0;
    StringC strInstrumentId;
    StringC strInstrumentText;
    int32_t lFirstVersion = 0;
    int32_t lSecondVersion = 0;
    double dInstrumentValue = 0.0;
    StringC strFirstName;
    StringC strSecondName;
    uint8_t ucAutoConfig = 0;
    uint8_t ucAutoTracking = 0;
    uint8_t ucModeA = 0;
    uint8_t ucModeB = 0;
    std::array<double, 8> adValues = {};
    uint8_t ucModeC = 0;
};

// Bits of the standard-deviation flags: set where that standard deviation was found.
enum StdDevFlagE : uint8_t
{
    SDF_East = 1,
    SDF_North = 2,
    SDF_Height = 4,
    SDF_HzOrientation = 8,
};

struct SetupDataS
{
    uint32_t ulSetupKind = 0;
    uint8_t ucStdDevFlags = 0;
    StringC strStationId;
    StringC strStationText;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    double dFurtherValue = 0.0;
    double dStdDevEast = 0.0;
    double dStdDevNorth = 0.0;
    double dStdDevHeight = 0.0;
    double dStdDevHzOrientation = 0.0;
    double dInstrumentHeight = 0.0;
};

struct TiepointResultsS
{
    uint8_t ucStatus = 0;
    StringC strStationId;
    StringC strTiepointId;
    double dFirstDifference = 0.0;
    double dSecondDifference = 0.0;
    double dHeightDifference = 0.0;
    double dOrientationDifference = 0.0;
};

struct CtrlMeasResultsS
{
    double dFirstValue = 0.0;
    double dSecondValue = 0.0;
    StringC strText;
    int16_t nCode = 0;
    double dThirdValue = 0.0;
    double dFourthValue = 0.0;
};

// The header fields of the message an acknowledgement answers.
struct AckHeaderS
{
    uint8_t ucHeaderLen = 0;
    uint8_t ucFormat = 0;
    uint16_t unMsgId = 0;
    uint8_t ucSeqNo = 0;
    uint8_t ucAnswerSeqNo = 0;
};

// Three coordinates of a position the machine PC names.
struct GridPositionS
{
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
};

// A byte block: its length and bytes (into the message when unpacked).
struct ByteBlockS
{
    uint16_t unLength = 0;
    const uint8_t* pBytes = nullptr;
};
} // namespace STW
