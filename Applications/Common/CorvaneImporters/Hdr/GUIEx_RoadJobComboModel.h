#pragma once
#include "GTK_Model.h"

namespace GUIEx
{
// What a road-job picker of the importer works with: the kind of job it lists and makes
// (1 road, 2 rail, 3 tunnel, the jobs' sub-kinds), whether its management may make and
// delete jobs, its memory device, the name, description and creator a new job gets and
// the job to stand on. The toolkit's road-job classes read these as their model.
class RoadJobComboModelC : public GTK::GtkModelC
{
public:
    static constexpr size_t NAME_LENGTH = 16;
    static constexpr size_t DESCRIPTION_LENGTH = 32;
    static constexpr size_t CREATOR_LENGTH = 16;

    RoadJobComboModelC();

    void SetJobType(int nJobType) { m_nJobListKind = static_cast<short>(nJobType); }
    int GetJobType() const { return m_nJobListKind; }
    void SetAllowNewDelete(bool bAllow) { m_bRoadJobsReadOnly = !bAllow; }
    bool IsNewDeleteAllowed() const { return !m_bRoadJobsReadOnly; }
    // The first 16, 32 and 16 characters.
    void SetJobInfo(const StringC& strName, const StringC& strDescription, const StringC& strCreator);
    const StringC& GetName() const { return m_strNewRoadJobName; }
    const StringC& GetDescription() const { return m_strNewRoadJobDescription; }
    const StringC& GetCreator() const { return m_strNewRoadJobCreator; }
    // A device that is not there (every bit of it) is replaced by the default device; 0
    // stays 0.
    void SetDevice(const unsigned long& ulDevice);
    unsigned long GetDevice() const { return m_eDevice; }
    void SetSelectedJob(const StringC& strName) { m_strJobName = strName; }
    const StringC& GetSelectedJob() const { return m_strJobName; }
};
} // namespace GUIEx
