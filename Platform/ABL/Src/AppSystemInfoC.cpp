/*
 * Holds in one shared object the current job of each kind, the value items and the factories of
 * entry lines. Jobs come in through SetJob or from the settings record through RestoreKeptJobs;
 * SetJob and ClearJob write that record anew for the kept kinds. A restored job has a name but no
 * open database, so callers must reckon with a null database beside valid job information. Line
 * requests go from CreateComboLine to the newest registered factory that serves the model.
 * Databases, outside factories and information objects are held as plain pointers and must be
 * taken out before they are destroyed.
 */
#include "ABL/AppSystemInfoC.h"

#include "ABL/DTMJobComboLineC.h"

#include "ABL/AntennaHeightLineC.h"
#include "ABL/AttributeLineC.h"
#include "ABL/AttributeTextLineC.h"
#include "ABL/CodeDescriptionLineC.h"
#include "ABL/ComboLineFactoryI.h"
#include "ABL/CoordQualityLineC.h"
#include "ABL/CurrentHeightLineC.h"
#include "ABL/DataJobLineC.h"
#include "ABL/FreeCodeLineC.h"
#include "ABL/JobSelectLineC.h"
#include "ABL/MeasModeLineC.h"
#include "ABL/MeasurementLineC.h"
#include "ABL/PointAnnotationLineC.h"
#include "ABL/PointIdLineC.h"
#include "ABL/ReflectorHeightLineC.h"
#include "ABL/SystemInfoObjectC.h"
#include "ABL/ThematicCodeLineC.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "CVT/ConverterC.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace ABL
{
namespace
{
// The framework's own value items: (item, application) and the text token of the item.
struct FrameworkItemS
{
    unsigned short unItemId;
    unsigned short unApplId;
    unsigned short unTextTok;
};
// Item and application together form the key, so a number may occur again under another
// application. The items 127 and 128 share one text token on purpose of the table: both name the
// same attributes caption.
constexpr FrameworkItemS s_aFrameworkItems[] = {
    {154, 0, 1190}, // 3D coordinate quality
    // The items of the framework's own lines that the info pages offer by their caption.
    {150, 0, 10891}, // current point id
    {321, 0, 10892}, // reflector height
    {240, 0, 10893}, // antenna height
    {149, 0, 6162},  // the point code's description
    {127, 0, 6163},  // the code's attributes 0 and 1
    {128, 0, 6163},
    {147, 0, 6164}, // the attribute text
};
// The record of the kept jobs: kind, name and device of each.
constexpr unsigned long KEPT_JOBS_VERSION = 1;

// The job sub-kind the jobs of a kept kind have: DTM jobs, or the road-type jobs of kind
// sub-kind + 2.
long KeptSubKind(long lKind)
{
    // Meaningful only for kinds that IsKeptKind accepts; both callers check that before they ask.
    return lKind == AppSystemInfoC::JM_DtmJob ? long(ODM::DbJobC::JSK_Dtm) : lKind - 2;
}
} // namespace

AppSystemInfoC* AppSystemInfoC::Instance()
{
    // Built on the first call, so the constructor's registrations are in place before a caller
    // gets the pointer.
    static AppSystemInfoC s_oInfo;
    return &s_oInfo;
}

template <class LineT> void AppSystemInfoC::AddFrameworkLine()
{
    m_vpoFrameworkLines.push_back(std::make_unique<ComboLineMakerC<LineT>>(LineT::LINE_ID, LineT::LABEL_TOK, 0));
}

AppSystemInfoC::AppSystemInfoC()
{
    // The function calls Instance() and so must not run before this constructor has ended:
    // entering the initialisation of the same static object again is undefined.
    CVT::ConverterC::SetJobDefinitionSource([] { return Instance()->GetActiveCoordSystemDefinition(); });
    for (const FrameworkItemS& oItem : s_aFrameworkItems)
    {
        RegisterValueItem(oItem.unItemId, oItem.unApplId, oItem.unTextTok);
    }
    AddFrameworkLine<PointIdLineC>();
    AddFrameworkLine<ReflectorHeightLineC>();
    AddFrameworkLine<AntennaHeightLineC>();
    AddFrameworkLine<CoordQualityLineC>();
    AddFrameworkLine<CurrentHeightLineC>();
    AddFrameworkLine<FreeCodeLineC>();
    AddFrameworkLine<ThematicCodeLineC>();
    AddFrameworkLine<CodeDescriptionLineC>();
    AddFrameworkLine<AttributeTextLineC>();
    AddFrameworkLine<HzLineC>();
    AddFrameworkLine<VLineC>();
    AddFrameworkLine<SlopeDistanceLineC>();
    AddFrameworkLine<HeightDifferenceLineC>();
    AddFrameworkLine<HorizontalDistanceLineC>();
    AddFrameworkLine<EastLineC>();
    AddFrameworkLine<NorthLineC>();
    AddFrameworkLine<HeightLineC>();
    AddFrameworkLine<TargetAimingLineC>();
    AddFrameworkLine<LowVisibilityLineC>();
    AddFrameworkLine<JobSelectLineC>();
    AddFrameworkLine<DataJobLineC>();
    AddFrameworkLine<PointAnnotationLineC<0>>();
    AddFrameworkLine<PointAnnotationLineC<1>>();
    // One line class for the attributes 0 to 19: the id tells which.
    for (unsigned short un = 0; un < AttributeLineC::LINE_COUNT; ++un)
    {
        // The sum is an int, hence the cast back. The ids follow one another without gaps, so
        // attribute 3 gets FIRST_LINE_ID + 3.
        m_vpoFrameworkLines.push_back(std::make_unique<ComboLineMakerC<AttributeLineC>>(
            static_cast<unsigned short>(AttributeLineC::FIRST_LINE_ID + un), AttributeLineC::LABEL_TOK, 0));
    }
    for (const auto& poFactory : m_vpoFrameworkLines)
    {
        // The registry gets a plain pointer, while m_vpoFrameworkLines owns the maker. Each maker
        // lies on the heap by itself, so growth of the vector does not move it.
        RegisterComboLineFactory(poFactory->GetLineId(), FRAMEWORK_APPL, poFactory.get());
    }
}

AppSystemInfoC::~AppSystemInfoC() = default;

const AppSystemInfoC::JobS& AppSystemInfoC::GetJob(long lKind) const
{
    // One shared empty entry stands for a kind without a job, so the getters below need no check
    // of their own. The reference to a real entry ends when ClearJob erases it.
    static const JobS s_oNone;
    const auto it = m_jobs.find(lKind);
    return it == m_jobs.end() ? s_oNone : it->second;
}

// Null when the kind has no job, and also when its job is known but not open, as after
// RestoreKeptJobs or ReleaseDatabase.
ODM::DbDatabaseC* AppSystemInfoC::GetJobDatabase(long lKind, long lReserved) const
{
    return GetJob(lKind).poDatabase;
}

const ODM::JobInfoC& AppSystemInfoC::GetJobInfo(long lKind) const
{
    return GetJob(lKind).oInfo;
}

unsigned long AppSystemInfoC::GetJobDevice(long lKind) const
{
    return GetJob(lKind).ulDevice;
}

bool AppSystemInfoC::IsCurrentJob(unsigned long ulDevice, const StringC& strName) const
{
    return std::any_of(m_jobs.begin(), m_jobs.end(), [&](const auto& oEntry) {
        const JobS& oJob = oEntry.second;
        // Names are compared without regard to case and only on the same device. Entries without a
        // name are left out, or an empty name would match them.
        return oJob.ulDevice == ulDevice && !oJob.oInfo.GetJobName().IsEmpty() &&
               oJob.oInfo.GetJobName().CompareNoCase(strName) == 0;
    });
}

StringC AppSystemInfoC::GetActiveCoordSystemName() const
{
    ODM::DbDatabaseC* poDatabase = GetJobDatabase(JM_MeasJob);
    if (poDatabase == nullptr)
    {
        return StringC();
    }
    try
    {
        const ODM::DbJobC oJob = poDatabase->GetJob();
        const int nType = oJob.GetCoordSystemType();
        // The empty text has several causes: no open job, no system, WGS84 or a failed read.
        // GetActiveCoordSystemKind tells WGS84 apart from the rest.
        return nType == ODM::DbJobC::CS_None || nType == ODM::DbJobC::CS_WGS84 ? StringC() : oJob.GetCoordSystemName();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "reading the coordinate system failed (%ld): %s\n", oError.GetCode(), oError.GetText());
        return StringC();
    }
}

