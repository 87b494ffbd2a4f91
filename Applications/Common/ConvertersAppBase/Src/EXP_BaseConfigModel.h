#pragma once
#include "ABL/AppConfigModelC.h"
#include "EXP/BaseConfigSharedC.h"

#include <memory>

namespace ABL
{
class DMPointFilterSettingC;
}

namespace EXP
{
// The settings of an export kept from one start to the next: the unit and format words it
// hands the writer, the data kinds to write (a flag each), the point filter, and the
// folder kind and memory device the file goes to.
class BaseConfigModelC : public ABL::AppConfigModelC, public BaseConfigSharedC
{
public:
    static constexpr unsigned long DEFAULT_DATA_FLAGS = 0x007;

    enum ExportDirE : long
    {
        ED_DeviceData = 0, // the output device's data folder
        ED_SameAsJob = 1   // the job's own folder
    };
    // Linear units: 1 mm, 2 cm, 3 m, 4 km, 5 ft, 6 US ft, 7 in, 8 mi.
    // Angular units: 1 radian, 2 gon, 3 decimal degrees, 4 degrees packed as D.MMSS.
    enum AngularUnitE : long
    {
        AU_Model = 0, // the model's own angular unit
        AU_Radian = 1,
        AU_Gon = 2,
        AU_Degree = 3,
        AU_PackedDms = 4
    };

    BaseConfigModelC();
    // A model is shared by counting, never copied: its point filter has one owner.
    BaseConfigModelC(const BaseConfigModelC&) = delete;
    BaseConfigModelC& operator=(const BaseConfigModelC&) = delete;
    ~BaseConfigModelC() override;

    // Every setting as a new model has it, the point filter's included.
    void SetDefaults() override;

    unsigned long GetDataFlags() const { return m_ulDataFlags; }
    void SetDataFlags(unsigned long ulFlags) { m_ulDataFlags = ulFlags; }
    // A bit in both masks ends up cleared.
    void ChangeDataFlags(unsigned long ulSet, unsigned long ulClear) { m_ulDataFlags = (m_ulDataFlags | ulSet) & ~ulClear; }
    // Whether every bit of the mask is set; an empty mask is.
    bool HasDataFlags(unsigned long ulMask) const { return (m_ulDataFlags & ulMask) == ulMask; }

    ABL::DMPointFilterSettingC& GetPointFilter() { return *m_poPointFilter; }
    const ABL::DMPointFilterSettingC& GetPointFilter() const { return *m_poPointFilter; }

    long GetExportDir() const { return m_lExportDir; }
    void SetExportDir(long lDir) { m_lExportDir = lDir; }
    // 1 the local memory, 2, 8, 16 the other devices.
    unsigned long GetOutputDevice() const { return m_ulOutputDevice; }
    void SetOutputDevice(unsigned long ulDevice) { m_ulOutputDevice = ulDevice; }

    // The angle in that unit, or in the model's with AU_Model; an unknown unit leaves it
    // unchanged and is reported.
    double ToAngularUnit(const double& dRadians, long lUnit = AU_Model) const;
    // The distance in the model's linear unit; an unknown unit leaves it unchanged and is
    // reported.
    double ToLinearUnit(const double& dMetres) const;

private:
    unsigned long m_ulDataFlags = DEFAULT_DATA_FLAGS;
    std::unique_ptr<ABL::DMPointFilterSettingC> m_poPointFilter;
    long m_lExportDir = ED_DeviceData;
    unsigned long m_ulOutputDevice = 1;
};
} // namespace EXP
