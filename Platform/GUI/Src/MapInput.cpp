#include "GUI/MapInput.h"

#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MapDialogC.h"
#include "GUI/TabbedDialogC.h"

namespace GUI
{
namespace
{
BaseDialogC* ShownPage()
{
    ApplicationC* poApplication = AppManagerC::Instance().GetActiveApplication();
    if (poApplication == nullptr || poApplication->IsClosing())
        return nullptr;
    BaseDialogC* poActive = AppManagerC::GetScreenDialog(AppManagerC::GetDeepestController(poApplication));
    return TabbedDialogC::GetShownDialog(poActive);
}
} // namespace

MapDialogC* GetShownMap()
{
    return dynamic_cast<MapDialogC*>(ShownPage());
}

bool TapShownMap(double dPlotX, double dPlotY)
{
    ClearInfoMessage();
    MapDialogC* poMap = GetShownMap();
    return poMap != nullptr && poMap->Tap(dPlotX, dPlotY);
}

bool PressMapKey(long lKey)
{
    ClearInfoMessage();
    MapDialogC* poMap = GetShownMap();
    return poMap != nullptr && poMap->RunMapKey(lKey);
}

bool PressListKey()
{
    ClearInfoMessage();
    auto* poDialog = dynamic_cast<StandardDialogC*>(ShownPage());
    BaseCtrlC* poFocus = poDialog == nullptr ? nullptr : poDialog->GetFocusCtrl();
    if (poFocus == nullptr)
        return false;
    poFocus->GetSubject().Notify(BaseCtrlC::EVT_ListKey, poFocus->GetId());
    return true;
}
} // namespace GUI
