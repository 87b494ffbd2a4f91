/*
 * Adds the rails, the point to stake and the terrain to the selected cross section for the plot.
 * Update gathers the task, configuration, layer and section, hides the design's first edge where
 * the rails replace it, and then lets the Add helpers append their nodes and edges. The
 * super-elevation mode and the layer's sorted-rails flag together decide whether the rails are
 * already part of the design section or have to be drawn here. Positions are read from the set-out
 * model, so they must have been computed before.
 */
#include "CVL_RailPlotData.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailLayer.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_SetoutValueItems.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
// The task's GetSelectedRail is compared with these numbers, so they have to agree with what it
// returns.
constexpr int RAIL_Left = 0;
constexpr int RAIL_Centreline = 1;
constexpr int RAIL_Right = 2;
constexpr short SEM_Rails = 0;
constexpr short SEM_DefinedCants = 1;
constexpr short SEM_None = 2;
constexpr int NODE_Hidden = CV::CrossSectionNodeC::MARK_NoGeometry;
constexpr int NODE_Rail = CV::CrossSectionNodeC::MARK_Normal;
constexpr int NODE_Stake = CV::CrossSectionNodeC::MARK_Selected;
constexpr short EDGE_Hidden = 0;
constexpr short EDGE_RailHeads = CV::CrossSectionEdgeC::MARK_Normal;

void AddNode(CV::CrossSectionC& oSection, const KRT::ValueC& oOffset, const KRT::ValueC& oHeight, int nMark)
{
    // The counted pointer takes the new node at once, so no raw pointer is left for anyone to
    // free.
    oSection.AddAdditionalNode(GMP::RefCountPtrC<KRT::SectionNodeC>(new CV::CrossSectionNodeC(nullptr, oOffset, oHeight, nMark)));
}

// The design section's first edge and its nodes are not drawn: the rails stand for it.
void HideFirstDesignEdge(const CV::CrossSectionC& oSection)
{
    // Has to live as long as poEdge is used, which is just a plain pointer to the object held
    // here.
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    auto* poEdge = oSection.GetEdge(0, spEdge) ? dynamic_cast<CV::CrossSectionEdgeC*>(spEdge.Get()) : nullptr;
    if (poEdge == nullptr)
    {
        return;
    }
    // The marks are set on the edge and node objects the section hands out, which is why a const
    // section is enough.
    poEdge->SetMark(EDGE_Hidden);
    for (const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode : {poEdge->GetLeftNode(), poEdge->GetRightNode()})
    {
        if (auto* poNode = dynamic_cast<CV::CrossSectionNodeC*>(spNode.Get()))
        {
            poNode->SetMark(NODE_Hidden);
        }
    }
}

// Draws both rails with the line between them, or just marks the chosen rail when the design
// section already shows them.
void AddRails(CV::CrossSectionC& oSection, const CV::SetoutModelC& oModel, int nRail, bool bInDesign)
{
    const KRT::ValueC oLeftOffset = oModel.GetDouble(MVI_DesLeftRailOffset);
    const KRT::ValueC oRightOffset = oModel.GetDouble(MVI_DesRightRailOffset);
    const KRT::ValueC oLeftHeight = oModel.GetDouble(MVI_DesLeftRailHgt);
    const KRT::ValueC oRightHeight = oModel.GetDouble(MVI_DesRightRailHgt);
    // One undefined offset or height drops both rails and their line, so half a track is not
    // drawn.
    if (!oLeftOffset.IsValid() || !oRightOffset.IsValid() || !oLeftHeight.IsValid() || !oRightHeight.IsValid())
    {
        return;
    }
    // The rails' stringlines are drawn with the design section: only the chosen one is marked.
    if (bInDesign)
    {
        // With the centreline chosen nothing is added here; Update has marked it before if its
        // height is known.
        if (nRail == RAIL_Left || nRail == RAIL_Right)
        {
            AddNode(oSection, nRail == RAIL_Left ? oLeftOffset : oRightOffset, nRail == RAIL_Left ? oLeftHeight : oRightHeight,
                    NODE_Stake);
        }
        return;
    }
    AddNode(oSection, oLeftOffset, oLeftHeight, nRail == RAIL_Left ? NODE_Stake : NODE_Rail);
    AddNode(oSection, oRightOffset, oRightHeight, nRail == RAIL_Right ? NODE_Stake : NODE_Rail);
    oSection.AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(new CV::CrossSectionEdgeC(
        oLeftOffset, oLeftHeight, oRightOffset, oRightHeight, EDGE_RailHeads, 0, GMP::UNDEFINED_DOUBLE)));
}

