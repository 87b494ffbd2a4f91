#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace SOA
{
class PointsListsModelC;
class SetsModelC;

// The page before a series: how many further sets to measure, the number of targets and,
// while no set exists, the measuring method. The group is its controller's model.
class SetsNumberInputDialogC : public GUI::StandardDialogC
{
public:
    static constexpr long LN_NoOfSets = 1;
    static constexpr long LN_NoOfPts = 2;
    static constexpr long LN_Method = 3;

    explicit SetsNumberInputDialogC(PointsListsModelC* poModel);

    void OnDialogCreated() override;
    // The range of the number of sets and the method's state follow the sets there are.
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // The number of targets once they are made from the group.
    void RefreshPointCount();

private:
    PointsListsModelC* GetPointsListsModel() const;
    SetsModelC* GetSetsModel() const;

    PointsListsModelC* m_poModel;
    GUI::ComboLineCtrlC* m_poNoOfSetsCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poNoOfPtsCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poMethodCtrl = nullptr;
};
} // namespace SOA
