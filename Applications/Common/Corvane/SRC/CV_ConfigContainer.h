#pragma once

namespace CV
{
class ConfigI;
class InfoPageConfigC;
class ObjectWizardModelC;
class RoadConfigModelC;
class SetoutMethodI;
class SetoutModelC;
struct ConfigContainerDataC;

// The process-wide register of the application configurations (at most five, one per
// application type; the one added last is the active one) and the way everything
// reaches the active configuration, its set-out method and model, and its models.
class ConfigContainerC
{
public:
    static constexpr unsigned short MAX_CONFIGS = 5;

    static ConfigContainerC* Instance();
    // Deletes every registered configuration and the container.
    static void DeleteInstance();
    ~ConfigContainerC();

    // Takes ownership on success and makes the configuration's type the active one.
    // False for null, for a type already registered, and (reported) on a full container;
    // the caller then keeps the configuration.
    bool AddConfig(ConfigI* poConfig);
    unsigned short GetConfigCount() const;
    // The index-th occupied slot, null at or past the count.
    ConfigI* GetConfig(unsigned short unIndex) const;
    ConfigI* FindConfig(long lApplType) const;
    // Frees the slot without deleting the configuration.
    bool ReleaseConfig(long lApplType);
    bool DestroyConfig(long lApplType);

    ConfigI* GetActiveConfig() const;
    bool SetActiveConfig(long lApplType);
    bool SetActiveJobMgmtConfig(long lApplType);
    ConfigI* GetActiveJobMgmtConfig() const;

    void SetCheckSetoutActive(const bool& bCheck);
    bool IsCheckSetoutActive() const;

    SetoutMethodI* GetActiveSetoutMethod() const;
    long GetActiveSetoutMethodId() const;
    InfoPageConfigC* GetActiveInfoPageConfig() const;
    SetoutModelC* GetActiveSetoutModel() const;
    // The models of the active configuration, else of the job-management configuration.
    RoadConfigModelC* GetActiveRoadConfigModel() const;
    ObjectWizardModelC* GetActiveObjectWizardModel() const;
    // Counts the changes of what the container reaches from the active configuration (a
    // configuration added, released or made active, a method made active, a shared model
    // added or removed), across instances: whoever holds what it found compares the count
    // instead of looking everything up again. Read where it is, without a call into this
    // library: it is asked at every reading of a track-gauge device.
    static unsigned long GetRevision() { return s_ulRevision; }
    static void NoteChange();

    ConfigContainerC(const ConfigContainerC&) = delete;
    ConfigContainerC& operator=(const ConfigContainerC&) = delete;

private:
    ConfigContainerC();
    int FindSlot(long lApplType) const;
    ConfigI* GetModelOwner() const;

    ConfigContainerDataC* m_poData;
    static unsigned long s_ulRevision;
};
} // namespace CV
