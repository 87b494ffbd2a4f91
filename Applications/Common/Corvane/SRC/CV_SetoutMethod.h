#pragma once
#include "GUI/ModelHandlerC.h"
#include "OBS/SubjectC.h"

namespace CV
{
class InfoPageConfigC;
class SetoutModelC;
struct SetoutMethodDataC;

// One way of staking out or checking a road position. The method's set-out model is the
// model its handler holds; its id is the id of its information-page configuration,
// which the concrete method creates and the method owns. Virtual operations in the
// order of the road API: destructor, Execute, Reset (slot 4), OnChainageChanged,
// OnCommand, Activate, Deactivate.
class SetoutMethodI : public OBS::CommandC, public GUI::ModelHandlerC
{
public:
    SetoutMethodI();
    ~SetoutMethodI() override;

    // Notifications reach the method's command handler.
    void Execute(long lEventId, long lArgument) override;
    // Clears the one-time message flags.
    virtual void Reset();
    // Recomputes the design for a newly defined chainage; 0 (CV_OK) on success.
    virtual long OnChainageChanged(bool bUpdate) = 0;
    virtual void OnCommand(long lCommandId, long lParameter) {}
    virtual bool Activate() { return true; }
    virtual void Deactivate() {}

    SetoutModelC* GetSetoutModel() const;
    // The id of the information-page configuration; 0 without one.
    long GetSetoutMethodId() const;
    InfoPageConfigC* GetInfoPageConfig() const { return m_poInfoPageConfig; }

protected:
    // The concrete method hands over its information-page configuration once.
    void SetInfoPageConfig(InfoPageConfigC* poConfig);
    SetoutMethodDataC* GetData() const { return m_poData; }

private:
    InfoPageConfigC* m_poInfoPageConfig = nullptr;
    SetoutMethodDataC* m_poData;
};

// The method's private state that Reset clears.
struct SetoutMethodDataC
{
    bool bProjectionWarningShown = false;
    bool bSetoutErrorShown = false;
    bool bLimitWarningShown = false;
};
} // namespace CV