void AddTerrain(CV::CrossSectionC& oSection, const RailSetoutMethodI& oMethod, const CV::SetoutModelC& oModel,
                const TaskObjectWizardModelC& oTask)
{
    GMP::RefCountPtrC<CV::CrossSectionEdgeC> spEdge;
    // The second DTM is added ahead of the selected one. Each edge depends on its own switch and
    // on its own successful computation, so one terrain can appear without the other.
    if (oModel.GetUse2ndDtm() && oMethod.ComputeDtmProfileEdge(static_cast<int>(oModel.GetLong(CV::MVI_Idx2ndDtm)), spEdge))
    {
        // Makes a second counted pointer, of the base edge type, from the raw one; this relies on
        // the reference count living in the edge itself.
        oSection.AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(spEdge.Get()));
    }
    if (oModel.GetUseDtm() && oMethod.ComputeDtmProfileEdge(oTask.GetSelectedDTMIndex(), spEdge))
    {
        oSection.AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(spEdge.Get()));
    }
}

// Where the design shift moved the point to stake.
void AddShiftedPoint(CV::CrossSectionC& oSection, const CV::SetoutModelC& oModel)
{
    const KRT::ValueC oOffset = oModel.GetDouble(CV::MVI_DesHosStlCtl);
    const KRT::ValueC oHeight = oModel.GetBool(CV::MVI_ApplyDefHgt)
                                    ? oModel.GetDouble(CV::MVI_DefHgtUsr) + oModel.GetDouble(CV::MVI_DefVosPntStk)
                                    : oModel.GetDouble(CV::MVI_DesHgtStl);
    const KRT::ValueC oZero(0.0);
    // Without a design shift there is no moved point to show. A shift in one direction is enough:
    // 0.05 across and 0.0 in height still draws it.
    if (!oOffset.IsValid() || !oHeight.IsValid() ||
        (oModel.GetDouble(CV::MVI_DesHosShf) == oZero && oModel.GetDouble(CV::MVI_DesVosShf) == oZero))
    {
        return;
    }
    // Takes the defined offset, and the pendulum's if in use, back out so that the shift alone
    // remains. An offset of 2.5 with a defined 0.3 and a pendulum offset of 0.2 is drawn at 2.0.
    KRT::ValueC oX = oOffset - oModel.GetDouble(CV::MVI_DefHosPntStk);
    if (oModel.GetBool(MVI_UsePendulum))
    {
        oX -= oModel.GetDouble(MVI_ActPendHzOffset);
    }
    const KRT::ValueC oY = oModel.GetDouble(CV::MVI_DesHgtStl) - oModel.GetDouble(CV::MVI_DefVosPntStk);
    if (oX.IsValid() && oY.IsValid())
    {
        AddNode(oSection, oX, oY, NODE_Stake);
    }
}
} // namespace

void RailPlotDataC::Update()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    const auto* poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
    // Keeps the layer alive for the rest of the method, since poLayer is a plain pointer to it.
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    const auto* poModel = dynamic_cast<const RailSetoutModelC*>(poContainer->GetActiveSetoutModel());
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection =
        poModel == nullptr ? GMP::RefCountPtrC<CV::CrossSectionC>() : poModel->GetSelectedCrossSection();
    // The plot is left as it was unless all four are there. A null poModel ends here too, because
    // it leaves spSection empty, so poModel can be used below without a test.
    if (poTask == nullptr || poConfig == nullptr || poLayer == nullptr || !spSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    short nSem = SEM_Rails;
    if (!poConfig->GetItemVal(RailConfigModelC::MI_nSuperElevationMode, nSem))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode,nValue)");
        // Set again because the failed call may have written to nSem.
        nSem = SEM_Rails;
    }
    const bool bRailLines = poLayer->HasFlags(RailLayerC::ST_RailsSorted);
    // With defined cants the edge is hidden only if the layer has sorted rail lines; with no
    // super-elevation mode it is hidden in either case. In both, AddRails then draws the rails
    // itself.
    if ((bRailLines && nSem == SEM_DefinedCants) || nSem == SEM_None)
    {
        HideFirstDesignEdge(*spSection);
    }
    const int nRail = poTask->GetSelectedRail();
    const KRT::ValueC oCentreHeight = poModel->GetDouble(CV::MVI_ActHgtCtl);
    if (nRail == RAIL_Centreline && oCentreHeight.IsValid())
    {
        // The centreline is the zero of the section's offsets, so just its height has to be known.
        AddNode(*spSection, KRT::ValueC(0.0), oCentreHeight, NODE_Stake);
    }
    // The rails count as part of the design only with sorted rail lines and the rails mode
    // together; any other combination has them drawn in full.
    AddRails(*spSection, *poModel, nRail, bRailLines && nSem == SEM_Rails);
    AddTerrain(*spSection, m_oMethod, *poModel, *poTask);
    AddShiftedPoint(*spSection, *poModel);
}
} // namespace CVL
