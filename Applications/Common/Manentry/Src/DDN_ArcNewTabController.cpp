#include "DDN_ArcNewTabController.h"

#include "DDN_Application.h"
#include "DDN_ArcNewPageController.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/PointIdModelC.h"
#include "GMP/CircularArcC.h"
#include "GMP/UndefinedValue.h"

#include <vector>

namespace DDN
{
namespace
{
constexpr unsigned long TOK_Title = 16;
} // namespace

ArcNewTabControllerC::ArcNewTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel)
    : SegmentTabControllerC(poApplication, poModel, TOK_Title)
{
    if (poModel != nullptr)
        AddPages(new ArcNewPageControllerC(poApplication, poModel, GetExchangeModel()));
}

GMP::Point3DC ArcNewTabControllerC::MidPoint(const GMP::CircularArcC& oArc, const ArcInputC& oInput)
{
    GMP::Point3DC oMid(oArc.EvaluatePoint(oArc.GetLength() / 2.0));
    std::vector<GMP::Point3DC> vecEnds;
    if (HasHeight(oInput.m_oRefStartPoint) && HasHeight(oInput.m_oRefEndPoint) &&
        ReadJobPoints({oInput.m_oRefStartPoint, oInput.m_oRefEndPoint}, vecEnds))
        oMid.SetZ((vecEnds[0].GetZ() + vecEnds[1].GetZ()) / 2.0);
    return oMid;
}

bool ArcNewTabControllerC::StoreEntry(ODM::DbObjectC& oEndPoint, ODM::DbObjectC& oNewLine)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    const DMDataNewModelDataC& oData = *poModel->GetModelData();
    ArcInputC oInput = oData.m_oArcInput;
    if (poModel->m_lArcMethod == AM_Radius)
    {
        GMP::CircularArcC oByRadius;
        if (!ComputeArc(AM_Radius, oInput, oByRadius))
        {
            ShowComputeError();
            return false;
        }
        ABL::PointIdModelC* poIds = poModel->GetPointIdModel();
        ABL::IdGeneratorC(ABL::IdGeneratorC::KIND_ComputedPoint, poIds, oData.m_poDatabase).UpdateId();
        // The arc runs through the point this store made, whatever the job holds besides.
        oInput.m_oRefSecondPoint = StorePoint(poIds->GetPointId(), MidPoint(oByRadius, oInput), oData.m_poDatabase);
        if (oInput.m_oRefSecondPoint.IsNull())
            return false;
    }
    GMP::CircularArcC oArc;
    if (!ComputeArc(AM_ThreePoints, oInput, oArc))
    {
        ShowComputeError();
        return false;
    }
    oEndPoint = oInput.m_oRefEndPoint;
    return StoreSegment(oArc, oNewLine);
}

void ArcNewTabControllerC::OnFinished()
{
    DMDataNewModelDataC& oData = *GetDataNewModel()->GetModelData();
    if (oData.m_lEntryMode != DMDataNewApplC::EM_LineOrArc)
        oData.m_bContinueLine = false;
}
} // namespace DDN
