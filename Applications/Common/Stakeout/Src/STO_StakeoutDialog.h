#pragma once
#include "ABL/QuickCodeHandlerC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class MapDialogC;
class SurveyModelC;
} // namespace ABL

namespace STO
{
class StakeoutControllerC;
class StakeoutModelC;
class StakePageDialogC;

// The tabbed dialog of a stake-out: the sensor's stake page, the display-mask page when
// the settings ask for one, and the map page. Title, help topic and the station
// information of the map come from the values the application handed over. The order of
// the virtual operations is an interface between libraries.
class StakeoutDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long PAGE_Stake = 1;
    static constexpr long PAGE_DspMask = 2;
    static constexpr long PAGE_Map = 3;
    static constexpr long HELP_StakePage = 45;
    static constexpr unsigned long TT_SO_STAKE_TOK = 11;
    static constexpr unsigned long TT_SO_MAP_TOK = 12;
    // The display masks the settings may name.
    static constexpr unsigned short DSP_MASK_COUNT = 4;

    // With the context menu the map page offers the framework's map commands.
    StakeoutDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel, bool bContextMenu = true);
    ~StakeoutDialogC() override = default;
    StakeoutDialogC(const StakeoutDialogC&) = delete;
    StakeoutDialogC& operator=(const StakeoutDialogC&) = delete;

    // The settings' and the framework's configuration announcements: a new stake mode or
    // DTM use sets the pages up again, a new display mask replaces its page.
    virtual void OnDialogNotification(long lId, long lValue);
    virtual StakePageDialogC* CreateStakePage() = 0;
    // The page of the display mask the settings name, and its tab name; null when the
    // settings use none or name one the framework does not offer.
    virtual GUI::BaseDialogC* CreateDspMaskPage(StringC& strTabName);
    // The sensor's set-up once the pages are in place: the title by the settings.
    virtual void SetupPages();
    // The titles by the settings: staking to the DTM, or by the stake mode.
    static constexpr unsigned long TOK_TitlePolar = 2;
    static constexpr unsigned long TOK_TitleOrthogonal = 3;
    static constexpr unsigned long TOK_TitleDtm = 96;
    // The dialog titled by the settings; a stake mode without a title keeps it, reported.
    void SetTitleBySettings();

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    // The map page comes up to date when it is shown, marking the stake page's point.
    void OnPageChanged(short nIndex) override;

    // Stake page, display-mask page, map page; the stake page is shown.
    void InsertPages();
    // Replaces the display-mask page after the settings changed; the page shown stays
    // shown, a shown mask page gives way to the new mask page or, without one, to the
    // stake page.
    void UpdateDspMaskPage();

    ABL::MapDialogC* GetMapPage() const { return m_poMapPage; }
    StakeoutControllerC* GetStakeoutController() const { return m_poController; }
    // Null, reported, without model.
    StakeoutModelC* GetStakeoutModel() const;
    ABL::SurveyModelC* GetSurveyModel() const;
    // The quick codes keyed in while the dialog is shown; the sensor controller acts on
    // the codes it announces.
    ABL::QuickCodeHandlerC& GetEventSource() { return m_oEventSource; }

private:
    void AddContextMenu();

    StakeoutControllerC* m_poController;
    StakeoutModelC* m_poStakeModel;
    ABL::MapDialogC* m_poMapPage;
    OBS::MemberCommandC<StakeoutDialogC> m_oNotificationObserver;
    ABL::QuickCodeHandlerC m_oEventSource;
};
} // namespace STO
