#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
class ModelC;
class RadioButtonCtrlC;
} // namespace GUI

namespace SOA
{
class PointsListsModelC;

// How points come into a group: measured (with the measuring method the teaching is used
// as a set with, where it can still be chosen), chosen from the data job, or all the data
// job's points; the job lines choose the data job.
class AddPointsToGroupDialogC : public GUI::StandardDialogC
{
public:
    enum ChoiceE : short
    {
        CI_MeasPoints = 1,
        CI_UseForSets = 2,
        CI_JobPoints = 3,
        CI_FirstJob = 4,
        CI_AddPointsByWholeJob = 5,
        CI_SecondJob = 6
    };

    AddPointsToGroupDialogC(GUI::ModelC* poModel, PointsListsModelC* poPointsListsModel);
    ~AddPointsToGroupDialogC() override;
    AddPointsToGroupDialogC(const AddPointsToGroupDialogC&) = delete;
    AddPointsToGroupDialogC& operator=(const AddPointsToGroupDialogC&) = delete;

    void OnDialogActivated() override;
    // The measuring method of the use-for-sets line (MM_NONE: not used as a set).
    int GetUseForSets() const;
    // Shows the lines of the chosen way and writes the choice into the model.
    void UpdateChoice();

private:
    void OnLineEvent(long lEvent, long lId);
    void UpdateUseForSets();
    GUI::RadioButtonCtrlC* AddChoice(long lId, unsigned long ulText);
    GUI::ComboLineCtrlC* AddJobLine(long lId);

    GUI::ModelC* m_poModel;
    PointsListsModelC* m_pPointsListModel;
    GUI::RadioButtonCtrlC* m_poMeasure = nullptr;
    GUI::RadioButtonCtrlC* m_poFromJob = nullptr;
    GUI::RadioButtonCtrlC* m_poWholeJob = nullptr;
    GUI::ComboLineCtrlC* m_pUseForSetsCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poFirstJob = nullptr;
    GUI::ComboLineCtrlC* m_poSecondJob = nullptr;
    OBS::MemberCommandC<AddPointsToGroupDialogC> m_oObserver;
};
} // namespace SOA