int AppSystemInfoC::GetActiveCoordSystemKind() const
{
    ODM::DbDatabaseC* poDatabase = GetJobDatabase(JM_MeasJob);
    if (poDatabase == nullptr)
    {
        return CSK_None;
    }
    try
    {
        const int nType = poDatabase->GetJob().GetCoordSystemType();
        // Each type other than none and WGS84 counts as named. A failed read below is reported as
        // no system.
        return nType == ODM::DbJobC::CS_None ? CSK_None : nType == ODM::DbJobC::CS_WGS84 ? CSK_WGS84 : CSK_Named;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "reading the coordinate system failed (%ld): %s\n", oError.GetCode(), oError.GetText());
        return CSK_None;
    }
}

std::string AppSystemInfoC::GetActiveCoordSystemDefinition() const
{
    return CVT::ConverterC::GetJobDefinition(GetJobDatabase(JM_MeasJob));
}

bool AppSystemInfoC::IsJobOfKind(const ODM::DbDatabaseC* poDatabase, long lKind) const
{
    // The null check matters because a kind without an open database also holds null and would
    // otherwise match.
    return poDatabase != nullptr && GetJob(lKind).poDatabase == poDatabase;
}

bool AppSystemInfoC::IsJobActive(long lKind, bool bCheck) const
{
    const JobS& oJob = GetJob(lKind);
    if (!bCheck)
    {
        // Without the check a name is enough: a restored job that is not open yet counts as active
        // here, but not with bCheck, which wants an open database and an error state of 0.
        return oJob.poDatabase != nullptr || !oJob.oInfo.GetName().IsEmpty();
    }
    return oJob.poDatabase != nullptr && GetJobErrorState(lKind) == 0;
}

