#include "CVL_SetoutMethod.h"

#include "CVL_CogoRailPointStorer.h"
#include "CVL_CogoRailUtils.h"
#include "CVL_MsgDef.h"
#include "CVL_RailCalculations.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailData.h"
#include "CVL_RailLayer.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <new>

namespace CVL
{
namespace
{
constexpr unsigned long MODEL_RailConfiguration = 22;
constexpr long MSG_RailResultsReset = 7201;
constexpr long MSG_TrackValuesReset = 7203;

// The rail results of a position the track cannot place, in the order they go.
constexpr int s_anOffTrackItems[] = {CV::MVI_ActSta,          CV::MVI_DelSta,          MVI_ActStaChainCL,
                                     MVI_ActSuperElvDesign,   MVI_ActSuperElevation,   MVI_ActDiffHgtLowerRail,
                                     MVI_ActRailOffset,       MVI_ActRailHtDiff,       MVI_ActLeftRailOffset,
                                     MVI_ActLeftRailHtDiff,   MVI_ActRightRailOffset,  MVI_ActRightRailHtDiff,
                                     MVI_DelLeftRailOffset,   MVI_DelLeftRailHtDiff,   MVI_DelRightRailOffset,
                                     MVI_DelRightRailHtDiff,  MVI_ActCantOffset,       MVI_ActCantHtDiff,
                                     MVI_ActRuleLine,         MVI_ActCantDiff};
} // namespace

RailSetoutModelC* RailSetoutMethodI::GetRailSetoutModel()
{
    return dynamic_cast<RailSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

void RailSetoutMethodI::Reset()
{
    CV::RoadSetoutMethodI::Reset();
    m_bWarnOffTrack = true;
}

void RailSetoutMethodI::OnCommand(long lCommandId, long lParameter)
{
    if (lCommandId == CMD_GaugeReading)
    {
        RailSetoutModelC* poModel = GetRailSetoutModel();
        const auto* poConfig =
            dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(MODEL_RailConfiguration));
        if (poModel == nullptr || poConfig == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const KRT::ValueC oGauge = poModel->GetDouble(MVI_ActMeasGauge);
        if (oGauge.IsValid())
        {
            double dNominalGauge = 0.0;
            if (!poConfig->GetItemVal(RailConfigModelC::MI_dNominalGauge, dNominalGauge))
            {
                UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge, dNominalGauge)");
            }
            poModel->SetDoubleNotify(MVI_DelMeasGauge, KRT::ValueC(dNominalGauge - oGauge.GetDbl()));
        }
        else
        {
            poModel->ResetItemNotify(MVI_DelMeasGauge);
        }
    }
    CV::RoadSetoutMethodI::OnCommand(lCommandId, lParameter);
}

CV::SetoutDataI* RailSetoutMethodI::CreateSetoutModel()
{
    return new (std::nothrow) RailDataC();
}

void RailSetoutMethodI::RefineCentrelineValues(const GMP::Point3DC& oCentrelinePoint, CV::SetoutModelC& oModel)
{
    KRT::ChainageC oChainage;
    if (RailCalculationsC().ComputeChainage(oCentrelinePoint, oChainage) == RailCalculationsC::RESULT_Ok)
    {
        oModel.SetChainage(CV::MVI_ActSta, oChainage);
    }
}

CV::CogoPointStorerC* RailSetoutMethodI::CreateCogoPointStorer()
{
    return new (std::nothrow) CogoRailPointStorerC();
}

CV::CogoUtilsC* RailSetoutMethodI::CreateCogoUtils()
{
    return new (std::nothrow) CogoRailUtilsC();
}

bool RailSetoutMethodI::IsValidChainage(const KRT::ChainageC& oChainage) const
{
    const CV::ObjectWizardModelC* poTask = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("pObjWizardModel");
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poTask->GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("pLayer");
        return false;
    }
    KRT::ChainageC oOnTrack = oChainage;
    return poLayer->CheckChainage(oOnTrack);
}

int RailSetoutMethodI::OnRailEvent(int nEvent)
{
    if (nEvent == RE_None)
    {
        return 1;
    }
    if (nEvent != RE_OffTrack && nEvent != RE_OutsideTrack)
    {
        return 0;
    }
    RailSetoutModelC* poModel = GetRailSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    if (nEvent == RE_OutsideTrack)
    {
        MsgDefC(MSG_TrackValuesReset, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
        poModel->ResetItemNotify(MVI_ActStaTrackCL);
        return 0;
    }
    if (m_bWarnOffTrack)
    {
        MsgDefC(MSG_RailResultsReset, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
    }
    for (const int nItem : s_anOffTrackItems)
    {
        poModel->ResetItemNotify(nItem);
    }
    return 0;
}
} // namespace CVL
