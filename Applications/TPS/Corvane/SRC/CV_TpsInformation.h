#pragma once
#include "GMP/Point3DC.h"

namespace CV
{
// What the total station is set up with, read from the instrument on every call: the
// station, the instrument height and the reflector height.
class TpsInformationC
{
public:
    static TpsInformationC* Instance();
    // Deletes the singleton when it exists.
    static void DeleteInstance();

    // The station of the current set-up; false (reported) without a set-up or when its
    // position has no plan coordinates, so that no caller takes an empty point for a station.
    bool GetStationPoint(GMP::Point3DC& oStation) const;
    // The undefined double (reported) while the instrument is not set up: there is no height
    // then, and a number read from a missing set-up would be taken for one.
    double GetInstrumentHeight() const;
    // The undefined double (reported) without a measurement configuration, for the same reason.
    double GetReflectorHeight() const;

    TpsInformationC(const TpsInformationC&) = delete;
    TpsInformationC& operator=(const TpsInformationC&) = delete;

private:
    TpsInformationC() = default;
    virtual ~TpsInformationC() = default;
};
} // namespace CV
