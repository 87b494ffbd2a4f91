/*
 * Carries taps, keys and menu choices to the page on screen, which is looked up afresh for each
 * input. GetShownPage finds that page, and the functions that need a certain kind narrow it by
 * dynamic_cast, so another kind of page gives null, false or an empty list. The input functions
 * clear the info message first, even when nothing then takes the input.
 */
#include "GUI/MapInput.h"

#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/DrawCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MapDialogC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

namespace GUI
{
BaseDialogC* GetShownPage()
{
    ApplicationC* poApplication = AppManagerC::Instance().GetActiveApplication();
    if (poApplication == nullptr || poApplication->IsClosing())
        return nullptr;
    BaseDialogC* poActive = AppManagerC::GetScreenDialog(AppManagerC::GetDeepestController(poApplication));
    return TabbedDialogC::GetShownDialog(poActive);
}

MapDialogC* GetShownMap()
{
    return dynamic_cast<MapDialogC*>(GetShownPage());
}

std::vector<DrawCtrlC*> GetShownDrawings()
{
    std::vector<DrawCtrlC*> vecDrawings;
    const auto* poPage = dynamic_cast<StandardDialogC*>(GetShownPage());
    // A null page ends the loop before its count is read, leaving the list empty.
    for (size_t n = 0; poPage != nullptr && n < poPage->GetCtrlCount(); ++n)
    {
        auto* poDrawing = dynamic_cast<DrawCtrlC*>(poPage->GetCtrlAt(n));
        if (poDrawing != nullptr && poDrawing->IsVisible() && !poDrawing->ToSvg().empty())
            vecDrawings.push_back(poDrawing);
    }
    return vecDrawings;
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

bool ChooseMapMenuItem(long lEntry)
{
    ClearInfoMessage();
    MapDialogC* poMap = GetShownMap();
    // Entries count from 1, the map's items from 0: entry 3 chooses index 2. Entry 0 is refused
    // before the cast could turn -1 into a huge index.
    return poMap != nullptr && lEntry >= 1 && poMap->ChooseContextMenuItem(static_cast<size_t>(lEntry - 1));
}

bool PressListKey()
{
    ClearInfoMessage();
    auto* poDialog = dynamic_cast<StandardDialogC*>(GetShownPage());
    BaseCtrlC* poFocus = poDialog == nullptr ? nullptr : poDialog->GetFocusCtrl();
    if (poFocus == nullptr)
        return false;
    poFocus->GetSubject().Notify(BaseCtrlC::EVT_ListKey, poFocus->GetId());
    // True says that a control had the focus and was notified, not that anything reacted.
    return true;
}

bool PressPageKey(long lKey)
{
    ClearInfoMessage();
    BaseDialogC* poPage = GetShownPage();
    // An open message box takes the keys, not the page under it.
    const MessageDialogC* poBox = AppManagerC::Instance().GetOpenMessageBox();
    if (poPage == nullptr || (poBox != nullptr && !poBox->IsClosed()))
        return false;
    poPage->OnKey(lKey, 1);
    return true;
}
} // namespace GUI
