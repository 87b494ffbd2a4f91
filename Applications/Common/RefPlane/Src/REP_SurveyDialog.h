#pragma once
#include "ABL/QuickCodeHandlerC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class MapDialogC;
class SurveyModelC;
} // namespace ABL

namespace REP
{
class RefPlaneModelC;

// The pages of measuring to the plane: the offsets and coordinates of the measured
// position, the display mask the configuration names, the total station's camera where it
// has one, and the map. The page shown last is
// shown again at the next measuring (archive 3 of the application). A quick code keyed in
// is announced on the data event.
class SurveyDialogC : public GUI::TabbedDialogC
{
public:
    static constexpr long DLG_MeasurePoints = 6;
    enum PageE : long
    {
        PAGE_Reference = 1,
        PAGE_DisplayMask = 2,
        PAGE_Video = 3,
        PAGE_Map = 4,
    };
    static constexpr unsigned long PAGE_ARCHIVE = 3;
    static constexpr unsigned long PAGE_ARCHIVE_VERSION = 1;

    // The dialog takes the map page.
    SurveyDialogC(RefPlaneModelC* poModel, ABL::SurveyModelC* poSurveyModel, ABL::MapDialogC* poMapDlg);
    ~SurveyDialogC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;

    OBS::SubjectC& GetDataEvent() { return m_oDataEvent; }
    ABL::QuickCodeHandlerC& GetQuickCodeHandler() { return m_oQuickCodeHandler; }
    // The first page, shown when a store is refused.
    void ShowReferencePage();

private:
    void CreatePages(RefPlaneModelC* poModel, ABL::SurveyModelC* poSurveyModel, ABL::MapDialogC* poMapDlg);
    // Null when the configuration names no mask or one the framework does not offer.
    GUI::BaseDialogC* CreateDspMaskPage(ABL::SurveyModelC* poSurveyModel, StringC& strTitle) const;
    void ShowPage(long lPageId);
    void OnQuickCode(long lEventId, long lArgument);

    OBS::SubjectC m_oDataEvent;
    ABL::QuickCodeHandlerC m_oQuickCodeHandler;
    OBS::MemberCommandC<SurveyDialogC> m_oQuickCodeObserver;
};
} // namespace REP
