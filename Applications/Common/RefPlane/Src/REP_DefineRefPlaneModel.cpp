/*
 * Holds the definition of a reference plane while it is made or edited, turns its points into a
 * plane, and stores or reloads it as a feature with settings. The points sit in m_poMultipoint and
 * are edited through m_poPointIterator; an edit notifies m_oPointsSubject, which comes back
 * through Execute to refresh the derived items. CreatePlane runs the chain from the fit over
 * positive side, origin and grid rotation to the statistics, while ApplyOffset is a step of its
 * own. The Check and Confirm methods talk to the user and set the focus request. A successful
 * StorePlane gives up the points, so the model cannot build a plane afterwards.
 */
#include "REP_DefineRefPlaneModel.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/PointStoreC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "ABL/ReportDbError.h"
#include "GMP/LineC.h"
#include "GUI/FormatValue.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "REP_ConfigModel.h"
#include "REP_PlaneSettingsAccessor.h"
#include "REP_RefPlaneModel.h"
#include "REP_Util.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace REP
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_ReferencePlane;
// The question boxes are tested against this answer alone, so any other result of Run counts as
// consent.
constexpr long ANSWER_Refused = 8;
constexpr long BUTTONS_Question = 12;
constexpr long MSG_NoPlaneId = 66;

// TOK_NoPlaneWithoutSide to TOK_NoPlanePointGone are not shown from here: CreatePlane hands them
// to NoPlane, which keeps them as the reason. The others are the texts of message boxes.
enum TokenE : unsigned long
{
    TOK_NoPlaneId = 48,
    TOK_TwoPoints = 50,
    TOK_BeyondTolerance = 51,
    TOK_PointTwice = 64,
    TOK_NoPositiveSide = 67,
    TOK_NoOrientation = 148,
    TOK_NoPlaneWithoutSide = 150,
    TOK_NoPlaneOrigin = 151,
    TOK_NoPlaneOrientation = 152,
    TOK_NoPlanePointGone = 153,
    TOK_PlaneNotStored = 154,
};

// A message box as data, so that one function can run them all. The application type is the same
// for each and is added by Show.
struct MessageS
{
    long lKind;
    long lNumber;
    long lButtons;
    unsigned long ulToken;
};
constexpr MessageS BOX_PointTwice{2, 6311, GUI::MessageDialogC::BTN_Ok, TOK_PointTwice};
constexpr MessageS ASK_TwoPoints{2, 6301, BUTTONS_Question, TOK_TwoPoints};
constexpr MessageS ASK_BeyondTolerance{0, 6304, BUTTONS_Question, TOK_BeyondTolerance};
constexpr MessageS BOX_NoPositiveSide{2, 6313, GUI::MessageDialogC::BTN_Ok, TOK_NoPositiveSide};
constexpr MessageS BOX_NoOrientation{2, 6313, GUI::MessageDialogC::BTN_Ok, TOK_NoOrientation};
constexpr MessageS BOX_PlaneNotStored{2, 6313, GUI::MessageDialogC::BTN_Ok, TOK_PlaneNotStored};

// Returns the answer of the box. Callers that merely inform drop it; the two Confirm methods
// compare it with ANSWER_Refused.
long Show(const MessageS& oMessage, const StringC& strArgument = StringC())
{
    ABL::MessageBoxC oBox(oMessage.lKind, oMessage.lNumber, APPL_TYPE, oMessage.ulToken, oMessage.lButtons);
    oBox.AddArgument(strArgument);
    return oBox.Run();
}

// A point with a plan position but no height does not count: it can neither be switched on by
// ToggleCurrentPoint nor become the origin.
bool HasCoordinates(const GMP::Point3DC& oPoint) { return !oPoint.IsEmpty() && oPoint.HasHeight(); }

// A job point as the point of a plane: read, converted and mapped; false when any step
// fails.
bool ConvertedPoint(const ODM::DbObjectC& oPoint, GMP::Point3DC& oGeometryPoint)
{
    SensorData::PositionC oPosition;
    StringC strPointId;
    unsigned long ulKey = 0;
    // Conversion runs without reporting, so a caller gets a bare false and has to tell the user
    // itself where that matters.
    if (!ReadDbPoint(oPoint, oPosition, strPointId, ulKey) || !ConvPlaneDefPoint(strPointId, false, oPosition))
    {
        return false;
    }
    return ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGeometryPoint);
}

// Tells whether the point can still be read from the job; the values read are dropped. A readable
// point may still fail in ConvertedPoint, which also converts and maps it.
bool IsReadable(const ODM::DbObjectC& oPoint)
{
    SensorData::PositionC oPosition;
    StringC strPointId;
    unsigned long ulKey = 0;
    return ReadDbPoint(oPoint, oPosition, strPointId, ulKey);
}
} // namespace

// The iterator is built on the address of m_poMultipoint, so the points have to exist before it
// and must stay the same object as long as it is used.
DefineReferencePlaneModelC::DefineReferencePlaneModelC(ODM::DbDatabaseC* poDatabase, RefPlaneModelC* poRefPlaneModel)
    : m_poDatabase(poDatabase), m_poMultipoint(std::make_unique<GMP::MultipointC>()),
      m_poPointIterator(std::make_unique<ABL::GeometryPointIteratorC>(m_poMultipoint.get(), poDatabase)),
      m_poRefPlaneModel(poRefPlaneModel)
{
    if (poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("m_oJobHelper.AttachDatabase(poDatabase)");
    }
    m_oPointsSubject.Attach(this);
    DeclareItems();
}

DefineReferencePlaneModelC::~DefineReferencePlaneModelC() { m_oPointsSubject.Detach(this); }

