#pragma once
#include "ABL/AppConfigModelC.h"

namespace DTM
{
// The DTM import's settings between runs: the importer type, the devices of the DXF files
// and of the new DTM job, and the linear unit of the DXF coordinates.
class ImporterConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr long APPL_TYPE = 14002;
    static constexpr unsigned long ARCHIVE_VERSION = 1;
    // Set 1: importer type, source and target device; set 2: the DXF unit.
    static constexpr unsigned long SET_DEVICES = 1;
    static constexpr unsigned long SET_UNIT = 2;
    enum ItemE
    {
        IV_ImporterType = 1
    };
    // Importer type 0 reads DXF files and has the settings page; type 1 has no settings.
    static constexpr short IT_Dxf = 0;
    static constexpr short IT_NoSettings = 1;

    ImporterConfigModelC();
    ~ImporterConfigModelC() override = default;

    void SetDefaults() override;
    // Both sets; false only when a stored set's version cannot be read (the values read
    // before stay).
    bool LoadArchives();
    // True when both sets were written.
    bool SaveArchives() const;

    short GetImporterType() const;
    void SetImporterType(short nType) { SetItemVal(IV_ImporterType, nType); }
    unsigned long GetSourceDevice() const { return m_ulSourceDevice; }
    void SetSourceDevice(unsigned long ulDevice) { m_ulSourceDevice = ulDevice; }
    unsigned long GetTargetDevice() const { return m_ulTargetDevice; }
    void SetTargetDevice(unsigned long ulDevice) { m_ulTargetDevice = ulDevice; }
    long GetDxfUnit() const { return m_lDxfUnit; }
    void SetDxfUnit(long lUnit) { m_lDxfUnit = lUnit; }

private:
    unsigned long m_ulSourceDevice = 1;
    unsigned long m_ulTargetDevice = 1;
    long m_lDxfUnit = 3;
};
} // namespace DTM