void AppSystemInfoC::SetJob(long lKind, ODM::DbDatabaseC* poDatabase, const ODM::JobInfoC& oInfo, unsigned long ulDevice)
{
    // Replaces the whole entry of the kind. Error states are kept in a map of their own, which
    // neither this nor ClearJob touches.
    m_jobs[lKind] = JobS{poDatabase, oInfo, ulDevice};
    if (IsKeptKind(lKind))
    {
        KeepJobs();
    }
}

void AppSystemInfoC::ClearJob(long lKind)
{
    // The record is written only if there was an entry to erase, so clearing a kind twice writes
    // once.
    if (m_jobs.erase(lKind) != 0 && IsKeptKind(lKind))
    {
        KeepJobs();
    }
}

void AppSystemInfoC::KeepJobs() const
{
    // Without a settings folder (a program that only uses the job database) nothing is kept.
    if (ConfigSetArchiveC::GetSettingsFolder().empty())
    {
        return;
    }
    // The record is written whole each time, from the jobs held now. The order of kind, name and
    // device must match the reads in RestoreKeptJobs; another layout needs another
    // KEPT_JOBS_VERSION.
    ConfigSetArchiveC oArchive(FRAMEWORK_APPL, CFG_SET_KeptJobs, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(KEPT_JOBS_VERSION);
    for (const auto& [lKind, oJob] : m_jobs)
    {
        // A job without a name could not be found again at the next start.
        if (IsKeptKind(lKind) && !oJob.oInfo.GetJobName().IsEmpty())
        {
            oArchive.WriteLong(lKind);
            oArchive.WriteString(oJob.oInfo.GetJobName());
            oArchive.WriteULong(oJob.ulDevice);
        }
    }
    // A refused store has reached the screen through the archive's failure handler.
    oArchive.Store();
}

// Expects the job to carry its new name on the device already, since the information is read again
// under that name. The same job may be current for several kinds, so all entries are visited and
// the record is written once at the end.
void AppSystemInfoC::FollowRenamedJob(unsigned long ulDevice, const StringC& strOldName, const StringC& strNewName)
{
    bool bKeptChanged = false;
    for (auto& [lKind, oJob] : m_jobs)
    {
        if (oJob.ulDevice == ulDevice && !oJob.oInfo.GetJobName().IsEmpty() &&
            oJob.oInfo.GetJobName().CompareNoCase(strOldName) == 0)
        {
            ODM::JobInfoC oRenamed;
            // For a kept kind the sub-kind follows from the kind; for the others it is taken from
            // the job information held so far.
            const long lSubKind = IsKeptKind(lKind) ? KeptSubKind(lKind) : oJob.oInfo.GetSubKind();
            if (FindJob(ulDevice, lSubKind, strNewName, oRenamed))
            {
                oJob.oInfo = oRenamed;
            }
            else
            {
                // If the lookup fails, the old information stays and only the name changes, so the
                // entry does not go on pointing to a name that is gone.
                oJob.oInfo.SetJobName(strNewName);
            }
            bKeptChanged = bKeptChanged || IsKeptKind(lKind);
        }
    }
    if (bKeptChanged)
    {
        KeepJobs();
    }
}

void AppSystemInfoC::RestoreKeptJobs()
{
    ConfigSetArchiveC oArchive(FRAMEWORK_APPL, CFG_SET_KeptJobs, ConfigSetArchiveC::MODE_Read);
    unsigned long ulVersion = 0;
    // A record of another version is left as it is, and no job is restored from it.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != KEPT_JOBS_VERSION)
    {
        return;
    }
    long lKind = 0;
    StringC strName;
    unsigned long ulDevice = 0;
    bool bDropped = false;
    // Reading ends at the first value that is missing, so an incomplete last entry is dropped as a
    // whole.
    while (oArchive.ReadLong(lKind) && oArchive.ReadString(strName) && oArchive.ReadULong(ulDevice))
    {
        ODM::JobInfoC oInfo;
        // The kind is checked first because KeptSubKind makes sense only for kept kinds. A job
        // whose device folder is absent is not found either and so leaves the record.
        if (IsKeptKind(lKind) && FindJob(ulDevice, KeptSubKind(lKind), strName, oInfo) && !oInfo.IsDamaged())
        {
            // The database stays null: the job is known by name but is not opened here.
            m_jobs[lKind] = JobS{nullptr, oInfo, ulDevice};
            continue;
        }
        UTL_LOG(UTL::LOG_Warning, "the current job \"%s\" of kind %ld is no longer on device %lu or cannot be read\n",
                strName.ToUtf8().c_str(), lKind, ulDevice);
        if (IsKeptKind(lKind))
        {
            // The name is held until TakeDroppedKeptJob fetches it, so that the loss can be told
            // later.
            m_mapDroppedKeptJobs[lKind] = strName;
        }
        bDropped = true;
    }
    if (bDropped)
    {
        // Writing the record again without the dropped jobs keeps the same warning from coming
        // back at the next start.
        KeepJobs();
    }
}

// Yields the name once: a second call for the same kind returns an empty text.
StringC AppSystemInfoC::TakeDroppedKeptJob(long lKind)
{
    const auto it = m_mapDroppedKeptJobs.find(lKind);
    if (it == m_mapDroppedKeptJobs.end())
    {
        return StringC();
    }
    // Copied before the erase, which destroys the stored text.
    const StringC strName = it->second;
    m_mapDroppedKeptJobs.erase(it);
    return strName;
}

long AppSystemInfoC::GetJobErrorState(long lKind) const
{
    const auto it = m_mapErrorStates.find(lKind);
    return it == m_mapErrorStates.end() ? 0 : it->second;
}

void AppSystemInfoC::SetJobErrorState(long lKind, long lState)
{
    // State 0 means no error and is expressed by having no entry, which GetJobErrorState reads
    // back as 0.
    if (lState == 0)
    {
        m_mapErrorStates.erase(lKind);
    }
    else
    {
        m_mapErrorStates[lKind] = lState;
    }
}

// To be called before the database is destroyed. Each kind that uses it loses only the pointer;
// name, information and device stay, so the job can be opened again.
void AppSystemInfoC::ReleaseDatabase(const ODM::DbDatabaseC* poDatabase)
{
    for (auto& oEntry : m_jobs)
    {
        if (poDatabase != nullptr && oEntry.second.poDatabase == poDatabase)
        {
            oEntry.second.poDatabase = nullptr;
        }
    }
}

bool AppSystemInfoC::SetDataFolder(const std::string& strFolder)
{
    // The devices decide first: if they refuse the folder, the storage root and the traffic folder
    // keep their former values.
    if (!Devices().SetDataFolder(strFolder))
    {
        return false;
    }
    std::error_code oError;
    // With an error code the call does not throw. A folder that could not be made does not change
    // the result here but appears in GetMissingFolders.
    std::filesystem::create_directories(std::filesystem::path(strFolder) / SETTINGS_FOLDER, oError);
    ODM::DbStorageC::SetDataRoot(strFolder);
    SerialPortServiceC::Instance().SetTrafficFolder(strFolder);
    return true;
}

std::vector<std::string> AppSystemInfoC::GetMissingFolders() const
{
    std::vector<std::string> vecMissing = Devices().GetMissingDeviceFolders();
    const std::string& strData = GetDataFolder();
    std::error_code oError;
    // Without a data folder no settings folder is expected. An error while looking counts as
    // missing.
    if (!strData.empty() && !std::filesystem::is_directory(std::filesystem::path(strData) / SETTINGS_FOLDER, oError))
    {
        vecMissing.emplace_back(SETTINGS_FOLDER);
    }
    return vecMissing;
}

// The caller's oInfo is written only on success, so it keeps its value when the job is absent, has
// another sub-kind or cannot be read.
bool AppSystemInfoC::FindJob(unsigned long ulDevice, long lSubKind, const StringC& strName, ODM::JobInfoC& oInfo) const
{
    // Checked before the connection is opened, for the same reason as in ListJobs.
    if (!IsDeviceFolderThere(ulDevice))
    {
        return false;
    }
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        if (!oConnection.JobExists(strName))
        {
            return false;
        }
        const ODM::JobInfoC oFound = oConnection.GetJobInfo(strName);
        if (oFound.GetSubKind() != lSubKind)
        {
            return false;
        }
        oInfo = oFound;
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "job lookup failed (%ld): %s\n", oError.GetCode(), oError.GetText());
        return false;
    }
}

