#pragma once
#include "CV_RoadBaseMapController.h"

#include <cstdint>

namespace CV
{
class ViewDataModelC;
class ViewDataTabbedControllerC;

// The plot page of the view-data screen: the road job in plan, the cross section at the
// chainage or the profile, the selected line marked. A line is picked by a tap in the
// plan or beside its node in the cross section, or chosen from the line list; a chainage
// typed on the page moves the view there.
class ViewDataMapControllerC : public RoadBaseMapControllerC
{
public:
    enum MapCtrlE : long
    {
        CTRL_Lines = 1,
        CTRL_Chainage = 2
    };

    ViewDataMapControllerC(ViewDataModelC* poModel, long lMapDlgId, ODM::DbDatabaseC* poRoadJobDatabase,
                           ViewDataTabbedControllerC* poTabbedController);
    ~ViewDataMapControllerC() override;

    void Setup() override;
    // The page is drawn anew each time it is shown.
    void OnControllerActivated() override;
    bool CentreMap(long lFlag) override;
    bool UpdatePlot() override;
    void OnRoadConfigEvent(long lCode, long lParameter) override;
    void UpdateMapCtrls() override;
    void AddMapCtrls() override;
    void GetCentrelineIdentity(ElementIdentityC& oIdentity) override;
    void GetChainage(KRT::ChainageC& oChainage) override;
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) override;
    int GetSelectedLayerIndex() override;
    size_t GetLayerCount() override;
    void InitPlotViewTypes() override;
    void OnCtrlChanged(long lEvent, long lCtrlId) override;
    void OnScopeSelected(const KRT::ChainageC& oChainage) override;
    void OnMapEvent(long lFlag, long lKind) override;
    // Makes the layer's line the selected one; false when it cannot be viewed here.
    virtual bool SelectStringline(std::uint32_t ulUniqueId, bool bUpdatePlot);

    // Draws the page anew with the model's line selected; centred on it when asked.
    void Refresh(bool bCentre);

private:
    ViewDataModelC* Model() const;
    void OnChainageDefined(const KRT::ChainageC& oChainage);
    void OnLineChosen();
    void OnChainageEntered();
    void OnPlanPicked();
    void OnSectionTapped();
    bool CentreInSection(ABL::MapDialogC& oMapDialog, long lFlag);

    ViewDataTabbedControllerC* m_poTabbedController;
};
} // namespace CV
