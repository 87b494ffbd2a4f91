#pragma once
#include "ABL/JobHelperC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class MapDialogC;
class SurveyModelC;
}

namespace SXS
{
class SurveyControllerC;
class SxsSurveyModelC;

// The survey's tabbed dialog: the survey page first, the display-mask page while the
// configuration asks for one, the map page last; titled with the measurement job's name.
// The display-mask page follows the configuration and the framework's display masks.
class SurveyDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long PAGE_Survey = 1;
    static constexpr long PAGE_DisplayMask = 2;
    static constexpr long PAGE_Map = 3;

    SurveyDialogC(long lApplType, SurveyControllerC* poSurveyController, ABL::SurveyModelC* poSurveyModel,
                  ABL::MapDialogC* poMapDlg);
    ~SurveyDialogC() override;

    virtual SxsSurveyModelC* GetSxsSurveyModel() const = 0;
    virtual void OnModelEvent(long lEventId, long lArgument);
    void OnDialogCreated() override;

    ABL::SurveyModelC* GetAblSurveyModel() const;
    SurveyControllerC* GetSurveyController() const { return m_poSurveyController; }

protected:
    virtual GUI::BaseDialogC* CreateSurveyPage() = 0;
    // The page of the display mask the configuration names, its name in the title; null
    // when it names none of the framework's masks or uses none.
    virtual GUI::BaseDialogC* CreateDisplayMaskPage(StringC& strTitle);

private:
    void CreatePages();
    void AddMapPage();
    void RebuildDisplayMaskPage();

    SurveyControllerC* m_poSurveyController;
    // Until it is added as the last page; null then.
    ABL::MapDialogC* m_poMapDlg;
    OBS::MemberCommandC<SurveyDialogC> m_oModelCommand;
    ABL::JobHelperC m_oJobHelper;
};
} // namespace SXS
