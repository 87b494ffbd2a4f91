#pragma once
#include "GUI/ControllerC.h"
#include "SOA_SOAMeasurement.h"

namespace ABL
{
class PointListIteratorC;
}

namespace SOA
{
class DefinePointsForSetDialogC;
class PointsListsModelC;

// The teach-in of new targets: F1 measures the point of the page's id with the page's
// settings (the point survey makes it a target), SHIFT F4 picks the id from the job, SHIFT
// F5 changes the face, F5 ends the teach-in and stores the taught targets as the group's
// points (after the second-face pass or the missing observations where the method asks).
class DefinePointsForSetControllerC : public GUI::ControllerC, public SOAMeasurementC
{
public:
    static constexpr long DLG_DefinePointsForSet = 1;
    static constexpr long CTL_DataManager = 40;
    static constexpr long CTL_Survey = 41;
    static constexpr long CTL_ChangeFace = 42;
    static constexpr long CTL_Config = 44;
    // The questions and refusals of F1.
    static constexpr long MSG_TooManyTargets = 5920;
    static constexpr long MSG_InvalidId = 66;
    static constexpr long MSG_Duplicate = 68;
    static constexpr long MSG_NoPoint = 463;
    static constexpr long MSG_IncompleteSets = 5903;
    static constexpr long ANSWER_Replace = 2;

    explicit DefinePointsForSetControllerC(GUI::ModelC* poModel);

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override { return true; }
    void OnF1Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    // What F5 asks: false when the teach-in goes on (or has closed itself).
    bool RequestFinish();
    // The taught targets become the group's points, stored; the controller closes.
    bool FinishTeaching();

private:
    SetsModelC* Sets() const;
    // The id of F1 that the group holds already: the target of it, or its point-list entry
    // (the taught target takes its place), goes on the surveyor's answer; false to stop.
    bool ResolveDuplicate(SetsModelC& oSetsModel, const StringC& strId);
    void SetFaceKey();
    void StartSurvey();
    void TakePickedPoint();
    void RefreshPage();

    PointsListsModelC* m_pPointsListModel;
    DefinePointsForSetDialogC* m_poDialog = nullptr;
    ABL::PointListIteratorC* m_poPntLstItr = nullptr;
};
} // namespace SOA
