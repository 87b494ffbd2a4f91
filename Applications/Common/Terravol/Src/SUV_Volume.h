#pragma once
#include <memory>
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"
#include "SUV_VolumeResults.h"

namespace SUV
{
// The inputs of one volume computation of a surface and its results, in a volume record of
// its own in the measuring job (made at construction); every input is written the moment
// it is set.
class VolumeC
{
public:
    enum VolumeMethodE
    {
        VM_Stockpile = 1,
        VM_SurfaceToElevation = 2,
        VM_SurfaceToPoint = 3
    };

    // The attribute is the surface record's, which the volume record carries as well.
    explicit VolumeC(long lRecordAttribute);
    VolumeC(const VolumeC&) = delete;
    VolumeC& operator=(const VolumeC&) = delete;

    void SetMethodId(int nMethod) { m_nMethodId = nMethod; }
    int GetMethodId() const { return m_nMethodId; }
    void SetDTMEngineVersion(const StringC& strVersion);
    void SetMethodText(const StringC& strText);
    void SetSurfaceName1(const StringC& strName);
    void SetRefPointID(const StringC& strId);
    void SetReferenceHeight(double dHeight);
    double GetReferenceHeight() const { return m_dReferenceHeight; }
    const StringC& GetSurfaceName1() const { return m_strSurfaceName1; }
    const StringC& GetRefPointID() const { return m_strRefPointId; }
    const ODM::DbObjectC& GetRecordRef() const { return m_oRecordRef; }

    VolumeResultsC* CreateResults();
    VolumeResultsC* GetResults();

private:
    enum FieldE
    {
        F_EngineVersion,
        F_Method,
        F_Surface1,
        F_Surface2,
        F_RefPointId,
        F_RefHeight
    };
    void CreateRecord(long lRecordAttribute);
    void WriteText(FieldE eField, const StringC& strValue);

    ODM::DbObjectC m_oRecordRef;
    int m_nMethodId = 0;
    StringC m_strEngineVersion;
    StringC m_strMethodText;
    StringC m_strSurfaceName1;
    StringC m_strSurfaceName2;
    StringC m_strRefPointId;
    double m_dReferenceHeight = 0.0;
    std::unique_ptr<VolumeResultsC> m_pResults;
};
} // namespace SUV
