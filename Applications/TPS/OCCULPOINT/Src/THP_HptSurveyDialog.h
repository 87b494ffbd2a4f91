#pragma once
#include "ABL/QuickCodeHandlerC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace ABL
{
class MapDialogC;
}

namespace THP
{
class HptSurveyControllerC;
class HptSurveyPageDialogC;
class THPModelC;

// The tabbed dialog of the reflector survey: the survey page first, the display mask the
// configuration names (while the dialog is shown) and the map last; it tells the survey
// controller which page is shown (1 survey, 2 display mask, 3 map).
class HptSurveyDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    enum PageE : long
    {
        PAGE_Survey = 1,
        PAGE_DisplayMask = 2,
        PAGE_Map = 3
    };

    HptSurveyDialogC(THPModelC* poThpModel, HptSurveyControllerC* poController, ABL::MapDialogC* poMapDialog);
    ~HptSurveyDialogC() override;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void OnPageChanged(short nIndex) override;
    // Announces a complete quick code keyed into the survey; null without a measurement job.
    ABL::QuickCodeHandlerC* GetQuickCodeHandler() const { return m_poQuickCodeHandler.get(); }
    HptSurveyPageDialogC* GetSurveyPage() const;
    ABL::MapDialogC* GetMapPage() const;
    // The page number of the page shown.
    long GetShownPage() const;

private:
    // The display mask the configuration names, or none.
    GUI::BaseDialogC* CreateDisplayMaskPage(StringC& strTitle) const;
    // The mask page as the configuration and the framework's masks have it now.
    void RebuildDisplayMaskPage();
    void RemoveDisplayMaskPage();
    void OnModelEvent(long lEventId, long lArgument);

    HptSurveyControllerC* m_poSurveyController;
    OBS::MemberCommandC<HptSurveyDialogC> m_oModelCommand;
    std::unique_ptr<ABL::QuickCodeHandlerC> m_poQuickCodeHandler;
};
} // namespace THP