// ReadShort and ReadDouble rely on the types in this table: an item read through them has to be
// declared VT_Short or VT_Real here. A new item needs its row before anything sets it.
void DefineReferencePlaneModelC::DeclareItems()
{
    struct ItemS
    {
        long lId;
        ValueTypeE eType;
    };
    static const ItemS s_aoItems[] = {
        {MI_METHOD, VT_Short},
        {MI_PLANE_ID, VT_String},
        {MI_SELECTED_ORIGIN_POINT_ID, VT_String},
        {MI_SELECTED_PLANE, VT_String},
        {MI_DATE, VT_Real},
        {MI_TIME, VT_Real},
        {MI_NO_POINTS, VT_Long},
        {MI_LAST_STORED_POINT_ID, VT_String},
        {MI_USE_LOCAL_PLANE_COORD_SYS, VT_Boolean},
        {MI_ORIGIN_LOCAL_COORD_X, VT_Real},
        {MI_ORIGIN_LOCAL_COORD_Z, VT_Real},
        {MI_USE_OFFSET, VT_Boolean},
        {MI_OFFSET_KIND, VT_Short},
        {MI_OFFSET, VT_Real},
        {MI_POSITIVE_POINT, VT_String},
        {MI_OFFSET_POINT, VT_String},
        {MI_DEF_PNTS_STD_DEV, VT_Real},
        {MI_DELTA_DIST_MAX, VT_Real},
        {MI_ORIENTATION_GRID_TYPE, VT_Short},
        {MI_ORIENTATION_POINT, VT_String},
    };
    for (const ItemS& oItem : s_aoItems)
    {
        if (!AddItem(oItem.lId, oItem.eType))
        {
            UTL_ASSERT_TEXT("AddItem( MI_METHOD, GUI::GModelC::VT_Short)");
        }
    }
    UTL_VERIFY(SetItemVal(MI_USE_OFFSET, false));
    UTL_VERIFY(SetItemVal(MI_OFFSET_KIND, static_cast<short>(OD_ByDistance)));
    // Comes after the defaults, so that setting them does not make a fresh model count as edited.
    SetModified(false);
}

// Receives the events of m_oPointsSubject. A new origin changes an item just as a changed point
// set does, so both lead to the same refresh; other events are ignored.
void DefineReferencePlaneModelC::Execute(long lEventId, long /*lArgument*/)
{
    if (lEventId == PC_Points || lEventId == PC_Origin)
    {
        OnPointsChanged();
    }
}

void DefineReferencePlaneModelC::OnPointsChanged() { UpdatePointItems(); }

// Refreshes the items directly and sends no event, unlike a change of the points or of the origin.
void DefineReferencePlaneModelC::SetOrientationPointRef(const ODM::DbObjectC& oPoint)
{
    m_oOrientationPointRef = oPoint;
    UpdatePointItems();
}

// With the offset kind OD_ByPoint the refresh computes MI_OFFSET from the new point at once; with
// another kind the point is merely kept.
void DefineReferencePlaneModelC::SetOffsetPointRef(const ODM::DbObjectC& oPoint)
{
    m_oOffsetPointRef = oPoint;
    UpdatePointItems();
}

// A null reference is filled with the station point and then kept, so later calls give the same
// point even if the station has changed since. ResetPlane empties it, and the next call asks for
// the station again.
ODM::DbObjectC DefineReferencePlaneModelC::GetPositiveSidePointRef()
{
    if (m_poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return ODM::DbObjectC();
    }
    if (m_oPositiveSidePointRef.IsNull())
    {
        m_oPositiveSidePointRef = m_poRefPlaneModel->GetStationPoint();
    }
    return m_oPositiveSidePointRef;
}

StringC DefineReferencePlaneModelC::GetPlaneId() const
{
    StringC strPlaneId;
    GetItemVal(MI_PLANE_ID, strPlaneId);
    return strPlaneId;
}

// False for an empty item, with dValue at 0.0, and for one that cannot be read; only the latter is
// asserted. Callers that ignore the result therefore work with 0.0 for a value that was not set.
bool DefineReferencePlaneModelC::ReadDouble(long lId, double& dValue, const char* pszAssertion) const
{
    dValue = 0.0;
    if (IsItemEmpty(lId))
    {
        return false;
    }
    if (!GetItemVal(lId, dValue))
    {
        UTL_ASSERT_TEXT(pszAssertion);
        return false;
    }
    return true;
}

// An empty item reads as 0 without an assertion, so the result does not tell it apart from a
// stored 0.
short DefineReferencePlaneModelC::ReadShort(long lId, const char* pszAssertion) const
{
    short nValue = 0;
    if (!IsItemEmpty(lId) && !GetItemVal(lId, nValue))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    return nValue;
}

double DefineReferencePlaneModelC::GetOffset() const
{
    double dOffset = 0.0;
    ReadDouble(MI_OFFSET, dOffset, "GetItemVal(MI_OFFSET, dVal)");
    return dOffset;
}

// True only when the item holds true: an empty or unreadable item counts as no local coordinates.
bool DefineReferencePlaneModelC::UseLocalPlaneCoordSys() const
{
    bool bUse = false;
    return !IsItemEmpty(MI_USE_LOCAL_PLANE_COORD_SYS) && GetItemVal(MI_USE_LOCAL_PLANE_COORD_SYS, bUse) && bUse;
}

double DefineReferencePlaneModelC::GetDeltaDistMax() const
{
    double dValue = 0.0;
    ReadDouble(MI_DELTA_DIST_MAX, dValue, "GetItemVal(MI_DELTA_DIST_MAX, dVal)");
    return dValue;
}

double DefineReferencePlaneModelC::GetDefPntsStdDev() const
{
    double dValue = 0.0;
    ReadDouble(MI_DEF_PNTS_STD_DEV, dValue, "GetItemVal(MI_DEF_PNTS_STD_DEV, dVal)");
    return dValue;
}

// Asks the database at each call and caches nothing, so a plane added or deleted meanwhile is
// seen. A missing database and a database error both answer false, the error after a report.
bool DefineReferencePlaneModelC::HasStoredPlanes() const
{
    try
    {
        return m_poDatabase != nullptr && !m_poDatabase->FindFeatures(PLANE_FEATURE_TYPE).empty();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return false;
    }
}

// Copies the setting once. A later change of the configuration does not reach this definition
// until the method is called again.
void DefineReferencePlaneModelC::TakeLocalCoordSysFromConfig()
{
    const ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    UTL_VERIFY(SetItemVal(MI_USE_LOCAL_PLANE_COORD_SYS, poConfig->GetUseLocalCoordSys()));
}

