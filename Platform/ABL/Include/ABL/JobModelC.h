#pragma once
#include "ABL/JobHeaderC.h"
#include "GUI/ModelC.h"
#include "ODM/JobInfoC.h"

namespace ABL
{
// The model of one job while it is made or edited: its device, its database information
// (whose job name is the job's name), its header, and whether and from which name it was
// renamed in this edit.
class JobModelC : public GUI::ModelC
{
public:
    JobModelC() = default;

    unsigned long GetDevice() const { return m_ulDevice; }
    void SetDevice(unsigned long ulDevice) { m_ulDevice = ulDevice; }
    ODM::JobInfoC* GetDbDatabaseInfo() { return &m_oDatabaseInfo; }
    const ODM::JobInfoC* GetDbDatabaseInfo() const { return &m_oDatabaseInfo; }
    void SetDbDatabaseInfo(const ODM::JobInfoC& oInfo) { m_oDatabaseInfo = oInfo; }
    JobHeaderC* GetJobHeader() { return &m_oHeader; }
    const JobHeaderC* GetJobHeader() const { return &m_oHeader; }
    void SetJobHeader(const JobHeaderC& oHeader) { m_oHeader = oHeader; }
    bool IsRenamed() const { return m_bRenamed; }
    void SetRenamed(bool bRenamed) { m_bRenamed = bRenamed; }
    const StringC& GetOldName() const { return m_strOldName; }
    void SetOldName(const StringC& strName) { m_strOldName = strName; }

private:
    unsigned long m_ulDevice = 1;
    ODM::JobInfoC m_oDatabaseInfo;
    JobHeaderC m_oHeader;
    bool m_bRenamed = false;
    StringC m_strOldName;
};
} // namespace ABL
