#include "GUI/GControllerC.h"

#include "GUI/GModelC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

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

void GControllerC::OnControllerActivated()
{
    if (auto* poDialog = dynamic_cast<StandardDialogC*>(TabbedDialogC::GetShownDialog(GetActiveDialog())))
    {
        FollowLines(*poDialog);
    }
    ControllerC::OnControllerActivated();
}
} // namespace GUI