// Adds a job point, then evaluates all points anew and notifies. A point already in the set is
// refused with a box that names it, and the refresh and the event still follow. A null reference
// or a database error ends the method before them.
void DefineReferencePlaneModelC::AddPoint(const ODM::DbObjectC& oPoint)
{
    if (m_poPointIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (oPoint.IsNull())
    {
        return;
    }
    try
    {
        StringC strPointId;
        {
            // The id is read just for the box about a point entered twice. The block ends the
            // transaction before that box can open, so none stays open while the user reads it.
            ABL::DbTransactionGuardC oTransaction(0, 0);
            ODM::DbPointS oStored;
            if (m_poDatabase->LoadPoint(oPoint, oStored))
            {
                strPointId = oStored.m_strId;
            }
            oTransaction.Commit();
        }
        // A separate iterator does the search, because FindPoint moves the position and the
        // current point of m_poPointIterator must not change for a mere test.
        ABL::GeometryPointIteratorC oSearch(m_poMultipoint.get(), m_poDatabase);
        if (oSearch.FindPoint(oPoint.GetId()))
        {
            Show(BOX_PointTwice, strPointId);
        }
        else if (!m_poPointIterator->InsertPoint(oPoint))
        {
            UTL_ASSERT_TEXT("m_poPointIterator->InsertPoint(refTP)");
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return;
    }
    // With both flags on, a used point that cannot be converted is reported and switched off, so
    // it stays in the list without taking part in the plane.
    UpdatePoints(true, true);
    m_oPointsSubject.Notify(PC_Points);
}

// Removes the current point and passes on the origin if it was that point. An empty set is left
// alone and sends no event.
void DefineReferencePlaneModelC::DeleteCurrentPoint()
{
    if (m_poPointIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poPointIterator->IsEmpty())
    {
        return;
    }
    const unsigned long ulKey = m_poPointIterator->GetCurrentKey();
    // The successor is looked for before the deletion, while the key still belongs to the current
    // entry. Only coordinates are asked for, so a point that is switched off can become the origin
    // too.
    if (!m_oOriginPointRef.IsNull() && m_oOriginPointRef.GetId() == ulKey)
    {
        // The origin goes to the first other point that has coordinates.
        ABL::GeometryPointIteratorC oSearch(m_poMultipoint.get(), m_poDatabase);
        for (bool bMore = !oSearch.IsEmpty(); bMore; bMore = oSearch.Next())
        {
            GMP::Point3DC oPoint;
            if (oSearch.GetCurrentKey() != ulKey && oSearch.GetCurrentGeometryPoint(oPoint) && HasCoordinates(oPoint))
            {
                oSearch.GetCurrentPointRef(m_oOriginPointRef);
                break;
            }
        }
    }
    if (!m_poPointIterator->Delete())
    {
        UTL_ASSERT_TEXT("m_poPointIterator->Delete()");
    }
    m_oPointsSubject.Notify(PC_Points);
}

// Switching off needs no more than a geometry entry; switching on also needs coordinates. The
// event is sent in each of these cases, even when the state stayed the same.
void DefineReferencePlaneModelC::ToggleCurrentPoint()
{
    if (m_poPointIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poPointIterator->IsEmpty())
    {
        return;
    }
    GMP::Point3DC oPoint;
    if (!m_poPointIterator->GetCurrentGeometryPoint(oPoint))
    {
        UTL_ASSERT_TEXT("m_poPointIterator->GetCurrentGeometryPoint(oGmpPt)");
    }
    else if (m_poPointIterator->IsCurrentEnabled())
    {
        m_poPointIterator->SetCurrentEnabled(false);
    }
    else if (HasCoordinates(oPoint))
    {
        m_poPointIterator->SetCurrentEnabled(true);
    }
    else
    {
        // Tell why the point cannot be used.
        ODM::DbObjectC oRef;
        m_poPointIterator->GetCurrentPointRef(oRef);
        SensorData::PositionC oPosition;
        StringC strPointId;
        unsigned long ulKey = 0;
        // The conversion is run for its error report and is expected to fail, which is why success
        // is asserted.
        if (ReadDbPoint(oRef, oPosition, strPointId, ulKey) && ConvPlaneDefPoint(strPointId, true, oPosition))
        {
            UTL_ASSERT_TEXT("!REP::ConvPlaneDefPoint(strPointId, true , oPosition)");
        }
    }
    m_oPointsSubject.Notify(PC_Points);
}

// A point without full coordinates is passed over silently and the old origin stays. Otherwise
// PC_Origin brings the new id into MI_SELECTED_ORIGIN_POINT_ID through Execute.
void DefineReferencePlaneModelC::SetOriginToCurrentPoint()
{
    GMP::Point3DC oPoint;
    if (m_poPointIterator == nullptr || !m_poPointIterator->GetCurrentGeometryPoint(oPoint) || !HasCoordinates(oPoint))
    {
        return;
    }
    m_poPointIterator->GetCurrentPointRef(m_oOriginPointRef);
    m_oPointsSubject.Notify(PC_Origin);
}

// Reads the points from the job again and rewrites their geometry, so that the next fit uses the
// present coordinates. Unreadable points are removed; unconvertible ones stay and are switched off
// if asked. It also settles the origin, but sends no event: that is left to the caller, as in
// AddPoint.
void DefineReferencePlaneModelC::UpdatePoints(bool bReportErrors, bool bDisableUnconvertible)
{
    if (m_poMultipoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_lFocusRequest = FOCUS_None;
    ABL::GeometryPointIteratorC oTemporary(m_poMultipoint.get(), m_poDatabase);
    ABL::GeometryPointIteratorC& oIterator = m_poPointIterator != nullptr ? *m_poPointIterator : oTemporary;
    if (oIterator.IsEmpty())
    {
        return;
    }
    // The loop moves the iterator and may delete entries, so the current point is remembered by
    // its key, not by its index.
    const unsigned long ulCurrentKey = oIterator.GetCurrentKey();
    bool bOriginFound = false;
    ODM::DbObjectC oFirstGood;
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        oIterator.GoToEnd(false);
        size_t nIndex = 0;
        // The index moves on only past entries that stay, because after a deletion the next point
        // takes the same place. With A, B, C and B unreadable, index 1 is visited for B and again
        // for C, and the loop ends at index 2. Should a deletion fail, the index is raised all the
        // same, or the loop would never leave that entry.
        while (oIterator.GoToEntry(nIndex))
        {
            ODM::DbObjectC oPoint;
            oIterator.GetCurrentPointRef(oPoint);
            SensorData::PositionC oPosition;
            StringC strPointId;
            unsigned long ulKey = 0;
            if (!ReadDbPoint(oPoint, oPosition, strPointId, ulKey))
            {
                if (!oIterator.Delete())
                {
                    UTL_ASSERT_TEXT("poPointIterator->RemovePoint()");
                    ++nIndex;
                }
                continue;
            }
            const bool bUsed = oIterator.IsCurrentEnabled();
            GMP::Point3DC oGeometryPoint;
            // The report is limited to points in use: a point that was switched off earlier does
            // not bring its message up again at each refresh.
            if (!ConvPlaneDefPoint(strPointId, bReportErrors && bUsed, oPosition))
            {
                if (bDisableUnconvertible)
                {
                    oIterator.SetCurrentEnabled(false);
                }
                if (bReportErrors)
                {
                    m_lFocusRequest = FOCUS_Points;
                }
            }
            else
            {
                if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGeometryPoint))
                {
                    UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGmpPt)");
                }
                if (!m_oOriginPointRef.IsNull() && m_oOriginPointRef.GetId() == ulKey)
                {
                    bOriginFound = true;
                }
                if (oFirstGood.IsNull())
                {
                    oFirstGood = oPoint;
                }
            }
            // The geometry is a new object without its link to the job, so the key has to be set
            // before it replaces the old entry. For a point that could not be converted, the key
            // is all that is filled in.
            oGeometryPoint.SetJobPointId(ulKey);
            if (!oIterator.UpdateCurrentGeometryPoint(oGeometryPoint))
            {
                UTL_ASSERT_TEXT("poPointIterator->UpdateCurrentGeometryPoint(oGmpPt)");
            }
            ++nIndex;
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return;
    }
    // The point that was current may have been deleted in the loop; the iterator then goes back to
    // the start.
    if (!oIterator.FindPoint(ulCurrentKey))
    {
        oIterator.GoToEnd(false);
    }
    // The origin has to be a point of the set that converts. If the chosen one is gone or failed,
    // the first that converted takes over; if none did, the reference becomes null.
    if (!bOriginFound)
    {
        m_oOriginPointRef = oFirstGood;
    }
}

