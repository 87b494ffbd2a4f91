// A receiver's NMEA stream: any bytes read into epochs or skipped, each epoch at a time of
// its day, and the same epochs however the stream is cut, as a serial line cuts it.
#include "Kesta/NmeaReaderC.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int64_t LAST_MS_OF_DAY = 86400999; // a leap second's

std::vector<Kesta::NmeaReaderC::TimedEpochS> ReadCut(const std::string& strBytes, size_t nCut, unsigned long& ulSkipped)
{
    Kesta::NmeaReaderC oReader;
    std::vector<Kesta::NmeaReaderC::TimedEpochS> v = oReader.Take(strBytes.substr(0, nCut));
    for (const auto& oEpoch : oReader.Take(strBytes.substr(nCut)))
    {
        v.push_back(oEpoch);
    }
    for (const auto& oEpoch : oReader.Finish())
    {
        v.push_back(oEpoch);
    }
    ulSkipped = oReader.GetSkipped();
    return v;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 8192)
    {
        return 0;
    }
    const std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
    unsigned long ulWhole = 0;
    const std::vector<Kesta::NmeaReaderC::TimedEpochS> vWhole = ReadCut(strBytes, nSize, ulWhole);
    unsigned long ulBefore = 0;
    for (const auto& oTimed : vWhole)
    {
        if (oTimed.llUtcMs < 0 || oTimed.llUtcMs > LAST_MS_OF_DAY || oTimed.ulSkipped < ulBefore || oTimed.ulSkipped > ulWhole)
        {
            __builtin_trap();
        }
        ulBefore = oTimed.ulSkipped;
    }
    unsigned long ulCut = 0;
    const std::vector<Kesta::NmeaReaderC::TimedEpochS> vCut = ReadCut(strBytes, nSize / 2, ulCut);
    if (vCut.size() != vWhole.size() || ulCut != ulWhole)
    {
        __builtin_trap(); // a cut in the stream changed what was read
    }
    for (size_t n = 0; n < vWhole.size(); ++n)
    {
        if (vCut[n].llUtcMs != vWhole[n].llUtcMs || vCut[n].oEpoch.eFix != vWhole[n].oEpoch.eFix)
        {
            __builtin_trap();
        }
    }
    return 0;
}
