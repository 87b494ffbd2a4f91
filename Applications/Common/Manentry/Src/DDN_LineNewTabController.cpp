#include "DDN_LineNewTabController.h"

#include "DDN_LineNewPageController.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"

#include "ABL/PointIdModelC.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"

namespace DDN
{
namespace
{
constexpr unsigned long TOK_Title = 15;
} // namespace

LineNewTabControllerC::LineNewTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel)
    : SegmentTabControllerC(poApplication, poModel, TOK_Title)
{
    if (poModel != nullptr)
        AddPages(new LineNewPageControllerC(poApplication, poModel, GetExchangeModel()));
}

bool LineNewTabControllerC::StoreEntry(ODM::DbObjectC& oEndPoint, ODM::DbObjectC& oNewLine)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    const DMDataNewModelDataC& oData = *poModel->GetModelData();
    LineInputC oInput = oData.m_oLineInput;
    if (poModel->m_lLineMethod != LM_TwoPoints)
    {
        GMP::LineC oComputed;
        if (!ComputeLine(poModel->m_lLineMethod, oInput, oComputed))
        {
            ShowComputeError();
            return false;
        }
        GMP::Point3DC oEnd = oComputed.GetToPoint();
        if (!HasHeight(oInput.m_oRefStartPoint))
            oEnd.SetZ(GMP::UNDEFINED_DOUBLE);
        // The line runs to the point this store made, whatever the job holds besides.
        oInput.m_oRefEndPoint = StorePoint(poModel->GetPointIdModel()->GetPointId(), oEnd, oData.m_poDatabase);
        if (oInput.m_oRefEndPoint.IsNull())
            return false;
    }
    GMP::LineC oLine;
    if (!ComputeLine(LM_TwoPoints, oInput, oLine))
    {
        ShowComputeError();
        return false;
    }
    oEndPoint = oInput.m_oRefEndPoint;
    return StoreSegment(oLine, oNewLine);
}
} // namespace DDN
