#pragma once
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelHandlerC.h"
#include "KRT/ChainageC.h"
#include "KRT/DtmHeightResultC.h"
#include "KRT/LayerC.h"
#include "KRT/StringlineC.h"
#include "OBS/SubjectC.h"

namespace CV
{
class CogoPointStorerC;
class CogoUtilsC;
class CrossSectionEdgeC;
class SetoutDataI;
class InfoPageConfigC;
class CrossSectionC;
class MenuConfigC;
class ObjectWizardModelC;
class RoadLayerC;
class RoadConfigModelC;
class RoadStringlineC;
class SetoutModelC;
struct SetoutMethodDataC;

// The selected layer of the object wizard model as a road layer, with its centreline;
// the references keep them while they are used.
struct RoadDesignS
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    RoadLayerC* poLayer = nullptr;
    RoadStringlineC* poCentreline = nullptr;
};

// False when the model, a road layer or its centreline is missing.
bool GetRoadDesign(const ObjectWizardModelC* poModel, RoadDesignS& oDesign);

// One way of staking out or checking a road position. While active it receives every
// measured position from the road model, computes the design and the differences into
// its set-out model and announces what changed. Its id is the id of its information-page
// configuration. The add-ons derive their methods from it: the order of its virtual
// operations is an interface between libraries.
class SetoutMethodI : public OBS::CommandC, public GUI::ModelHandlerC
{
public:
    SetoutMethodI();
    ~SetoutMethodI() override;
    SetoutMethodI(const SetoutMethodI&) = delete;
    SetoutMethodI& operator=(const SetoutMethodI&) = delete;

    void Execute(long lEventId, long lArgument) override;
    // The design computation for the current position (item 95).
    virtual void UpdatePosition();
    // The defined chainage and offset from the defined point; only the stringline
    // methods can.
    virtual long ComputeFromDefinedPoint();
    // Clears the one-time messages and the projection states.
    virtual void Reset();
    virtual long OnChainageChanged(bool bReset) = 0;
    // 5002 resets the results, 5005 recomputes from the stored position, 5006 makes the
    // road model handle the position again.
    virtual void OnCommand(long lCommandId, long lParameter);
    // Only the active method with a road model: attaches to the road model.
    virtual bool Activate();
    virtual void Deactivate();
    // The correction of a positioning point; none here.
    virtual bool AdjustPositioningPoint(const GMP::Point3DC& oDesignPoint, GMP::Point3DC& oCorrection);
    // The chainage of the current position (item 95) on the selected layer's centreline;
    // false, with the value undefined, without a layer, centreline, position or foot.
    virtual bool ProjectOnLayer(KRT::ChainageC& oChainage);
    // The chainage of the instrument station on the selected layer's centreline; false
    // when the station is not on it.
    virtual bool GetStationChainage(KRT::ChainageC& oChainage);
    // The centreline values of a given point into a given model.
    virtual void ComputeForPoint(const GMP::Point3DC& oPoint, SetoutModelC& oModel);
    virtual void RefineCentrelineValues(const GMP::Point3DC& oCentrelinePoint, SetoutModelC& oModel);
    // The method's own data object of a COGO point's values, owned by the caller; none for
    // the road methods.
    virtual SetoutDataI* CreateSetoutModel();
    // The caller owns what these create.
    virtual CogoPointStorerC* CreateCogoPointStorer();
    virtual CogoUtilsC* CreateCogoUtils();
    // Tells once that a task line is not defined here (the error texts 230 to 232).
    virtual void ShowSetoutErrors();
    // Warns when the projection lies beyond the working corridor.
    virtual void CheckProjectionResult(const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult);
    virtual void ComputeActualValues() = 0;
    // The DTM surface cut by the normal line, into the selected cross section.
    virtual void UpdatePlotData();
    virtual bool IsStringlineMethod() const;
    virtual bool IsValidChainage(const KRT::ChainageC& oChainage) const;

    SetoutModelC* GetSetoutModel() const;
    // The id of the information-page configuration; 0 without one.
    long GetSetoutMethodId() const;
    InfoPageConfigC* GetInfoPageConfig() const { return m_poInfoPageConfig; }
    MenuConfigC* GetExtrasMenuConfig() const { return m_poExtrasMenuConfig; }
    // Where the last projection onto the centreline ended, one entry per projection kept.
    const KRT::InfoCollectionT& GetPolylineCollection() const;
    // Clears the projection states; the one-time flags stay.
    void ResetState();
    void ResetResults();
    // The limit warning (6616): once per continuous update, each time otherwise; bRearm
    // only arms it again.
    void WarnOnce(bool bRearm);
    // The user's design height (83 plus 185) becomes the defined height 82 while 84 is on.
    bool UpdateDefinedHeight();
    bool StepChainageUp();
    bool StepChainageDown();
    long EqualiseChainage();
    int SelectProjectionResult(KRT::InfoCollectionT& oInfos, KRT::ProjectCollectionT& oResults,
                               const KRT::ValueC* poReference);
    // Both design shifts at the chainage into 186 and 187; true when both are known.
    bool ComputeShifts(const KRT::ChainageC& oChainage);
    bool ComputeDtmHeight(const GMP::Point3DC& oPoint, KRT::DtmHeightResultC& oResult, int nDtmIndex) const;
    bool ComputeDtmValues();
    bool ComputeSecondDtmValues();
    // The edge where the normal line cuts the DTM's last queried triangle.
    bool ComputeDtmProfileEdge(int nDtmIndex, GMP::RefCountPtrC<CrossSectionEdgeC>& spEdge) const;

protected:
    // The concrete method hands over its configurations once; the method owns them.
    void SetInfoPageConfig(InfoPageConfigC* poConfig);
    void SetExtrasMenuConfig(MenuConfigC* poConfig);

    KRT::ValueC ComputeOffsetDirection(const KRT::ValueC& oReference, long lMethodId, const KRT::ValueC& oDirection);
    void CheckExtensionLines(RoadStringlineC& oCentreline, const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult,
                             RoadStringlineC* poSecondLine, RoadStringlineC* poTaskLine);
    GMP::RefCountPtrC<KRT::Project3DResultC> ProjectOnSecondLine(const GMP::Point3DC& oPoint);

private:
    // Steps of the design computation; false stops it (a collaborator is missing).
    bool ComputeCentreline(SetoutModelC& oSetoutModel, const RoadConfigModelC& oRoadConfigModel,
                           const GMP::Point3DC& oPosition, long lMethodId);
    GMP::RefCountPtrC<KRT::Project3DResultC> ProjectOnCentreline(const RoadStringlineC& oCentreline,
                                                                 const GMP::Point3DC& oPosition,
                                                                 const KRT::ValueC& oReference, long lMethodId);
    bool ComputeCrossSections(SetoutModelC& oSetoutModel, const RoadConfigModelC& oRoadConfigModel,
                              const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                              RoadStringlineC& oCentreline, RoadStringlineC* poSecondLine);
    void WriteCentrelineItems(SetoutModelC& oSetoutModel, const RoadStringlineC& oCentreline,
                              const KRT::Project3DResultC& oResult, const GMP::Point3DC& oPosition,
                              const KRT::ValueC& oReference);
    void AddDtmProfileEdge(CrossSectionC& oCrossSection, int nDtmIndex);

    InfoPageConfigC* m_poInfoPageConfig = nullptr;
    MenuConfigC* m_poExtrasMenuConfig = nullptr;
    SetoutMethodDataC* m_poData;
};
} // namespace CV
