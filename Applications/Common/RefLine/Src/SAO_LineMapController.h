#pragma once
#include "GUI/ControllerC.h"
#include "GMP/Point3DC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace ABL
{
class GraphicsLayerC;
class MapDialogC;
} // namespace ABL
namespace GUI
{
class MultiTextValueCtrlC;
}

namespace SAO
{
class SaoModelC;

// The map page of staked points: the reference line, every staked point of the line grey,
// the point looked at as a peg with its normal to the line, and above the map its chainage,
// offset and cut or fill. It reads no records: its owner hands it the line, the points and
// the values, and hears of F4/F5 (and SHIFT F4/F5) through the event source.
class SaoLineMapControllerC : public GUI::ControllerC
{
public:
    static constexpr long LID_LINE = 8;
    static constexpr long LID_POINT = 9;
    static constexpr long LID_BACK_POINTS = 10;
    static constexpr long LID_DTM = 7;
    static constexpr long LID_DbPoint = 1;
    static constexpr long LID_DbLine = 2;
    static constexpr long LID_DbArea = 3;
    static constexpr long LID_Graphics = 4;
    static constexpr long LID_Track = 5;
    static constexpr long LID_CAD = 6;
    static constexpr long LID_DbPointMeasJob = 11;
    static constexpr short TSE_Chainage = 1;
    static constexpr short TSE_Offset = 2;
    static constexpr short TSE_CutFill = 3;
    // The codes the keys fire on the event source.
    static constexpr long EVT_F4 = 1;
    static constexpr long EVT_F5 = 2;
    static constexpr long EVT_SHIFT_F4 = 3;
    static constexpr long EVT_SHIFT_F5 = 4;
    // The normal is drawn only where the point lies off the line by more than this.
    static constexpr double MIN_NORMAL_LENGTH = 0.0001;

    SaoLineMapControllerC(long lMapID, GUI::ModelC* pModel, bool bAlternativeTopString, bool bShowCutFill,
                          short nShiftF4Token, short nShiftF5Token);
    ~SaoLineMapControllerC() override;

    OBS::SubjectC& GetEventSource() { return m_oEventSource; }
    SaoModelC* GetSaoModel() const;
    // The line of that feature key; a null key, or a feature without geometry, none.
    void SetLine(const ODM::DbObjectC& oFeature);
    void ClearBackPoints();
    // A point without coordinates is left out; the points add up. The job point it stands
    // for, when given, is left to this grey square: the job's point layer draws it no more,
    // and the square carries the point's id.
    void AddBackPoint(const GMP::Point3DC& oBackPt, const ODM::DbObjectC& oJobPoint = ODM::DbObjectC(),
                      const StringC& strPointId = StringC());
    // The peg on the point and its normal to the base point, where both are known.
    void DrawPointWithNormal(const GMP::Point3DC& oDesignPt, const GMP::Point3DC& oBasePoint);
    void DrawPlotPoint(const GMP::Point3DC& oDesignPt);
    // Cut below 0 (design below the ground), fill from 0 up.
    void UpdateValues(double dChainage, double dOffset, bool bHasCutFill, double dCutFill);
    void ClearNavigationKeys();
    virtual void RedrawMap();
    ABL::MapDialogC* GetMapDialog() const;

    bool TestControllerFlags(unsigned long ulFlag) const override { return (ulFlag & CF_Page) != 0; }
    void Setup() override;
    void OnF4Pressed() override { m_oEventSource.Notify(EVT_F4, 0); }
    void OnF5Pressed() override { m_oEventSource.Notify(EVT_F5, 0); }
    void OnShiftF4Pressed() override { m_oEventSource.Notify(EVT_SHIFT_F4, 0); }
    void OnShiftF5Pressed() override { m_oEventSource.Notify(EVT_SHIFT_F5, 0); }

private:
    void AddGraphicsLayers(ABL::MapDialogC& oMapDialog);
    void AddDtmLayer(ABL::MapDialogC& oMapDialog);
    void AddValueLine(ABL::MapDialogC& oMapDialog);
    void SetKeys(short nShiftF4Token, short nShiftF5Token);
    // The map around the point and the staked points.
    void ShowAround(const GMP::Point3DC& oPoint);
    // The job point layers draw every point of their job but the staked ones.
    void HideStakedJobPoints();

    ABL::GraphicsLayerC* m_pLineLayer = nullptr;
    ABL::GraphicsLayerC* m_pPointLayer = nullptr;
    ABL::GraphicsLayerC* m_pBackPointsLayer = nullptr;
    GUI::MultiTextValueCtrlC* m_poMultiTextCtrl = nullptr;
    OBS::SubjectC m_oEventSource;
    // The job points the grey squares stand for.
    std::vector<ODM::DbObjectC> m_vecStakedJobPoints;
    bool m_bAlternativeTopString;
    bool m_bShowCutFill;
    long lMapID;
};
} // namespace SAO
