/*
 * Builds the line or arc described by the entry model and puts it on the reference's graphics
 * layer. UpdateGeometry empties the geometry and refills it; UpdateGraphicsLayer then replaces the
 * drawn curve, so it has to run second to show new values. Constructions go first to the CreateGeo
 * functions, and only their answer GMP_E_NOT_GEOGRAPHIC leads to the geometry's own Create; other
 * failures are returned as they are.
 */
#include "STO_RefLineMapViewControllerData.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "GUI/MapDialogC.h"
#include "MAT/Angle.h"
#include "STO_GeoReferenceConstruction.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "STO_MapViewController.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace STO
{
namespace
{
using Lines = ACS::ManageReferenceLinesAccessorC;
using Arcs = ACS::ManageReferenceArcsAccessorC;
using GMP::GMP_E_FAIL;
using GMP::GMP_E_NOT_GEOGRAPHIC;
using GMP::GMP_S_OK;
using GMP::ResultT;
using MapReferenceT = GMP::RefCountPtrC<GMP::SpatialReferenceC>;

constexpr unsigned long SOLID = 0xffffffff;
constexpr unsigned short ELEMENT_WIDTH = 3;

// The point is read in its own system and then converted. After false oPoint may be unset or
// unconverted, so callers give up without using it.
bool ReadPoint(const ODM::DbObjectC& oRef, const MapReferenceT& spMapReference, GMP::Point3DC& oPoint)
{
    return ABL::DBCommonFunctionsC::MapTechPoint2GeoPoint(oRef, oPoint) &&
           MapViewControllerC::ConvertToMapReference(oPoint, spMapReference);
}

// An existing geometry is emptied rather than replaced, so whoever shares the pointer sees the new
// shape. Emptying before the rebuild also keeps an old curve from surviving a failed one.
template <class T> void Renew(GMP::RefCountPtrC<T>& spGeometry)
{
    if (!spGeometry)
        spGeometry = new T();
    else
        spGeometry->SetEmpty();
}
} // namespace

ResultT RefLineMapViewControllerDataC::UpdateGeometry(const MapReferenceT& spMapReference)
{
    if (m_pModel == nullptr)
        return GMP_E_FAIL;
    // UpdateGraphicsLayer makes the same test against 0 and the two must agree, or it would draw
    // the geometry that was not renewed. The other kind keeps its former content.
    if (m_pModel->IsArc() == 0)
    {
        Renew(m_spLine);
        return UpdateLine(spMapReference);
    }
    Renew(m_spArc);
    Renew(m_spComplementaryArc);
    return UpdateArc(spMapReference);
}

ResultT RefLineMapViewControllerDataC::UpdateLine(const MapReferenceT& spMapReference)
{
    GMP::Point3DC oStart;
    if (!ReadPoint(m_pModel->GetStartPointRef(), spMapReference, oStart))
        return GMP_E_FAIL;
    // Taken from the converted start point, so the line gets a coordinate system even when the map
    // has none.
    m_spLine->SetSpatialReference(oStart.GetSpatialReference());
    switch (m_pModel->GetLineMethod())
    {
    case Lines::RLM_TwoPoints:
    {
        GMP::Point3DC oEnd;
        if (!ReadPoint(m_pModel->GetEndPointRef(), spMapReference, oEnd))
            return GMP_E_FAIL;
        return m_spLine->Create(oStart, oEnd);
    }
    // Both methods give the same line on the map: grade and height difference do not enter, only
    // azimuth and horizontal distance.
    case Lines::RLM_AzimuthGrade:
    case Lines::RLM_AzimuthDHeight:
    {
        const double dDirection = MAT::ConvertAzimuthDirection(m_pModel->GetAzimuth());
        const double dLength = m_pModel->GetHDistGrid();
        const ResultT eGeo = CreateGeoLine(oStart, dDirection, dLength, 0.0, *m_spLine);
        return eGeo == GMP_E_NOT_GEOGRAPHIC ? m_spLine->Create(oStart, dDirection, dLength) : eGeo;
    }
    default: UTL_ASSERT_TEXT("false"); return GMP_E_FAIL;
    }
}

ResultT RefLineMapViewControllerDataC::UpdateArc(const MapReferenceT& spMapReference)
{
    m_spArc->SetSpatialReference(spMapReference);
    m_spComplementaryArc->SetSpatialReference(spMapReference);
    GMP::Point3DC oStart;
    GMP::Point3DC oEnd;
    if (!ReadPoint(m_pModel->GetStartPointRef(), spMapReference, oStart))
        return GMP_E_FAIL;
    ResultT eResult = GMP_E_FAIL;
    switch (m_pModel->GetArcMethod())
    {
    case Arcs::RAM_ThreePoints:
    {
        GMP::Point3DC oSecond;
        if (!ReadPoint(m_pModel->GetSecondPointRef(), spMapReference, oSecond) ||
            !ReadPoint(m_pModel->GetEndPointRef(), spMapReference, oEnd))
            return GMP_E_FAIL;
        eResult = CreateGeoArcThreePoints(oStart, oSecond, oEnd, *m_spArc);
        if (eResult == GMP_E_NOT_GEOGRAPHIC)
            eResult = m_spArc->Create(oStart, oSecond, oEnd);
        break;
    }
    case Arcs::RAM_Radius:
    {
        if (!ReadPoint(m_pModel->GetEndPointRef(), spMapReference, oEnd))
            return GMP_E_FAIL;
        const double dRadius = m_pModel->GetRadius();
        // The sign of the radius selects the arc and its size gives the curvature. A radius of -50
        // goes to CreateGeoArcRadius as -50 with false, and to the plain Create as 50 with false.
        eResult = CreateGeoArcRadius(oStart, oEnd, dRadius, dRadius > 0.0, *m_spArc);
        if (eResult == GMP_E_NOT_GEOGRAPHIC)
            eResult = m_spArc->Create(oStart, oEnd, std::fabs(dRadius), dRadius > 0.0);
        break;
    }
    default: UTL_ASSERT_TEXT("false"); return GMP_E_FAIL;
    }
    // The complement is derived from the finished arc, so it is tried only after success. If it
    // fails, its error is returned although m_spArc is already filled and can still be drawn.
    return eResult == GMP_S_OK ? UpdateComplementaryArc() : eResult;
}

// The rest of the circle runs from the arc's end through the middle of what the arc leaves
// out back to its start.
ResultT RefLineMapViewControllerDataC::UpdateComplementaryArc()
{
    // Distance from the arc's start to the middle of the gap: L + (2πR - L) / 2, which equals (2πR
    // + L) / 2. With R = 100 and a quarter circle, L = 157.08 and the circumference 628.32, giving
    // 392.70, which is the arc plus half of the remaining 471.24. The point lies beyond the arc's
    // end, hence the extending mode in the call below.
    const double dRest = (2.0 * std::numbers::pi * m_spArc->GetRadius() + m_spArc->GetLength()) / 2.0;
    GMP::Point3DC oMiddle;
    const ResultT eResult = m_spArc->ComputePointAlongCurve(dRest, 0.0, oMiddle, GMP::CurveC::eProjAlongCurve,
                                                            GMP::CurveC::eExtendEmbedded);
    if (eResult != GMP_S_OK)
        return eResult;
    const GMP::Point3DC oFrom = m_spArc->GetToPoint();
    const GMP::Point3DC oTo = m_spArc->GetFromPoint();
    const ResultT eGeo = CreateGeoArcThreePoints(oFrom, oMiddle, oTo, *m_spComplementaryArc);
    return eGeo == GMP_E_NOT_GEOGRAPHIC ? m_spComplementaryArc->Create(oFrom, oMiddle, oTo) : eGeo;
}

// False means a missing model or layer, or a curve the layer refused; having nothing to draw
// counts as success.
bool RefLineMapViewControllerDataC::UpdateGraphicsLayer()
{
    if (m_pModel == nullptr || m_poGraphicsLayer == nullptr)
        return false;
    const GMP::CurveC* poCurve = nullptr;
    if (m_pModel->IsArc() != 0)
        poCurve = m_spArc.Get();
    else
        poCurve = m_spLine.Get();
    // Removed before the empty test, so an emptied geometry also clears the map and repeated
    // updates do not pile up curves.
    m_poGraphicsLayer->RemoveLevel(GEID_Element);
    if (poCurve == nullptr || poCurve->IsEmpty())
        return true;
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_ToPoint, SOLID, m_poGraphicsLayer->GetTextColorSelected().uForeground,
                                      ELEMENT_WIDTH);
    return m_poGraphicsLayer->AddCurve(GEID_Element, GUI::MapDialogC::MC_Scaled, poCurve, oPen);
}
} // namespace STO
