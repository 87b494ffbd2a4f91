#pragma once
#include "Kesta/ReceiverC.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kesta
{
// Reads a receiver's NMEA 0183 stream into epochs: GGA gives the position and its solution,
// GST the accuracies, RMC and both of them the time; sentences of any talker (GP, GN, GL,
// ...), others ignored. The sentences of one time form one epoch, complete once a sentence of another
// time comes (or the stream ends) and only when a GGA was among them. A sentence whose
// checksum is wrong or missing, or that cannot be read, is skipped and counted.
class NmeaReaderC
{
public:
    struct TimedEpochS
    {
        // Universal time of the epoch in ms of its day.
        int64_t llUtcMs = 0;
        ReceiverC::EpochS oEpoch;
    };

    // The bytes as they come, lines cut anywhere; the epochs they complete.
    std::vector<TimedEpochS> Take(const std::string& strBytes);
    // The end of the stream: the epoch still gathered, if it is one.
    std::vector<TimedEpochS> Finish();
    unsigned long GetSkipped() const { return m_ulSkipped; }

private:
    struct GatherS
    {
        std::string strTime;
        std::optional<ReceiverC::EpochS> oEpoch;
        std::optional<double> oPlanSigma;
        std::optional<double> oHeightSigma;
    };
    void TakeLine(std::string strLine, std::vector<TimedEpochS>& vEpochs);
    // False when the sentence cannot be read.
    bool TakeSentence(const std::vector<std::string>& vstrFields, std::vector<TimedEpochS>& vEpochs);
    // Starts gathering another time, the epoch of the one before completed.
    void MoveTo(const std::string& strTime, std::vector<TimedEpochS>& vEpochs);
    void Complete(std::vector<TimedEpochS>& vEpochs);

    std::string m_strPartial;
    GatherS m_oGather;
    unsigned long m_ulSkipped = 0;
};
} // namespace Kesta
