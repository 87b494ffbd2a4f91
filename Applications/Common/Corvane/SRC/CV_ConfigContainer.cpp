/*
 * Keeps the configurations in fixed slots and remembers the active one and the job-management one
 * by application type, not by pointer. The getters look the type up at each call and walk on to
 * the method container, the method and its parts, giving null (or id 0) as soon as a link is
 * missing. Changes to the slots or to either type raise a revision count, which lets callers that
 * cache a result notice that it may be out of date.
 */
#include "CV_ConfigContainer.h"

#include "CV_ConfigI.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "UTL/Report.h"

namespace CV
{
struct ConfigContainerDataC
{
    ConfigI* apoConfigs[ConfigContainerC::MAX_CONFIGS] = {};
    // A type, not a pointer: after its configuration is released the lookup finds nothing, so no
    // dangling pointer can be returned from here.
    long lActiveType = 0;
    long lJobMgmtType = 0;
    bool bCheck = false;
};

namespace
{
ConfigContainerC* s_poContainer = nullptr;
}

// Static, so it runs on when the container is deleted and made anew; a count kept from the earlier
// instance does not match by a restart at 0.
unsigned long ConfigContainerC::s_ulRevision = 0;

ConfigContainerC* ConfigContainerC::Instance()
{
    if (s_poContainer == nullptr)
    {
        s_poContainer = new ConfigContainerC();
    }
    return s_poContainer;
}

void ConfigContainerC::DeleteInstance()
{
    // The destructor resets the instance pointer, so a later Instance() starts with an empty
    // container.
    delete s_poContainer;
}

ConfigContainerC::ConfigContainerC() : m_poData(new ConfigContainerDataC())
{
}

ConfigContainerC::~ConfigContainerC()
{
    // Raised before the configurations go, so cached results already count as outdated while they
    // are being deleted.
    NoteChange();
    for (ConfigI*& poConfig : m_poData->apoConfigs)
    {
        delete poConfig;
        poConfig = nullptr;
    }
    delete m_poData;
    // Reset last: until here Instance() still returns this container, and a call made while the
    // configurations are being deleted does not create a second one.
    if (s_poContainer == this)
    {
        s_poContainer = nullptr;
    }
}

int ConfigContainerC::FindSlot(long lApplType) const
{
    // All slots are scanned because a release can leave a gap before occupied ones.
    for (int n = 0; n < MAX_CONFIGS; ++n)
    {
        const ConfigI* poConfig = m_poData->apoConfigs[n];
        if (poConfig != nullptr && poConfig->GetApplType() == lApplType)
        {
            return n;
        }
    }
    return -1;
}

bool ConfigContainerC::AddConfig(ConfigI* poConfig)
{
    // The null test must come first, since the second one reads the type. Types have to be unique
    // because FindSlot returns just the first match.
    if (poConfig == nullptr || FindSlot(poConfig->GetApplType()) >= 0)
    {
        return false;
    }
    // The first free slot is taken, so slot order is not always the order of registration: with A,
    // B and C registered, releasing B and adding D gives A, D, C.
    for (ConfigI*& poSlot : m_poData->apoConfigs)
    {
        if (poSlot == nullptr)
        {
            poSlot = poConfig;
            m_poData->lActiveType = poConfig->GetApplType();
            NoteChange();
            return true;
        }
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

unsigned short ConfigContainerC::GetConfigCount() const
{
    unsigned short unCount = 0;
    for (const ConfigI* poConfig : m_poData->apoConfigs)
    {
        unCount += poConfig != nullptr ? 1 : 0;
    }
    return unCount;
}

ConfigI* ConfigContainerC::GetConfig(unsigned short unIndex) const
{
    for (ConfigI* poConfig : m_poData->apoConfigs)
    {
        // The index is counted down on occupied slots only, as the null test cuts the condition
        // short. With slots 0 and 2 occupied and index 1, slot 0 lowers it to 0, slot 1 is skipped
        // and slot 2 is returned.
        if (poConfig != nullptr && unIndex-- == 0)
        {
            return poConfig;
        }
    }
    return nullptr;
}

ConfigI* ConfigContainerC::FindConfig(long lApplType) const
{
    const int nSlot = FindSlot(lApplType);
    return nSlot < 0 ? nullptr : m_poData->apoConfigs[nSlot];
}

bool ConfigContainerC::ReleaseConfig(long lApplType)
{
    const int nSlot = FindSlot(lApplType);
    if (nSlot < 0)
    {
        return false;
    }
    // The active and job-management types stay as they are; if one of them named this
    // configuration, its getter gives null until the type is registered again or another is set.
    m_poData->apoConfigs[nSlot] = nullptr;
    NoteChange();
    return true;
}

bool ConfigContainerC::DestroyConfig(long lApplType)
{
    // The pointer is fetched before the release, after which the type can no longer be found.
    // Deleting comes last, so the container no longer hands out the configuration while its
    // destructor runs.
    ConfigI* poConfig = FindConfig(lApplType);
    if (!ReleaseConfig(lApplType))
    {
        return false;
    }
    delete poConfig;
    return true;
}

ConfigI* ConfigContainerC::GetActiveConfig() const
{
    return FindConfig(m_poData->lActiveType);
}

bool ConfigContainerC::SetActiveConfig(long lApplType)
{
    if (FindSlot(lApplType) < 0)
    {
        return false;
    }
    m_poData->lActiveType = lApplType;
    NoteChange();
    return true;
}

bool ConfigContainerC::SetActiveJobMgmtConfig(long lApplType)
{
    if (FindSlot(lApplType) < 0)
    {
        return false;
    }
    m_poData->lJobMgmtType = lApplType;
    NoteChange();
    return true;
}

void ConfigContainerC::NoteChange()
{
    ++s_ulRevision;
}

ConfigI* ConfigContainerC::GetActiveJobMgmtConfig() const
{
    return FindConfig(m_poData->lJobMgmtType);
}

void ConfigContainerC::SetCheckSetoutActive(const bool& bCheck)
{
    // No revision change here: the flag does not alter which objects the getters reach.
    m_poData->bCheck = bCheck;
}

bool ConfigContainerC::IsCheckSetoutActive() const
{
    return m_poData->bCheck;
}

SetoutMethodI* ConfigContainerC::GetActiveSetoutMethod() const
{
    ConfigI* poConfig = GetActiveConfig();
    SetoutMethodContainerC* poMethods = poConfig == nullptr ? nullptr : poConfig->GetSetoutMethodContainer();
    return poMethods == nullptr ? nullptr : poMethods->GetActiveSetoutMethod();
}

long ConfigContainerC::GetActiveSetoutMethodId() const
{
    // Asked at every reading of a track-gauge device: the container knows the id without
    // looking the method up.
    ConfigI* poConfig = GetActiveConfig();
    const SetoutMethodContainerC* poMethods = poConfig == nullptr ? nullptr : poConfig->GetSetoutMethodContainer();
    return poMethods == nullptr ? 0 : poMethods->GetActiveSetoutMethodId();
}

InfoPageConfigC* ConfigContainerC::GetActiveInfoPageConfig() const
{
    const SetoutMethodI* poMethod = GetActiveSetoutMethod();
    return poMethod == nullptr ? nullptr : poMethod->GetInfoPageConfig();
}

SetoutModelC* ConfigContainerC::GetActiveSetoutModel() const
{
    const SetoutMethodI* poMethod = GetActiveSetoutMethod();
    return poMethod == nullptr ? nullptr : poMethod->GetSetoutModel();
}

ConfigI* ConfigContainerC::GetModelOwner() const
{
    ConfigI* poConfig = GetActiveConfig();
    return poConfig != nullptr ? poConfig : GetActiveJobMgmtConfig();
}

RoadConfigModelC* ConfigContainerC::GetActiveRoadConfigModel() const
{
    const ConfigI* poConfig = GetModelOwner();
    if (poConfig == nullptr)
    {
        return nullptr;
    }
    // The cast gives null when the manager's model is of another class, so callers must test the
    // result even when a configuration is active.
    return dynamic_cast<RoadConfigModelC*>(ModelManagerC::Instance()->GetModel(poConfig->GetModelId(false)));
}

ObjectWizardModelC* ConfigContainerC::GetActiveObjectWizardModel() const
{
    const ConfigI* poConfig = GetModelOwner();
    if (poConfig == nullptr)
    {
        return nullptr;
    }
    return dynamic_cast<ObjectWizardModelC*>(ModelManagerC::Instance()->GetModel(poConfig->GetModelId(true)));
}
} // namespace CV
