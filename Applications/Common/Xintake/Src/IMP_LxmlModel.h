#pragma once
#include "IMP_LxmlConfigModel.h"

#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

namespace ABL
{
class DatabaseListIteratorC;
}

namespace IMP
{
// What the import's page hands its controller: the settings, the file chosen, the name of
// a new DTM job and the lists of the data-job and design-job lines (the lines own them).
class LxmlModelC : public GUI::ModelC
{
public:
    LxmlModelC();
    ~LxmlModelC() override;

    long GetApplType() const { return LxmlConfigModelC::APPL_TYPE; }
    // Null, with an assertion, when the settings are not there.
    LxmlConfigModelC* GetConfigModel() const;

    short GetFileDevice() const { return GetShort(LxmlConfigModelC::MI_nFileDevice); }
    void SetFileDevice(short nDevice) { Set(LxmlConfigModelC::MI_nFileDevice, nDevice); }
    bool IsImportDataJob() const { return GetBool(LxmlConfigModelC::MI_bImportDataJob); }
    void SetImportDataJob(bool bOn) { Set(LxmlConfigModelC::MI_bImportDataJob, bOn); }
    bool IsImportNamedJobs() const { return GetBool(LxmlConfigModelC::MI_bImportNamedJobs); }
    void SetImportNamedJobs(bool bOn) { Set(LxmlConfigModelC::MI_bImportNamedJobs, bOn); }
    bool IsImportDesign() const { return GetBool(LxmlConfigModelC::MI_bImportDesign); }
    void SetImportDesign(bool bOn) { Set(LxmlConfigModelC::MI_bImportDesign, bOn); }
    short GetDesignJobType() const { return GetShort(LxmlConfigModelC::MI_nDesignJobType); }
    void SetDesignJobType(short nType) { Set(LxmlConfigModelC::MI_nDesignJobType, nType); }
    bool IsImportDtm() const { return GetBool(LxmlConfigModelC::MI_bImportDtm); }
    void SetImportDtm(bool bOn) { Set(LxmlConfigModelC::MI_bImportDtm, bOn); }
    short GetDtmDevice() const { return GetShort(LxmlConfigModelC::MI_nDtmDevice); }
    void SetDtmDevice(short nDevice) { Set(LxmlConfigModelC::MI_nDtmDevice, nDevice); }

    const StringC& GetFileName() const { return m_strFileName; }
    void SetFileName(const StringC& strName) { m_strFileName = strName; }
    const StringC& GetFilePath() const { return m_strFilePath; }
    void SetFilePath(const StringC& strPath) { m_strFilePath = strPath; }
    const StringC& GetDtmJobName() const { return m_strDtmJobName; }
    void SetDtmJobName(const StringC& strName) { m_strDtmJobName = strName; }
    ABL::DatabaseListIteratorC* GetDataJobList() const { return m_poDataJobList; }
    void SetDataJobList(ABL::DatabaseListIteratorC* poList) { m_poDataJobList = poList; }
    ABL::DatabaseListIteratorC* GetDesignJobList() const { return m_poDesignJobList; }
    void SetDesignJobList(ABL::DatabaseListIteratorC* poList) { m_poDesignJobList = poList; }

private:
    short GetShort(LxmlConfigModelC::ItemE eItem) const;
    bool GetBool(LxmlConfigModelC::ItemE eItem) const;
    template <typename T> void Set(LxmlConfigModelC::ItemE eItem, T value);

    GUI::ModelHandlerC m_oConfigHolder;
    StringC m_strFileName;
    StringC m_strFilePath;
    StringC m_strDtmJobName;
    ABL::DatabaseListIteratorC* m_poDataJobList = nullptr;
    ABL::DatabaseListIteratorC* m_poDesignJobList = nullptr;
};
} // namespace IMP
