#pragma once
#include "Common/StringC.h"
#include "STW_TimerTicks.h"

#include <memory>

namespace TPI
{
class MeasConfigC;
}
namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
class DbGenericResultC;
class DbObjectC;
} // namespace ODM

namespace STW
{
class ConfigModelC;
class SteerwiseApplC;

// Tracking measures the reflector's centre: the machine PC is given where it is.
inline constexpr float fTRACKING_REFLECTOR_HEIGHT = 0.0F;
// The kind of reflector height the machine's prism is measured with.
inline constexpr int nREFLECTOR_HEIGHT_KIND = 3;
// The instrument's configuration of before a procedure given back with the instrument's
// reflectors of now, so that a reflector defined meanwhile stays; the saved copy goes.
// Nothing without one.
void RestoreMeasConfig(std::unique_ptr<TPI::MeasConfigC>& poSaved);

// The target's reflectors become the source's, in the source's order; nothing else of the
// target changes.
void CopyMeasConfig(const TPI::MeasConfigC& oSource, TPI::MeasConfigC& oTarget);

// The measurement job the application keeps its measurements in.
inline constexpr const wchar_t* wszMEAS_JOB_NAME = L"MA Meas";

// The running machine guidance application, in front or not; null when none runs yet.
SteerwiseApplC* GetAppl();
// A connection to the job store of the memory device. A device that cannot be reached is
// shown and gives a connection that is not open.
std::unique_ptr<ODM::DbConnectionC> OpenJobConnection(unsigned long ulDevice);
// Makes an empty job of that name on the memory device, created by the instrument; a job
// database failure is shown and answers false, and leaves no job behind.
bool CreateJob(const StringC& strName, unsigned long ulDevice);
// Whether the device holds a job of that name; a device that cannot be reached holds none.
bool JobExists(const StringC& strName, unsigned long ulDevice);
// The set-up record ("ApplSetup") of a station of the job; null when it has none.
ODM::DbGenericResultC FindApplSetup(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oStation);
// The tie point of the instrument's set-up, as its set-up record in the measurement job
// names it (status 1), else none (status 0).
void ReadStationInfo(ConfigModelC& oModel);
// Both references bound and naming the same object of the job database.
bool IsSameDbObject(const ODM::DbObjectC& oFirst, const ODM::DbObjectC& oSecond);
// How an object of the job database is named to the machine PC and on the screens.
enum DbObjectNameE : int
{
    DON_Name = 0,
    DON_Id = 1
};
// The point's name, or its number in the job database; false, and the name as it was, for
// an unbound reference or a point without a name. A job database failure is shown.
bool GetDbObjectName(const ODM::DbObjectC& oObject, StringC& strName, DbObjectNameE eMode);
// The fallback tie point: the data job's first point (status 2), else none.
void ResetStationInfo(ConfigModelC& oModel);
// The tie point of the set-up, taken from the data job by its name; else the fallback.
void UpdateStationInfo(ConfigModelC& oModel);
// The name (a common text) of the machine's all-round prism the application brings.
inline constexpr unsigned long ulTOK_MACHINE_REFLECTOR = 9098;
// The machine's all-round prism becomes the configuration's reflector: the one the
// application brought, else the one of that kind the instrument knew already; false when
// the instrument knows none.
bool SelectMachineReflector(TPI::MeasConfigC& oConfig);
} // namespace STW
