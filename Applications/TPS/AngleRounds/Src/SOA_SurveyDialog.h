#pragma once
#include "ABL/QuickCodeHandlerC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace SOA
{
class SetsModelC;
class SurveyPageDialogC;

// The tabbed dialog the survey controllers measure in: the survey page first, the display
// mask the configuration names, the camera's page where the instrument has one, the map
// page last. The mask page follows the configuration and the framework's masks while the
// dialog is shown.
class SurveyDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    // Page ids (the survey and map pages also carry them as dialog numbers).
    static constexpr long PAGE_Survey = 2;
    static constexpr long PAGE_DisplayMask = 3;
    static constexpr long PAGE_Map = 4;
    static constexpr long PAGE_Video = 7;
    static constexpr unsigned long TXT_SurveyTab = 26;
    static constexpr unsigned long TXT_MapTab = 27;
    static constexpr unsigned long TXT_VideoTab = 9201;
    // The framework's video facility that shows the instrument's camera.
    static constexpr long VIDEO_FACILITY = 514;

    // The map and video pages, when given, belong to the dialog from now on.
    SurveyDialogC(SetsModelC* poSetsModel, GUI::BaseDialogC* poMapDialog, GUI::BaseDialogC* poVideoDialog);
    ~SurveyDialogC() override;

    SetsModelC* GetSetsModel() const;
    SurveyPageDialogC* GetSurveyPage() const;
    // The mask page made anew from the configuration; the page shown stays shown, or the
    // survey page when it was the mask page and none came back.
    void UpdateDisplayMaskPage();
    // The map page shown: its controller draws the targets.
    void OnPageChanged(short nIndex) override;
    // While the dialog is shown its quick-code handler takes the codes keyed in.
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    // Announces a complete quick code (ABL::QuickCodeHandlerC::EVT_ValidCode); null without
    // a measurement job.
    ABL::QuickCodeHandlerC* GetQuickCodeHandler() const { return m_poQuickCodeHandler.get(); }

private:
    // Null when the configuration names no mask or one the framework does not offer.
    GUI::BaseDialogC* CreateDisplayMaskPage(StringC& strTabName) const;
    void RemovePageWithId(long lPageId);
    void OnConfigChanged(long lChangeId, long lArgument);

    std::unique_ptr<ABL::QuickCodeHandlerC> m_poQuickCodeHandler;
    OBS::MemberCommandC<SurveyDialogC> m_oConfigObserver;
};
} // namespace SOA
