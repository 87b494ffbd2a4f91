#pragma once
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/Result.h"
#include "GMP/SpatialReferenceC.h"

namespace ABL
{
class DbPointLayerC;
class DMPointEditControllerC;
class GraphicsLayerC;
} // namespace ABL

namespace STO
{
class ManageReferenceNewEditModelC;

// What the map page of a reference being entered keeps: its layers at hand, the reference
// as the map draws it (a line, or an arc with the rest of its circle) and the point editor
// it opened. A copy shares the geometries.
class RefLineMapViewControllerDataC
{
public:
    // The reference's curve on its graphics layer.
    static constexpr long GEID_Element = 1;

    explicit RefLineMapViewControllerDataC(ManageReferenceNewEditModelC* poModel) : m_pModel(poModel) {}
    virtual ~RefLineMapViewControllerDataC() = default;
    RefLineMapViewControllerDataC(const RefLineMapViewControllerDataC&) = default;
    RefLineMapViewControllerDataC& operator=(const RefLineMapViewControllerDataC&) = default;

    // The reference from the model's points and values, in the map's coordinate system when
    // it has one (null: the points' own). The map draws a line horizontally, over its
    // horizontal grid distance. A failure leaves the geometry empty.
    GMP::ResultT UpdateGeometry(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spMapReference);
    // Hands the geometry to the reference's curve; an empty geometry takes the curve off.
    bool UpdateGraphicsLayer();

    bool m_bPointLayerOff = false;
    ABL::GraphicsLayerC* m_poGraphicsLayer = nullptr;
    ABL::DbPointLayerC* m_poDbPointLayer = nullptr;
    GMP::RefCountPtrC<GMP::LineC> m_spLine;
    GMP::RefCountPtrC<GMP::CircularArcC> m_spArc;
    GMP::RefCountPtrC<GMP::CircularArcC> m_spComplementaryArc;
    ManageReferenceNewEditModelC* m_pModel;
    ABL::DMPointEditControllerC* m_poDMPointEditController = nullptr;

private:
    GMP::ResultT UpdateLine(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spMapReference);
    GMP::ResultT UpdateArc(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spMapReference);
    GMP::ResultT UpdateComplementaryArc();
};
} // namespace STO
