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
// ...), others (proprietary ones too) passed over. The sentences of one time form one epoch,
// and only when a GGA is among them: complete as soon as its GGA and GST are in, else once a
// sentence of another time comes, the stream pauses or it ends; what comes of that time
// afterwards is passed over. A sentence whose checksum is wrong or missing, or that cannot be
// read, is skipped and counted; comment lines ("#") and blank ones are no sentences.
class NmeaReaderC
{
public:
    struct TimedEpochS
    {
        // Universal time of the epoch in ms of its day.
        int64_t llUtcMs = 0;
        ReceiverC::EpochS oEpoch;
        // The sentences skipped up to the epoch's completion.
        unsigned long ulSkipped = 0;
    };

    // The bytes as they come, lines cut anywhere; the epochs they complete.
    std::vector<TimedEpochS> Take(const std::string& strBytes);
    // The stream pauses: the epoch gathered, if it is one, is complete (a line not yet ended
    // waits for its end).
    std::vector<TimedEpochS> Pause();
    // An epoch's GGA is in, waiting for its GST or a pause.
    bool IsGathering() const { return m_oGather.oEpoch.has_value() && !m_oGather.bComplete; }
    // The end of the stream: the epoch still gathered, if it is one.
    std::vector<TimedEpochS> Finish();
    unsigned long GetSkipped() const { return m_ulSkipped; }

private:
    struct GatherS
    {
        std::string strTime;
        bool bComplete = false;
        bool bGst = false;
        std::optional<ReceiverC::EpochS> oEpoch;
        std::optional<double> oPlanSigma;
        std::optional<double> oHeightSigma;
    };
    void TakeLine(const std::string& strLine, std::vector<TimedEpochS>& vEpochs);
    // False when the sentence cannot be read.
    bool TakeSentence(const std::vector<std::string>& vstrFields, std::vector<TimedEpochS>& vEpochs);
    // Starts gathering another time, the epoch of the one before completed; false while the
    // time's epoch is complete already.
    bool MoveTo(const std::string& strTime, std::vector<TimedEpochS>& vEpochs);
    void Complete(std::vector<TimedEpochS>& vEpochs);

    std::string m_strPartial;
    GatherS m_oGather;
    unsigned long m_ulSkipped = 0;
};
} // namespace Kesta
