#pragma once
#include "SensorData/MachinePcCodecC.h"

#include <string>
#include <vector>

namespace SensorData
{
// The machine-system protocol as the GNSS machine system the host simulates speaks it:
// both message sets (the total station's and the GNSS side's) by name with their
// parameters, frames with the application id of their set (13100 the GNSS side, 10142
// the total station) and the peer byte. It shares nothing with the total station's codec,
// so that each checks the other; the parameter kinds and the frame are the machine-guidance
// codec's.
class GnssMachineCodecC
{
public:
    using C = MachinePcCodecC;
    static constexpr uint16_t APPL_ID_GNSS = 13100;
    static constexpr uint16_t APPL_ID_TPS = 10142;

    static const std::vector<C::MessageS>& GetMessages();
    static const C::MessageS* Find(uint16_t unId);
    static const C::MessageS* Find(const std::string& strName);
    static uint16_t ApplIdOf(uint16_t unId);

    static std::string BuildFrame(uint16_t unId, uint8_t ucSeqNo, uint8_t ucAnswerTo, uint8_t ucPeer,
                                  const std::string& strData);
    // Cuts the stream into frames (of either set's application id) and the noise between.
    static std::vector<C::ItemS> Scan(std::string& strBuffer, bool bFlush);
    // The parameters by the id's layout; a reflector list's pairs after its count.
    static void DecodeParams(C::FrameS& oFrame);
};
} // namespace SensorData
