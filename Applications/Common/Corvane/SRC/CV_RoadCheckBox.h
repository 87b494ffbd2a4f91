#pragma once
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
class SetoutModelC;

// A check box bound to a boolean set-out item: every change by the surveyor is written
// into the model and announced; the box follows announcements of its own item only.
// The define boxes derive from it: the order of its virtual operations is an interface.
class RoadCheckBoxC : public OBS::CommandC, public GUI::CheckBoxCtrlC, public GUI::ModelHandlerC
{
public:
    explicit RoadCheckBoxC(long lItemId);
    ~RoadCheckBoxC() override;
    RoadCheckBoxC(const RoadCheckBoxC&) = delete;
    RoadCheckBoxC& operator=(const RoadCheckBoxC&) = delete;

    // Notifications addressed to the box itself are not handled; its links call it.
    void Execute(long lEventId, long lArgument) override;
    virtual void OnModelItemChanged(long lItemId, long lArgument);
    virtual void OnCtrlEvent(long lEvent, long lArgument);
    virtual void OnConfigChanged(long lChangeId, long lArgument);

    bool SetModel(GUI::ModelC* poModel) override;
    void UpdateFromModel();
    void AttachCtrlObserver(OBS::SubjectC* poSubject);
    void AttachConfigObserver(OBS::SubjectC* poSubject);

    long GetItemId() const { return m_lItemId; }

protected:
    SetoutModelC* GetSetoutModel() const;

private:
    OBS::MemberCommandC<RoadCheckBoxC> m_oModelObserver;
    OBS::MemberCommandC<RoadCheckBoxC>* m_poCtrlObserver = nullptr;
    OBS::MemberCommandC<RoadCheckBoxC>* m_poConfigObserver = nullptr;
    long m_lItemId;
};
} // namespace CV
