#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace SOA
{
class SetsModelC;

// The general page of the point computation: the targets and sets usable, the affix of
// the new points' ids before or behind the targets' ids, and the reference point that
// corrects the orientation, chosen among the targets used for angles and distances.
class ComputePointsPageC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LN_PointsActive = 1,
        LN_SetsActive = 2,
        LN_AffixPlace = 3,
        LN_Affix = 4,
        LN_UseRefPoint = 5,
        LN_RefPoint = 6
    };
    static constexpr size_t MAX_AFFIX = 4;

    explicit ComputePointsPageC(SetsModelC* poSetsModel);

    void UpdateCtrls() override {}
    void StoreCtrls() override;
    // The reference settings into the sets model.
    void StoreReference();
    void OnUseRefPointChanged();
    void OnRefPointChanged(long lEventId);

private:
    SetsModelC* GetSetsModel() const;
    GUI::ComboLineCtrlC* AddCountLine(long lId, unsigned long ulLabel, double dValue);
    void AddReferenceLine(SetsModelC& oModel);
    void OnLineEvent(long lEventId, long lLineId);

    GUI::ComboLineCtrlC* m_poPrefixSuffixCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poAffixPlaceCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poUsePointReferCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poReferPointIDCtrl = nullptr;
    OBS::MemberCommandC<ComputePointsPageC> m_oLineObserver;
};
} // namespace SOA