std::vector<ODM::JobInfoC> AppSystemInfoC::ListJobs(unsigned long ulDevice, long lSubKind) const
{
    std::vector<ODM::JobInfoC> vJobs;
    // Reading a device that is not there would make its folder.
    if (!IsDeviceFolderThere(ulDevice))
    {
        return vJobs;
    }
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        for (const ODM::JobInfoC& oJob : oConnection.ListJobs())
        {
            // Whatever kind a damaged job was, the surveyor sees it is there.
            if (oJob.IsDamaged() || oJob.GetSubKind() == lSubKind)
            {
                vJobs.push_back(oJob);
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "job list failed (%ld): %s\n", oError.GetCode(), oError.GetText());
        // A failure in the middle gives an empty list, not a part that would look complete.
        vJobs.clear();
    }
    return vJobs;
}

// Null for an unknown item. The registry owns the entry, so the pointer ends when the item is
// removed or registered again.
const ValueItemEntryC* AppSystemInfoC::GetValueItem(unsigned short unItemId, unsigned short unApplId) const
{
    const auto it = m_valueItems.find({unItemId, unApplId});
    return it == m_valueItems.end() ? nullptr : it->second.get();
}

void AppSystemInfoC::RegisterValueItem(unsigned short unItemId, unsigned short unApplId, unsigned short unTextTok)
{
    // A second registration under the same key replaces the first and destroys its entry.
    m_valueItems[{unItemId, unApplId}] = std::make_unique<ValueItemEntryC>(unTextTok);
}

