#pragma once
#include "GUI/ControllerC.h"

namespace SOA
{
class ConfigControllerC;
class PointsListsModelC;
class SetsModelC;

// What the two drivers of a series share: the group's targets handed over, the
// configuration stored and the sets survey started, then the measured summary and the
// remeasure or calculation choice after it, back on the driver's page whenever the
// surveyor steps back. Its model is the group whose points are the targets.
class SeriesControllerC : public GUI::ControllerC
{
public:
    // The ids the driver gives its children.
    struct ChildIdsS
    {
        long lConfig;
        long lSurvey;
        long lSummary;
        long lRemeasure;
        long lCalcSelect;
    };
    // The messages of an empty group and of a series in face 1 only.
    static constexpr long MSG_EmptyGroup = 5919;
    static constexpr long MSG_FaceOneOnly = 5915;

    SeriesControllerC(PointsListsModelC* poModel, const ChildIdsS& oIds, long lPageId);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

protected:
    PointsListsModelC* GetPointsListsModel() const;
    SetsModelC* GetSetsModel() const;
    // The configuration, made on first use and kept.
    ConfigControllerC* Config();
    // An empty group asks whether to add points, and a yes ends the driver; false then.
    bool CheckGroupHasPoints();
    // The group's points become the targets unless they are already.
    bool HandOverTargets();
    // The configuration stored, face 1 only announced, the survey started.
    void StoreConfigurationAndMeasure();
    void ShowPage();

private:
    // The child of that id, made on first use, shown.
    void Run(long lCtrlId);
    // The last set goes when a target lacks an observation in it.
    void DeleteIncompleteLastSet(SetsModelC& oSetsModel);
    void RunSummary(SetsModelC& oSetsModel);
    // The calculation when every set is complete, else the remeasure choice.
    void RunCalculationOrRemeasure(SetsModelC& oSetsModel);

    ChildIdsS m_oIds;
    long m_lPageId;
};
} // namespace SOA
