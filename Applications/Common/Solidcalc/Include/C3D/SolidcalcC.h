#pragma once
#include "C3D/C3D_Export.h"
#include "C3D/C3D_Params.h"
#include "C3D/C3D_Results.h"
#include "C3D/CloudC.h"
#include "MscKernel/GCloud.h"
#include "MscKernel/TableSimpleOf.h"

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <cstdint>
#include <string>

namespace C3D
{
class ProgressStateC;

// The library object: initialises the kit, keeps the record of the last failure, gives the
// parameter defaults and runs the file operations. No exception leaves any of its members:
// a kit exception becomes a result code and the error record.
class C3D_EXPORT SolidcalcC
{
public:
    // The capacity of the error message in characters, terminator included.
    static const std::int32_t MESSAGE_CAPACITY;

    SolidcalcC();
    SolidcalcC(const SolidcalcC& oOther);
    virtual ~SolidcalcC();
    SolidcalcC& operator=(const SolidcalcC& oOther);

    // The composite operations reach these four through the object, so that a derived
    // library object can change the defaults and the spacing estimate.
    virtual void GetDefaultMeshParams(MeshParamsC& oParams);
    virtual void SetExactInsertionParams(MeshParamsC& oParams);
    virtual void GetDefaultCleanParams(CleanParamsC& oParams);
    virtual void EstimateSpacing(unsigned& nPoints, double& dArea, float& fSpacing, float& fMaxEdge);

    // Two entries without effect.
    static int ReservedEntry1();
    static int ReservedEntry2();

    bool Initialise();
    static int SetMemoryLimit(unsigned nBytes);
    static std::size_t GetMemoryInUse();
    std::size_t GetMemoryPeak();
    void ResetMemoryPeak();
    static bool IsMemoryCritical();
    void SetThreadCount(int nCount);
    void SetLastError(int& nCode, const wchar_t* pszMessage);
    bool GetLastError(int& nCode, wchar_t* pszBuffer);
    void SetLastErrorCode(int nCode);
    bool IsUninitialised();
    int GetFailureCause(ProgressStateC* poProgress);
    bool IsCancelled(ProgressStateC* poProgress);
    void GetDefaultDirection(int nUnused, Point3* poDirection);

    // A read that yields no cloud answers RES_NO_DATA and leaves the holder as it was.
    int LoadCloud(int& nFormat, std::string strPath, boost::shared_ptr<CloudC>& poTarget, bool& bSingle,
                  ProgressStateC* poProgress);
    // The clouds read are added to oClouds, which stays the caller's also on failure.
    int ReadCloudFile(int& nFormat, std::string strPath, MscKernel::Collection::TableSimpleOf<MscKernel::Cloud::GCloud*>& oClouds,
                      bool& bSingle, ProgressStateC* poProgress);
    int SaveCloud(int& nFormat, std::string& strPath, boost::shared_ptr<CloudC>& poHolder, ProgressStateC* poProgress);
    int SaveCloudPts(MscKernel::Cloud::GCloud* poCloud, std::string strPath, ProgressStateC* poProgress);
    int SaveCloudNsd(MscKernel::Cloud::GCloud* poCloud, std::string strPath, ProgressStateC* poProgress);

private:
    bool m_bInitialised = false;
    std::int32_t m_nLastErrorCode = 0;
    wchar_t m_awcLastErrorMessage[255] = {};
};
} // namespace C3D
