#pragma once
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace CV
{
// The job names of a road task header ("RoadHeaderBase"), root of the header tables.
class DbHeaderAccessorBaseC : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbHeaderAccessorBaseC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Slots 4 to 15.
    virtual const wchar_t* GetDTM_JobName() const;  // 4: "_DTM_JobName"
    virtual void SetDTM_JobName(const wchar_t* pszValue);  // 5
    virtual const wchar_t* GetProjectName() const;  // 6: "_ProjectName"
    virtual void SetProjectName(const wchar_t* pszValue);  // 7
    virtual const wchar_t* GetRoadJobName() const;  // 8: "_RoadJobName"
    virtual void SetRoadJobName(const wchar_t* pszValue);  // 9
    virtual const wchar_t* GetTunnelJobName() const;  // 10: "_TunnelJobName"
    virtual void SetTunnelJobName(const wchar_t* pszValue);  // 11
    virtual const wchar_t* GetRailJobName() const;  // 12: "_RailJobName"
    virtual void SetRailJobName(const wchar_t* pszValue);  // 13
    virtual const wchar_t* GetCtrlJobName() const;  // 14: "_CtrlJobName"
    virtual void SetCtrlJobName(const wchar_t* pszValue);  // 15

protected:
    mutable DBR::DbTextHoldersC m_oTextHolders;
};
} // namespace CV