// Derives the items that depend on the points: the number of used points, the id of the origin
// and, for an offset given by a point, its distance. An origin that cannot be read empties its
// item, so no old id is left standing.
void DefineReferencePlaneModelC::UpdatePointItems()
{
    if (m_poMultipoint != nullptr &&
        !SetItemVal(MI_NO_POINTS, static_cast<long>(m_poMultipoint->GetEnabledCount())))
    {
        UTL_ASSERT_TEXT("SetItemVal(DefineReferencePlaneModelC::MI_NO_POINTS, m_poMultipoint->GetEnabledPointCount())");
    }
    SensorData::PositionC oPosition;
    StringC strPointId;
    unsigned long ulKey = 0;
    if (ReadDbPoint(m_oOriginPointRef, oPosition, strPointId, ulKey))
    {
        UTL_VERIFY(SetItemVal(MI_SELECTED_ORIGIN_POINT_ID, strPointId));
    }
    else
    {
        SetItemEmpty(MI_SELECTED_ORIGIN_POINT_ID);
    }
    if (ReadShort(MI_OFFSET_KIND, "GetItemVal(MI_OFFSET_KIND, nOffsetKind)") == OD_ByPoint)
    {
        UpdateOffsetFromPoint();
    }
}

// The offset is the signed distance of the offset point from the plane as fitted; CreatePlane
// applies no offset, so the former MI_OFFSET has no influence. If the point or the plane fails,
// the item is emptied. The trial also renews the statistics items, the no-plane reason and the
// focus request, as CreatePlane does whenever it runs.
void DefineReferencePlaneModelC::UpdateOffsetFromPoint()
{
    GMP::Point3DC oOffsetPoint;
    REP_PlaneC oTrial;
    double dDistance = 0.0;
    if (ConvertedPoint(m_oOffsetPointRef, oOffsetPoint) && CreatePlane(oTrial, false) &&
        oTrial.GetClosestDistance(oOffsetPoint, dDistance, GMP::PlaneC::e3D) == GMP::GMP_S_OK)
    {
        UTL_VERIFY(SetItemVal(MI_OFFSET, dDistance));
    }
    else
    {
        SetItemEmpty(MI_OFFSET);
    }
}

// Starts a new definition. Points and point references are emptied before the event, so that its
// receivers already see the empty set. Offset items are not touched here.
void DefineReferencePlaneModelC::ResetPlane()
{
    if (m_poPointIterator == nullptr || m_poMultipoint == nullptr || m_poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poPointIterator->GoToEnd(false);
    m_poMultipoint->SetEmpty();
    m_oPositiveSidePointRef = ODM::DbObjectC();
    m_oOriginPointRef = ODM::DbObjectC();
    m_oOrientationPointRef = ODM::DbObjectC();
    m_oOffsetPointRef = ODM::DbObjectC();
    m_oPointsSubject.Notify(PC_Points);
    m_poRefPlaneModel->SetPlaneId(StringC());
    m_poRefPlaneModel->SetPlaneFeature(ODM::DbObjectC());
    SetItemEmpty(MI_PLANE_ID);
    SetItemEmpty(MI_METHOD);
    UTL_VERIFY(SetItemVal(MI_USE_LOCAL_PLANE_COORD_SYS, false));
    UTL_VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_X, 0.0));
    UTL_VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_Z, 0.0));
}

