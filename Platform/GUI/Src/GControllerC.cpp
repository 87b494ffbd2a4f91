#include "GUI/GControllerC.h"

#include "GUI/GModelC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/UserEventHandlerC.h"

namespace GUI
{
GControllerC::GControllerC() : m_oLineObserver(this, &GControllerC::OnLineEvent)
{
}

GControllerC::~GControllerC() = default;

GModelC* GControllerC::GetGModel() const
{
    return dynamic_cast<GModelC*>(GetModel());
}

bool GControllerC::SetUserEventHandler(UserEventHandlerC* poHandler)
{
    m_poUserEventHandler.reset(poHandler);
    if (poHandler == nullptr)
    {
        return false;
    }
    poHandler->Connect(this);
    return true;
}

void GControllerC::OnLineEvent(long lEventId, long lLineId)
{
    OnCtrlValueChanged(lEventId, lLineId);
    if (m_poUserEventHandler != nullptr && !m_poUserEventHandler->IsRefreshing())
    {
        m_poUserEventHandler->OnUserEvent(lEventId, static_cast<unsigned long>(lLineId));
    }
}

void GControllerC::FollowLines(StandardDialogC& oDialog)
{
    for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
    {
        OBS::SubjectC& oSubject = oDialog.GetCtrlAt(n)->GetSubject();
        if (!m_oLineObserver.IsAttachedTo(&oSubject))
        {
            oSubject.Attach(&m_oLineObserver);
        }
    }
}

void GControllerC::FollowActiveDialog()
{
    if (auto* poDialog = dynamic_cast<StandardDialogC*>(TabbedDialogC::GetShownDialog(GetActiveDialog())))
    {
        FollowLines(*poDialog);
    }
}

void GControllerC::OnControllerActivated()
{
    FollowActiveDialog();
    ControllerC::OnControllerActivated();
}
} // namespace GUI
