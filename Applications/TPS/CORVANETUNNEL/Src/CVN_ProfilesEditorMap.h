#pragma once
#include "CV_RoadBaseMapController.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class MultiTextValueCtrlC;
}

namespace CVN
{
// The profiles editor's map page: the selected profile's points in the cross section, the
// design section at its chainage and the line from the selected point to its foot on the
// design; F2/F3 step through the points, a tap selects the point nearest to it, F4/F5 step
// through the profiles, SHIFT F4 asks for the telescope to be turned to the selected point.
// The information line names the selected point; the info box over the map gives its
// offset, height above the centreline and, where the layer has design profiles, its
// distance from the design surface. The page is drawn anew after every command while it is
// shown, so that it follows the selection the other pages made; after the store announced
// another profile the view is fitted to it again.
class ProfilesEditorMapControllerC : public CV::RoadBaseMapControllerC
{
public:
    static constexpr long MAP_DLG_ID = 3;

    ProfilesEditorMapControllerC();
    ~ProfilesEditorMapControllerC() override;

    void Setup() override;
    void UpdateView() override;
    bool UpdatePlot() override;
    void AddMapCtrls() override {}
    void GetCentrelineIdentity(CV::ElementIdentityC& oIdentity) override;
    void GetChainage(KRT::ChainageC& oChainage) override;
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) override;
    int GetSelectedLayerIndex() override;
    size_t GetLayerCount() override;
    void InitPlotViewTypes() override;
    // Centres the cross section on the selected point; a point without a height fits the view.
    bool CentreMap(long lFlag) override;
    // A tap on the cross section selects the point nearest to it.
    void OnMapEvent(long lFlag, long lKind) override;

    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;

    // Draws the selected profile anew, fitting the view to it when asked.
    void RefreshProfile(bool bResetView = false);

private:
    void OnContainerNotify(long lEventId, long lArgument);
    void SetFunctionKeys();
    void ShowPointInfo();
    void AddLine(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, long lColour);
    // The box of the selected point's values over the map, with the delta line only where
    // the layer has design profiles.
    void SetInfoControl();
    void UpdateInfoValues();
    void OnSectionTapped();
    bool StepNode(bool bNext);
    void StepProfile(bool bNext);

    CV::CrossSectionCollectionT* m_poSectionCollection;
    // Owned by the map dialog.
    GUI::MultiTextValueCtrlC* m_poInfoCtrl = nullptr;
    // Another profile was selected since the last redraw: the next one fits the view.
    bool m_bStoreChanged = true;
    OBS::MemberCommandC<ProfilesEditorMapControllerC> m_oStoreObserver;
};
} // namespace CVN