bool DefineReferencePlaneModelC::CheckPlaneId()
{
    if (m_poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const StringC strPlaneId = GetPlaneId();
    if (strPlaneId.IsEmpty())
    {
        ABL::MessageBoxC(0, MSG_NoPlaneId, APPL_TYPE, TOK_NoPlaneId, GUI::MessageDialogC::BTN_Ok).Run();
        return false;
    }
    try
    {
        // The id held by the reference-plane model is accepted without a search, or a plane could
        // not be stored again under its own name. With plane A loaded, A passes; changing it to B
        // is refused if the job already has a plane B.
        if (!(strPlaneId == m_poRefPlaneModel->GetPlaneId()) &&
            !m_poDatabase->FindFeature(strPlaneId, PLANE_FEATURE_TYPE).IsNull())
        {
            ABL::MessageC(ABL::MessageC::MSG_Exists, 0, strPlaneId).Show();
            return false;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

// Writes the settings that belong to the feature record. The record has to exist already, and
// StorePlane calls this inside its transaction so that feature and settings are committed
// together.
void DefineReferencePlaneModelC::WritePlaneSettings(const ODM::DbObjectC& oRecord)
{
    const bool bUseOffset = [this] {
        bool bUse = false;
        if (!GetItemVal(MI_USE_OFFSET, bUse))
        {
            UTL_ASSERT_TEXT("GetItemVal(MI_USE_OFFSET, bUseOffset)");
        }
        return bUse;
    }();
    // No separate flag for the use of an offset is stored: an offset switched off is written as
    // OD_None, from which ReadPlaneSettings switches it off again.
    const short nOffsetKind =
        bUseOffset ? ReadShort(MI_OFFSET_KIND, "GetItemVal(MI_OFFSET_KIND, nOffsetDefKind)") : short(OD_None);
    double dOriginX = 0.0, dOriginZ = 0.0;
    ReadDouble(MI_ORIGIN_LOCAL_COORD_X, dOriginX, "GetItemVal(MI_ORIGIN_LOCAL_COORD_X, dOriginX)");
    ReadDouble(MI_ORIGIN_LOCAL_COORD_Z, dOriginZ, "GetItemVal(MI_ORIGIN_LOCAL_COORD_Z, dOriginZ)");
    PlaneSettingsAccessorC oSettings(m_poDatabase);
    oSettings.Attach(oRecord);
    const bool bLocal = UseLocalPlaneCoordSys();
    // Type 0 stands for local plane coordinates and 1 for none, as ReadPlaneSettings expects.
    oSettings.SetCoordType(bLocal ? 0 : 1);
    // Reads the member without the fallback to the station. For a local plane it was filled when
    // CreatePlane or CheckPositiveSide called GetPositiveSidePointRef.
    oSettings.SetPositiveSidePointRef(bLocal ? m_oPositiveSidePointRef : ODM::DbObjectC());
    oSettings.SetOriginPointRef(m_oOriginPointRef);
    oSettings.SetOriginLocalX(dOriginX);
    oSettings.SetOriginLocalZ(dOriginZ);
    oSettings.SetOrientationGridType(ReadShort(MI_ORIENTATION_GRID_TYPE, "GetItemVal(MI_ORIENTATION_GRID_TYPE, nOrientGridType)"));
    oSettings.SetOrientationPointRef(m_oOrientationPointRef);
    oSettings.SetOffsetDefKind(nOffsetKind);
    oSettings.SetOffsetPointRef(m_oOffsetPointRef);
    oSettings.SetOffsetVal(GetOffset());
}

// Inserts a new feature or updates the one loaded or stored before, together with its settings, in
// one transaction. After a database error the points are still there, and the user can try again.
bool DefineReferencePlaneModelC::StorePlane()
{
    if (m_poMultipoint == nullptr || m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbFeatureC oFeature;
        const double dNow = ODM::DbStorageC::Now();
        // A record that can no longer be loaded is treated like none at all, so the plane is
        // inserted anew instead of updating something that is gone.
        const bool bNew = m_oPlaneRecordRef.IsNull() || !m_poDatabase->LoadFeature(m_oPlaneRecordRef, oFeature);
        if (bNew)
        {
            oFeature = ODM::DbFeatureC();
            oFeature.SetCreationTime(dNow);
        }
        oFeature.SetName(GetPlaneId());
        oFeature.SetModificationTime(dNow);
        oFeature.SetType(PLANE_FEATURE_TYPE);
        oFeature.SetFlags(0x80, 0);
        oFeature.SetShape(*m_poMultipoint);
        ODM::DbObjectC oRecord = m_oPlaneRecordRef;
        if (bNew)
        {
            oRecord = m_poDatabase->InsertFeature(oFeature);
        }
        else
        {
            m_poDatabase->UpdateFeature(oRecord, oFeature);
        }
        WritePlaneSettings(oRecord);
        oTransaction.Commit();
        // Taken over only after the commit: if inserting fails, the model does not keep a
        // reference to a record that was never stored.
        m_oPlaneRecordRef = oRecord;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    // The points belong to the stored plane now.
    m_poPointIterator.reset();
    // The iterator works on these points, so it went first. From here on LoadPlane, CreatePlane
    // and StorePlane stop at their null checks.
    m_poMultipoint.reset();
    return true;
}

// Takes references and items from the settings of the record. If the record has none, the method
// leaves the present values as they are.
void DefineReferencePlaneModelC::ReadPlaneSettings(const ODM::DbObjectC& oRecord)
{
    PlaneSettingsAccessorC oSettings(m_poDatabase);
    oSettings.Attach(oRecord);
    if (m_poDatabase->FindRecord(oRecord, oSettings.GetTableName()).IsNull())
    {
        UTL_ASSERT_TEXT("0 != poGenericResult");
        return;
    }
    m_oPositiveSidePointRef = oSettings.GetPositiveSidePointRef();
    const short nCoordType = oSettings.GetCoordType();
    // An unknown type is asserted and then treated as no local coordinates, since only 0 sets
    // bLocal.
    if (nCoordType != 0 && nCoordType != 1)
    {
        UTL_ASSERT_TEXT("false");
    }
    const bool bLocal = nCoordType == 0;
    UTL_VERIFY(SetItemVal(MI_USE_LOCAL_PLANE_COORD_SYS, bLocal));
    // Without local coordinates the origin values are set to zero whatever the record holds,
    // because CreatePlane passes them to SetOrigin in either case.
    UTL_VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_X, bLocal ? oSettings.GetOriginLocalX() : 0.0));
    UTL_VERIFY(SetItemVal(MI_ORIGIN_LOCAL_COORD_Z, bLocal ? oSettings.GetOriginLocalZ() : 0.0));
    m_oOriginPointRef = oSettings.GetOriginPointRef();
    m_oOrientationPointRef = oSettings.GetOrientationPointRef();
    m_oOffsetPointRef = oSettings.GetOffsetPointRef();
    UTL_VERIFY(SetItemVal(MI_ORIENTATION_GRID_TYPE, oSettings.GetOrientationGridType()));
    const short nOffsetKind = oSettings.GetOffsetDefKind();
    // OD_None means an offset not in use. The kind goes to by-distance all the same, so that a
    // definite choice is set once the offset is switched on.
    if (nOffsetKind == OD_None)
    {
        UTL_VERIFY(SetItemVal(MI_OFFSET_KIND, static_cast<short>(OD_ByDistance)));
        UTL_VERIFY(SetItemVal(MI_USE_OFFSET, false));
        SetItemEmpty(MI_OFFSET);
    }
    else
    {
        UTL_VERIFY(SetItemVal(MI_OFFSET_KIND, nOffsetKind));
        UTL_VERIFY(SetItemVal(MI_USE_OFFSET, true));
        UTL_VERIFY(SetItemVal(MI_OFFSET, oSettings.GetOffsetVal()));
    }
}

void DefineReferencePlaneModelC::LogPlaneLoaded() const
{
    UTL_LOG(UTL::LOG_Debug, "Plane loaded\n");
    if (m_poRefPlaneModel == nullptr)
    {
        return;
    }
    const SensorData::PositionC oStation = m_poRefPlaneModel->GetStationPosition();
    if (oStation.HasPlan())
    {
        UTL_LOG(UTL::LOG_Debug, "Instrument Position E: %.16f N: %.16f H: %.16f\n", oStation.GetEast(),
                oStation.GetNorth(), oStation.GetHeight());
    }
}

// This model and the reference-plane model each load the record only if they hold a different one.
// Choosing the same plane again thus keeps changes not yet stored.
void DefineReferencePlaneModelC::ChoosePlane(const ODM::DbObjectC& oRecord)
{
    if (!(oRecord == m_oPlaneRecordRef))
    {
        LoadPlane(oRecord);
    }
    if (m_poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!(oRecord == m_poRefPlaneModel->GetPlaneFeature()))
    {
        m_poRefPlaneModel->LoadPlane(oRecord);
    }
}

// The observation of each measured point of the plane, so that a plane that comes out
// otherwise than measured can be traced to its points.
void DefineReferencePlaneModelC::LogDefiningPoints() const
{
    // Each point costs its queries: none where the log leaves its lines out.
    if (UTL::GetLogLevel() > UTL::LOG_Debug)
    {
        return;
    }
    ABL::GeometryPointIteratorC oPoints(m_poMultipoint.get(), m_poDatabase);
    for (size_t n = 0; n < m_poMultipoint->GetPointCount(); ++n)
    {
        ODM::DbObjectC oRef;
        ODM::DbPointS oPoint;
        if (!oPoints.GoToEntry(n) || !oPoints.GetCurrentPointRef(oRef) || !m_poDatabase->LoadPoint(oRef, oPoint))
        {
            continue;
        }
        const std::optional<TPI::MeasDataC> oRecord = ABL::PointStoreC::GetFirstRecord(*m_poDatabase, oRef);
        // A point without a measurement that has angles has no observation to log and is left out.
        if (!oRecord || !oRecord->HasAngles())
        {
            continue;
        }
        // A point measured more than once under its id is read from its first measurement.
        const bool bAmbiguous = ABL::PointStoreC::GetMeasurements(*m_poDatabase, oPoint.m_strId).size() > 1;
        UTL_LOG(UTL::LOG_Debug, "ID: %s Hz %.16f, V %.16f SD %.16f (E: %.16f N: %.16f Ht: %.16f) %s\n",
                oPoint.m_strId.ToUtf8().c_str(), oRecord->m_dHz, oRecord->m_dV, oRecord->m_dSlopeDistance, oPoint.m_dEast,
                oPoint.m_dNorth, oPoint.m_dHeight, bAmbiguous ? "[ambigous]" : "");
    }
}

// Replaces the definition by a stored plane: name, settings, points, times and last point. The
// record is remembered, so the next StorePlane updates it instead of inserting another plane.
void DefineReferencePlaneModelC::LoadPlane(const ODM::DbObjectC& oRecord)
{
    if (oRecord.IsNull() || m_poMultipoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_oPlaneRecordRef = oRecord;
    try
    {
        ABL::DbTransactionGuardC oTransaction(0, 0);
        ODM::DbFeatureC oFeature;
        if (!m_poDatabase->LoadFeature(oRecord, oFeature))
        {
            UTL_ASSERT_TEXT("0 != poGenericResult");
            return;
        }
        if (!SetItemVal(MI_PLANE_ID, oFeature.GetName()))
        {
            UTL_ASSERT_TEXT("SetItemVal(MI_PLANE_ID, strPlaneName)");
        }
        if (m_poRefPlaneModel != nullptr)
        {
            // CheckPlaneId compares with this id; with it set, the loaded plane may keep its name.
            m_poRefPlaneModel->SetPlaneId(oFeature.GetName());
        }
        ReadPlaneSettings(oRecord);
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
        // The points are copied into the existing object, because m_poPointIterator was built on
        // its address. A shape of another kind leaves the points as they were.
        if (const auto* poPoints = dynamic_cast<const GMP::MultipointC*>(spShape.Get()))
        {
            *m_poMultipoint = *poPoints;
        }
        UTL_VERIFY(SetItemVal(MI_DATE, oFeature.GetModificationTime()));
        UTL_VERIFY(SetItemVal(MI_TIME, oFeature.GetModificationTime()));
        ABL::GeometryPointIteratorC oLast(m_poMultipoint.get(), m_poDatabase);
        oLast.GoToEnd(true);
        const StringC strLast = oLast.GetCurrentPointId();
        if (strLast.IsEmpty())
        {
            SetItemEmpty(MI_LAST_STORED_POINT_ID);
        }
        else
        {
            UTL_VERIFY(SetItemVal(MI_LAST_STORED_POINT_ID, strLast));
        }
        LogPlaneLoaded();
        LogDefiningPoints();
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return;
    }
    m_poPointIterator->GoToEnd(false);
    // Has to come before UpdatePointItems, which would empty MI_OFFSET for a by-point offset whose
    // point fails. With the kind changed to by-distance, a stored offset of 0.25 stays 0.25
    // although its point is gone.
    if (ReadShort(MI_OFFSET_KIND, "GetItemVal(MI_OFFSET_KIND, nOffsetKind)") == OD_ByPoint && !IsOffsetPointUsable())
    {
        UTL_VERIFY(SetItemVal(MI_OFFSET_KIND, static_cast<short>(OD_ByDistance)));
    }
    UpdatePointItems();
}

bool DefineReferencePlaneModelC::IsOffsetPointUsable() const
{
    GMP::Point3DC oPoint;
    return ConvertedPoint(m_oOffsetPointRef, oPoint);
}

// Fits the plane and gives it side, origin and grid rotation, in that order. The offset is not
// included; ApplyOffset adds it. A failure after the null check leaves its reason in
// m_ulNoPlaneReason, and success sets that to 0.
bool DefineReferencePlaneModelC::CreatePlane(REP_PlaneC& oPlane, bool bReportErrors)
{
    if (m_poMultipoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_lFocusRequest = FOCUS_None;
    // Emptied first, so that a plane that fails, or one with too few points for statistics, does
    // not show the figures of the plane before.
    UTL_VERIFY(SetItemEmpty(MI_DELTA_DIST_MAX));
    UTL_VERIFY(SetItemEmpty(MI_DEF_PNTS_STD_DEV));
    if (!oPlane.Create(m_poMultipoint.get(), bReportErrors))
    {
        if (bReportErrors)
        {
            m_lFocusRequest = FOCUS_Points;
        }
        return NoPlane(oPlane.GetFailureToken());
    }
    // Tested here because SetPositiveSide would silently use the station position instead of an
    // unreadable point, while local coordinates need the point itself.
    if (UseLocalPlaneCoordSys() && !IsReadable(GetPositiveSidePointRef()))
    {
        return NoPlane(TOK_NoPlaneWithoutSide);
    }
    // The side has to be settled before the grid rotation, which asks IsNormalAsFitted to decide
    // whether X is mirrored.
    SetPositiveSide(oPlane);
    if (m_oOriginPointRef.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return NoPlane(TOK_NoPlaneOrigin);
    }
    GMP::Point3DC oOrigin;
    if (!ConvertedPoint(m_oOriginPointRef, oOrigin))
    {
        return NoPlane(TOK_NoPlaneOrigin);
    }
    double dOriginX = 0.0, dOriginZ = 0.0;
    ReadDouble(MI_ORIGIN_LOCAL_COORD_X, dOriginX, "GetItemVal(MI_ORIGIN_LOCAL_COORD_X, dOriginX)");
    ReadDouble(MI_ORIGIN_LOCAL_COORD_Z, dOriginZ, "GetItemVal(MI_ORIGIN_LOCAL_COORD_Z, dOriginZ)");
    oPlane.SetOrigin(oOrigin, dOriginX, dOriginZ);
    if (!ComputeGridRotation(oPlane, oOrigin))
    {
        return NoPlane(TOK_NoPlaneOrientation);
    }
    // The fit uses the geometry held in memory, which can outlive its job point. A plane with such
    // a point is refused.
    if (!AllPointsReadable())
    {
        return NoPlane(TOK_NoPlanePointGone);
    }
    m_ulNoPlaneReason = 0;
    UpdateStatistics(oPlane);
    return true;
}

// Builds the plane without the detailed reports and shows one box if that fails; the exact reason
// stays in m_ulNoPlaneReason.
bool DefineReferencePlaneModelC::CreatePlaneToStore(REP_PlaneC& oPlane)
{
    if (CreatePlane(oPlane, false))
    {
        return true;
    }
    Show(BOX_PlaneNotStored);
    return false;
}

// Returns false so that CreatePlane can note the reason and leave in one statement.
bool DefineReferencePlaneModelC::NoPlane(unsigned long ulReason)
{
    m_ulNoPlaneReason = ulReason;
    return false;
}

// Turns the direction from origin to orientation point into the rotation of the grid. False means
// that the point cannot be converted or gives no direction.
bool DefineReferencePlaneModelC::ComputeGridRotation(REP_PlaneC& oPlane, const GMP::Point3DC& oOrigin)
{
    const short nGridType =
        ReadShort(MI_ORIENTATION_GRID_TYPE, "GetItemVal(MI_ORIENTATION_GRID_TYPE, nOrientGridType)");
    // Without an orientation by point, the undefined value tells the plane that no rotation is
    // given. That is a valid result, not a failure.
    if (nGridType != OG_ByPoint || m_oOrientationPointRef.IsNull())
    {
        oPlane.SetGridOrientation(GMP::UNDEFINED_DOUBLE);
        return true;
    }
    GMP::Point3DC oOrientation;
    if (!ConvertedPoint(m_oOrientationPointRef, oOrientation))
    {
        return false;
    }
    // TransformToLocal changes its argument, so the origin is copied and the caller keeps the
    // untransformed one.
    GMP::Point3DC oLocalOrigin = oOrigin;
    oPlane.TransformToLocal(oLocalOrigin);
    oPlane.TransformToLocal(oOrientation);
    // In the plane's X-Z system, seen from the side the fit chose. Points that differ
    // only by rounding in X and Z give no direction either.
    const double dSign = oPlane.IsNormalAsFitted() ? 1.0 : -1.0;
    if (UTL::IsEqual(oOrientation.GetX(), oLocalOrigin.GetX()) && UTL::IsEqual(oOrientation.GetZ(), oLocalOrigin.GetZ()))
    {
        return false;
    }
    double dDirection = 0.0;
    ComputeDirectionAndDistance(GMP::Point3DC(dSign * oOrientation.GetX(), oOrientation.GetZ()),
                                GMP::Point3DC(dSign * oLocalOrigin.GetX(), oLocalOrigin.GetZ()), &dDirection,
                                nullptr);
    double dRotation = MAT::ConvertDirection(dDirection);
    // Directions half a turn apart mean the same grid line and are folded together before the
    // quarter turn is taken off. A value of 1.5 pi becomes 0.5 pi and then 0, the same as for 0.5
    // pi itself; a value of 0.75 pi gives 0.25 pi.
    if (dRotation > std::numbers::pi)
    {
        dRotation -= std::numbers::pi;
    }
    oPlane.SetGridOrientation(dRotation - std::numbers::pi / 2.0);
    return true;
}

// Points that are switched off count as well, since the loop does not ask whether an entry is
// enabled. An empty set gives true.
bool DefineReferencePlaneModelC::AllPointsReadable() const
{
    ABL::GeometryPointIteratorC oIterator(m_poMultipoint.get(), m_poDatabase);
    for (bool bMore = !oIterator.IsEmpty(); bMore; bMore = oIterator.Next())
    {
        ODM::DbObjectC oPoint;
        oIterator.GetCurrentPointRef(oPoint);
        if (!IsReadable(oPoint))
        {
            return false;
        }
    }
    return true;
}

// Measures how far the used points lie from the plane. Three points or fewer leave no surplus to
// judge a fit by, so both items stay empty as CreatePlane left them.
void DefineReferencePlaneModelC::UpdateStatistics(const REP_PlaneC& oPlane)
{
    const size_t nUsed = m_poMultipoint->GetEnabledCount();
    if (nUsed <= 3)
    {
        return;
    }
    double dMax = 0.0;
    double dSum = 0.0;
    for (size_t k = 0; k < m_poMultipoint->GetPointCount(); ++k)
    {
        if (!m_poMultipoint->IsEnabled(k))
        {
            continue;
        }
        double dDistance = 0.0;
        if (!UTL_VERIFY(GMP::GMP_S_OK == oPlane.GetClosestDistance(m_poMultipoint->GetPoint(k), dDistance,
                                                                   GMP::PlaneC::e3D)))
        {
            continue;
        }
        // Compared by size but kept with its sign: distances of 0.002, -0.005 and 0.003 give
        // -0.005. Readers that need the size take the absolute value, as ConfirmDeltaDistMax does.
        if (std::fabs(dDistance) > std::fabs(dMax))
        {
            dMax = dDistance;
        }
        dSum += dDistance * dDistance;
    }
    UTL_VERIFY(SetItemVal(MI_DELTA_DIST_MAX, dMax));
    // The root of the mean square over the number of used points, with no deduction for the
    // plane's own parameters. Four points at 0.001, -0.001, 0.001 and -0.001 give 0.001.
    UTL_VERIFY(SetItemVal(MI_DEF_PNTS_STD_DEV, std::sqrt(dSum / static_cast<double>(nUsed))));
}

// Finds a point that lies on the positive side and turns the plane towards it. For local
// coordinates this is the chosen point, otherwise the station; if that has no plan position, a
// substitute is made from the points. False means that no side could be settled.
bool DefineReferencePlaneModelC::SetPositiveSide(REP_PlaneC& oPlane)
{
    if (m_poRefPlaneModel == nullptr || m_poMultipoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    SensorData::PositionC oPosition;
    StringC strPointId;
    unsigned long ulKey = 0;
    if (!UseLocalPlaneCoordSys() || !ReadDbPoint(GetPositiveSidePointRef(), oPosition, strPointId, ulKey))
    {
        oPosition = m_poRefPlaneModel->GetStationPosition();
    }
    GMP::Point3DC oSide;
    bool bHasSide = false;
    if (oPosition.HasPlan())
    {
        bHasSide = ConvPlaneDefPoint(StringC(), false, oPosition) &&
                   UTL_VERIFY(ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oSide));
    }
    else
    {
        std::vector<GMP::Point3DC> vecUsed;
        for (size_t k = 0; k < m_poMultipoint->GetPointCount(); ++k)
        {
            if (m_poMultipoint->IsEnabled(k))
            {
                vecUsed.push_back(m_poMultipoint->GetPoint(k));
            }
        }
        if (vecUsed.size() >= 3)
        {
            oSide = oPlane.GetPoint();
            // With no station, a point 1.0 above the plane's own point serves as the side, so the
            // positive side faces upwards.
            oSide.SetZ(oSide.GetZ() + 1.0);
            bHasSide = true;
        }
        else if (vecUsed.size() == 2)
        {
            const GMP::LineC oLine(vecUsed[1], vecUsed[0]);
            bHasSide = UTL_VERIFY(GMP::GMP_S_OK == oLine.ComputePointAlongCurve(0.0, 1.0, oSide));
            // The height comes from the first used point, whatever the line computation gave. With
            // fewer than two used points bHasSide stays false.
            oSide.SetZ(vecUsed[0].GetZ());
        }
    }
    return bHasSide && oPlane.OrientTowards(oSide);
}

// Shifts the plane parallel to itself along its normal; a negative offset goes to the other side.
// The positive side must be settled before, as it decides where the normal points.
void DefineReferencePlaneModelC::ApplyOffset(REP_PlaneC& oPlane)
{
    bool bUseOffset = false;
    if (!GetItemVal(MI_USE_OFFSET, bUseOffset))
    {
        UTL_ASSERT_TEXT("GetItemVal(MI_USE_OFFSET, bUseOffset)");
    }
    if (!bUseOffset)
    {
        return;
    }
    double dOffset = GetOffset();
    // The distance is measured anew against the plane passed in. If the point cannot be converted,
    // dOffset keeps the value of MI_OFFSET and the kind changes to by-distance, which matches what
    // is then applied.
    if (ReadShort(MI_OFFSET_KIND, "GetItemVal(MI_OFFSET_KIND, nOffsetKind)") == OD_ByPoint)
    {
        GMP::Point3DC oPoint;
        if (ConvertedPoint(m_oOffsetPointRef, oPoint))
        {
            UTL_VERIFY(GMP::GMP_S_OK == oPlane.GetClosestDistance(oPoint, dOffset, GMP::PlaneC::e3D));
        }
        else
        {
            UTL_VERIFY(SetItemVal(MI_OFFSET_KIND, static_cast<short>(OD_ByDistance)));
        }
    }
    GMP::PlaneC::VectorT adNormal{};
    if (!UTL_VERIFY(GMP::GMP_S_OK == oPlane.QueryNormal(adNormal)))
    {
        return;
    }
    GMP::Point3DC oFrom = oPlane.GetPoint();
    // An offset of 0.5 with the normal (0, 0, 1) moves the point (10, 20, 5) to (10, 20, 5.5).
    oFrom.Set(oFrom.GetX() + dOffset * adNormal[0], oFrom.GetY() + dOffset * adNormal[1],
              oFrom.GetZ() + dOffset * adNormal[2]);
    // The cast picks the base's Create, which takes a point and a normal; the plane's own Create
    // fits to a set of points.
    UTL_VERIFY(GMP::GMP_S_OK == static_cast<GMP::PlaneC&>(oPlane).Create(oFrom, adNormal));
}

// Fits a trial plane for the sake of its error reports and drops it. Unlike CreatePlane it leaves
// items and statistics alone.
bool DefineReferencePlaneModelC::CheckPointsDefinePlane()
{
    REP_PlaneC oTrial;
    if (!oTrial.Create(m_poMultipoint.get(), true))
    {
        m_lFocusRequest = FOCUS_Points;
        return false;
    }
    return true;
}

// Asks only for exactly two used points. Any other number passes, so too few points have to be
// caught by CheckPointsDefinePlane.
bool DefineReferencePlaneModelC::ConfirmTwoPoints()
{
    if (m_poMultipoint != nullptr && m_poMultipoint->GetEnabledCount() == 2)
    {
        return Show(ASK_TwoPoints) != ANSWER_Refused;
    }
    return true;
}

bool DefineReferencePlaneModelC::ConfirmDeltaDistMax()
{
    const ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    double dDeltaDistMax = 0.0;
    if (ReadDouble(MI_DELTA_DIST_MAX, dDeltaDistMax,
                   "GetItemVal(DefineReferencePlaneModelC::MI_DELTA_DIST_MAX, dDeltaDistMax)") &&
        std::fabs(dDeltaDistMax) > poConfig->GetPlaneDefTolerance())
    {
        return Show(ASK_BeyondTolerance, GUI::FormatDistance(poConfig->GetPlaneDefTolerance(), 0)) != ANSWER_Refused;
    }
    return true;
}

bool DefineReferencePlaneModelC::CheckPositiveSide()
{
    REP_PlaneC oTrial;
    // The points are expected to define a plane by now, so a failed fit is asserted and not
    // reported to the user.
    if (!oTrial.Create(m_poMultipoint.get(), false))
    {
        UTL_ASSERT_TEXT("oPlane.Create(GetMultipoint(), false )");
    }
    // Local plane coordinates are made only towards a point of the job: a side taken from
    // above would pass here and leave the plane without its coordinates when it is stored.
    const bool bSideMissing = UseLocalPlaneCoordSys() && !IsReadable(GetPositiveSidePointRef());
    if (bSideMissing || !SetPositiveSide(oTrial))
    {
        Show(BOX_NoPositiveSide);
        m_lFocusRequest = FOCUS_PositiveSide;
        return false;
    }
    return true;
}

// The fall line needs no point. Otherwise there must be an orientation point other than the
// origin, as one point gives no direction. Just the keys are compared here: two different points
// at the same place pass, and ComputeGridRotation turns them down later.
bool DefineReferencePlaneModelC::CheckOrientation()
{
    if (ReadShort(MI_ORIENTATION_GRID_TYPE, "GetItemVal(MI_ORIENTATION_GRID_TYPE, nOrientGridType)") == OG_FallLine)
    {
        return true;
    }
    if (m_oOrientationPointRef.IsNull() ||
        (!m_oOriginPointRef.IsNull() && m_oOrientationPointRef.GetId() == m_oOriginPointRef.GetId()))
    {
        Show(BOX_NoOrientation);
        m_lFocusRequest = FOCUS_Orientation;
        return false;
    }
    return true;
}
} // namespace REP