bool AppSystemInfoC::RemoveValueItem(unsigned short unItemId, unsigned short unApplId)
{
    return m_valueItems.erase({unItemId, unApplId}) > 0;
}

void AppSystemInfoC::RegisterComboLineFactory(unsigned short unLineId, unsigned short unApplId,
                                              const ComboLineFactoryI* poFactory)
{
    if (poFactory != nullptr)
    {
        // Several factories may share a key; the order of registration is kept because the lookup
        // starts with the newest. The factory is not owned and has to be removed before it goes.
        m_comboLineFactories[{unLineId, unApplId}].push_back(poFactory);
    }
}

bool AppSystemInfoC::RemoveComboLineFactory(unsigned short unLineId, unsigned short unApplId,
                                            const ComboLineFactoryI* poFactory)
{
    const auto it = m_comboLineFactories.find({unLineId, unApplId});
    if (it == m_comboLineFactories.end())
    {
        return false;
    }
    std::vector<const ComboLineFactoryI*>& vpoFactories = it->second;
    const auto itFactory = std::find(vpoFactories.begin(), vpoFactories.end(), poFactory);
    if (itFactory == vpoFactories.end())
    {
        return false;
    }
    // Takes out one registration only, so factories registered before under the same key serve
    // again. An emptied key is erased as well.
    vpoFactories.erase(itFactory);
    if (vpoFactories.empty())
    {
        m_comboLineFactories.erase(it);
    }
    return true;
}

