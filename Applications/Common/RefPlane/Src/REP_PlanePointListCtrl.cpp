/*
 * Shows how far each defining point lies from the plane they define. Refit asks the model for the
 * plane and keeps it in m_oPlane, or keeps the reason why there is none; FillRow then measures the
 * iterator's current point against that stored plane. The model's points subject calls
 * OnPointsChanged, which refits first and refreshes the rows afterwards. The rows therefore depend
 * on the last Refit and do not compute the plane themselves.
 */
#include "REP_PlanePointListCtrl.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "REP_ConfigModel.h"
#include "REP_DefineRefPlaneModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long P_RP_POINT_ID_TOK = 17;
constexpr unsigned long P_RP_DELTA_DIST_FORMAT_TOK = 18;
constexpr unsigned long P_RP_USE_TOK = 19;
constexpr unsigned long V_RP_EXCLAMATION_MARK_TOK = 62;
constexpr unsigned long V_RP_ORIGIN_MARK_TOK = 63;
constexpr unsigned long TOK_VIEW_TITLE = 104;
constexpr unsigned long V_YES_TOK = 5587;
constexpr unsigned long V_NO_TOK = 5588;
const wchar_t* const NO_DISTANCE = L"-----";
} // namespace

// The base is built before SetModel runs, so the iterator has to come from the parameter and not
// from GetPlaneModel. A model that SetModel refuses leaves the list without columns and without an
// observer.
PlanePointListCtrlC::PlanePointListCtrlC(DefineReferencePlaneModelC* poModel, long lId)
    : GUI::ListDynCtrlC(poModel != nullptr ? poModel->GetMultipointIterator() : nullptr, lId),
      m_oPointsObserver(this, &PlanePointListCtrlC::OnPointsChanged)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    poModel->GetPointsSubject()->Attach(&m_oPointsObserver);
    DefineColumns();
    // The plane is fitted here already, so that the first rows filled have something to be
    // measured against.
    Refit();
}

// The subject belongs to the model, which can outlive this list; a notification after this point
// would reach a destroyed object.
PlanePointListCtrlC::~PlanePointListCtrlC() { m_oPointsObserver.DetachAll(); }

DefineReferencePlaneModelC* PlanePointListCtrlC::GetPlaneModel() const
{
    return dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
}

void PlanePointListCtrlC::DefineColumns()
{
    ColumnConfigC oConfigCols1;
    oConfigCols1.SetTitle(StringC(MODULE, TOK_VIEW_TITLE));
    for (const short nColumn : {colErrorFlag, colPointId, colOrigin, colDeltaDist, colUse})
    {
        UTL_VERIFY(oConfigCols1.AddCol(AL_LEFT, nColumn));
    }
    // The heading is a text with a place for the name of the distance unit, which is read once,
    // when the columns are defined.
    const StringC strDistance =
        StringC::InsertArguments(StringC(MODULE, P_RP_DELTA_DIST_FORMAT_TOK), {StringC(GUI::GetDistanceUnitName())});
    UTL_VERIFY(AddCol(StringC(MODULE, V_RP_EXCLAMATION_MARK_TOK), colErrorFlag));
    UTL_VERIFY(AddCol(StringC(MODULE, P_RP_POINT_ID_TOK), colPointId));
    UTL_VERIFY(AddCol(StringC(), colOrigin));
    UTL_VERIFY(AddCol(strDistance, colDeltaDist));
    UTL_VERIFY(AddCol(StringC(MODULE, P_RP_USE_TOK), colUse));
    UTL_VERIFY(AddConfig(oConfigCols1));
    SetConfig(0);
}

void PlanePointListCtrlC::Refit()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A definition that cannot be computed leaves no plane to measure against.
    m_ulNoPlaneReason = 0;
    // On failure the plane is emptied, so that distances from an earlier fit cannot stay on show:
    // FillDistance tests for an empty plane and writes dashes. The reason was reset above, so it
    // is nonzero only if this fit failed and the model gave one.
    if (!poModel->CreatePlane(m_oPlane, false))
    {
        m_oPlane.SetEmpty();
        m_ulNoPlaneReason = poModel->GetNoPlaneReason();
    }
}

void PlanePointListCtrlC::Update()
{
    // The order matters: Refresh fills the rows from m_oPlane, so the new plane has to be there
    // first.
    Refit();
    Refresh(true);
}

void PlanePointListCtrlC::OnPointsChanged(long /*lEvent*/, long /*lArgument*/) { Update(); }

// nRowIndex only says where the texts go; the point itself is the iterator's current one, which
// must already stand on the row's element.
bool PlanePointListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    ABL::GeometryPointIteratorC* poIterator = poModel != nullptr ? poModel->GetMultipointIterator() : nullptr;
    if (poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(colPointId, nRowIndex, poIterator->GetElementStr());
    const ODM::DbObjectC oOrigin = poModel->GetOriginPointRef();
    const bool bOrigin = !oOrigin.IsNull() && oOrigin.GetId() == poIterator->GetCurrentKey();
    oRow.SetCellText(colOrigin, nRowIndex, bOrigin ? StringC(MODULE, V_RP_ORIGIN_MARK_TOK) : StringC());
    GMP::Point3DC oPoint;
    // A point that cannot be read does not end the row; its id, origin mark and use are still
    // shown.
    if (!poIterator->GetCurrentGeometryPoint(oPoint))
    {
        UTL_ASSERT_TEXT("poModel->GetMultipointIterator()->GetCurrentGeometryPoint(oGmpPt)");
    }
    FillDistance(nRowIndex, oRow, oPoint);
    oRow.SetCellText(colUse, nRowIndex, StringC(0, poIterator->IsCurrentEnabled() ? V_YES_TOK : V_NO_TOK));
    return true;
}

void PlanePointListCtrlC::FillDistance(short nRowIndex, GUI::ListMultiColCtrlC& oRow, const GMP::Point3DC& oPoint) const
{
    double dDistance = 0.0;
    // The tests run from left to right, so the distance is asked for only when both the point and
    // the plane exist. Without a distance the flag is cleared too, as there is nothing to compare
    // with the tolerance.
    if (oPoint.IsEmpty() || m_oPlane.IsEmpty() ||
        !UTL_VERIFY(GMP::GMP_S_OK == m_oPlane.GetClosestDistance(oPoint, dDistance, GMP::PlaneC::e3D)))
    {
        oRow.SetCellText(colDeltaDist, nRowIndex, StringC(NO_DISTANCE));
        oRow.SetCellText(colErrorFlag, nRowIndex, StringC());
        return;
    }
    oRow.SetCellText(colDeltaDist, nRowIndex, GUI::FormatDistance(dDistance, 0));
    const ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
        return;
    }
    // The distance is signed, so its size is compared, and the limit itself still passes. With a
    // tolerance of 0.010, a distance of -0.012 is marked and one of 0.010 is not.
    const bool bBeyond = std::fabs(dDistance) > poConfig->GetPlaneDefTolerance();
    oRow.SetCellText(colErrorFlag, nRowIndex, bBeyond ? StringC(MODULE, V_RP_EXCLAMATION_MARK_TOK) : StringC());
}
} // namespace REP
