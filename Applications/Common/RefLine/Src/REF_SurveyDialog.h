#pragma once
#include "ABL/QuickCodeHandlerC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"

namespace ABL
{
class MapDialogC;
class SurveyModelC;
} // namespace ABL

namespace REF
{
class SurveyControllerC;
class SurveyModelC;

// The tabbed survey dialog: the survey page the sensor build makes, the info page and the
// map page, whose context menu turns the instrument to a point or to a place. A quick code
// keyed in while it is shown is announced on its quick-code handler.
class SurveyDialogC : public GUI::TabbedDialogC, public GUI::ModelHandlerC
{
public:
    // The dialog takes the map page.
    SurveyDialogC(long lApplId, SurveyControllerC* poController, SurveyModelC* poSurveyModel,
                  ABL::MapDialogC* poMapDlg);
    ~SurveyDialogC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    // The page shown gets the last position's values at once.
    void OnPageChanged(short nIndex) override;
    virtual GUI::BaseDialogC* CreateSurveyPage() = 0;

    SurveyModelC* GetSurveyModel() const;
    ABL::SurveyModelC* GetAblSurveyModel() const;
    SurveyControllerC* GetController() const { return m_poController; }
    ABL::QuickCodeHandlerC& GetQuickCodeHandler() { return m_oQuickCodeHandler; }
    void InsertPages();

protected:
    // The sensor build's survey page for the reference-line texts on the dialog's controller
    // and survey model; null (reported) without the survey model.
    template <class SurveyPageT>
    GUI::BaseDialogC* MakeSurveyPage()
    {
        SurveyModelC* poSurveyModel = GetPageSurveyModel();
        return poSurveyModel == nullptr ? nullptr : new SurveyPageT(TEXT_MODULE, GetController(), poSurveyModel);
    }

private:
    static constexpr long TEXT_MODULE = 10010;
    // The survey model of the page to make, the controller and the model reported when missing.
    SurveyModelC* GetPageSurveyModel() const;

    void AddTurnCommand(ABL::MapDialogC& oMap, long lCommand, unsigned long ulText, const char* pszAssertion);

    SurveyControllerC* m_poController;
    ABL::QuickCodeHandlerC m_oQuickCodeHandler;
};
} // namespace REF