const ComboLineFactoryI* AppSystemInfoC::GetComboLineFactory(unsigned short unLineId, unsigned short unApplId,
                                                             const GUI::ModelC* poModel) const
{
    // The application's own factories come first, then the framework's. With A and then B
    // registered for the application, B is asked first, then A, and the framework's only if
    // neither serves the model. If the application is the framework itself, the second pass just
    // repeats the first.
    for (const unsigned short unAppl : {unApplId, FRAMEWORK_APPL})
    {
        const auto it = m_comboLineFactories.find({unLineId, unAppl});
        if (it == m_comboLineFactories.end())
        {
            continue;
        }
        const auto Serves = [poModel](const ComboLineFactoryI* poFactory) { return poFactory->Serves(poModel); };
        const auto itServing = std::find_if(it->second.rbegin(), it->second.rend(), Serves);
        if (itServing != it->second.rend())
        {
            return *itServing;
        }
    }
    return nullptr;
}

GUI::ComboLineCtrlC* AppSystemInfoC::CreateComboLine(unsigned short unLineId, unsigned short unApplId,
                                                     GUI::ModelC* poModel) const
{
    const ComboLineFactoryI* poFactory = GetComboLineFactory(unLineId, unApplId, poModel);
    // Null when no factory serves the model, so callers have to check the result.
    return poFactory == nullptr ? nullptr : poFactory->Create(poModel);
}

// These lines are chosen by control id alone, without registry or model. Each call makes a new
// object for the caller, and an unknown id gives null.
GUI::ComboLineCtrlC* AppSystemInfoC::CreateDynCtrl(long lCtrlId) const
{
    switch (lCtrlId)
    {
    case DYN_DataJob:
        return new JobComboLineC(DYN_DataJob, new JobComboBoxC(JM_DataJob));
    case DYN_AnyJob:
        return new JobComboLineC(DYN_AnyJob, new JobComboBoxC(JM_DataJob, 0));
    case DYN_DtmJob:
    {
        auto* poLine = new DTMJobComboLineC(DYN_DtmJob);
        poLine->SetLabel(StringC(FRAMEWORK_APPL, TOK_DtmJobLine));
        return poLine;
    }
    default:
        return nullptr;
    }
}

SystemInfoObjectC* AppSystemInfoC::CreateInfoObject(long lRequest, SurveyModelC* poSurveyModel)
{
    // Only a request for the survey model's information is served, and only with a model.
    if (lRequest != SystemInfoObjectC::REQ_SurveyModelInfo || poSurveyModel == nullptr)
    {
        return nullptr;
    }
    return new SystemInfoObjectC(lRequest, poSurveyModel);
}

SurveyModelC* AppSystemInfoC::GetReportedSurveyModel() const
{
    // Searched from the end, so the object added last decides; once it is removed, the one before
    // it counts again.
    for (auto it = m_vpoInfoObjects.rbegin(); it != m_vpoInfoObjects.rend(); ++it)
    {
        if ((*it)->GetRequest() == SystemInfoObjectC::REQ_SurveyModelInfo)
        {
            return (*it)->GetSurveyModel();
        }
    }
    return nullptr;
}

void AppSystemInfoC::AddInfoObject(SystemInfoObjectC* poObject)
{
    m_vpoInfoObjects.push_back(poObject);
}

void AppSystemInfoC::RemoveInfoObject(const SystemInfoObjectC* poObject)
{
    // Removes each occurrence of the pointer and does nothing if there is none.
    std::erase(m_vpoInfoObjects, poObject);
}
} // namespace ABL

