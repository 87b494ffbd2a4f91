#pragma once
#include "GUI/ControllerC.h"

namespace SOA
{
class ConfigControllerC;
class PointsListsModelC;
class SetsModelC;

// A series of sets by number: the number-of-sets page, then the sets survey, the measured
// summary and the remeasure or calculation choice after it, back on the page whenever the
// surveyor steps back; SHIFT F2 the configuration, which is stored before the survey
// starts. Its model is the group whose points are the targets.
class SetsNumberInputControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_SetNumberInput = 0;
    static constexpr long CTL_Config = 40;
    static constexpr long CTL_SetsSurvey = 41;
    static constexpr long CTL_MeasSummary = 42;
    static constexpr long CTL_Remeasure = 43;
    static constexpr long CTL_CalcSelect = 44;
    // The messages of an empty group and of a series in face 1 only.
    static constexpr long MSG_EmptyGroup = 5919;
    static constexpr long MSG_FaceOneOnly = 5915;

    explicit SetsNumberInputControllerC(PointsListsModelC* poModel);

    void Setup() override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    // The configuration, made on first use and kept.
    ConfigControllerC* Config();
    PointsListsModelC* GetPointsListsModel() const;
    SetsModelC* GetSetsModel() const;
    // The child of that id, made on first use, shown.
    void Run(long lCtrlId);
    // The last set goes when a target lacks an observation in it.
    void DeleteIncompleteLastSet(SetsModelC& oSetsModel);
    // The summary, or after it the calculation when every set is complete, else the
    // remeasure choice.
    void RunSummary(SetsModelC& oSetsModel);
    void RunCalculationOrRemeasure(SetsModelC& oSetsModel);
    void ShowPage();
};
} // namespace SOA
