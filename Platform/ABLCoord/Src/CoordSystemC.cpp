#include "CoordSystemC.h"

#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"

#include <proj.h>
#include <proj_experimental.h>

#include <cmath>
#include <memory>
#include <optional>

namespace CVT
{
namespace
{
constexpr double DEG_PER_RAD = 180.0 / 3.141592653589793;
// How far beyond its area of use a system is still used: half a UTM zone, as a survey
// that crosses a zone's border keeps its zone.
constexpr double AREA_MARGIN_DEG = 3.0;
// No projected coordinate lies farther from its origin.
constexpr double MAX_GRID_COORDINATE = 1e8;

struct ObjectDeleterS
{
    void operator()(PJ* po) const { proj_destroy(po); }
};
using ObjectT = std::unique_ptr<PJ, ObjectDeleterS>;

std::string NameOf(const PJ* po)
{
    const char* pszName = po != nullptr ? proj_get_name(po) : nullptr;
    return pszName != nullptr ? pszName : std::string();
}

// A PROJ string names a coordinate system only with its type.
std::string CrsDefinition(const std::string& strDefinition)
{
    if (!strDefinition.empty() && strDefinition.front() == '+' && strDefinition.find("+type=crs") == std::string::npos)
    {
        return strDefinition + " +type=crs";
    }
    return strDefinition;
}

// West, south, east and north edges in degrees; none for a system that names no area.
std::optional<std::array<double, 4>> AreaOfUse(PJ_CONTEXT* poContext, const PJ* poSystem)
{
    std::array<double, 4> adArea{};
    if (!proj_get_area_of_use(poContext, poSystem, &adArea[0], &adArea[1], &adArea[2], &adArea[3], nullptr) ||
        adArea[0] <= -1000.0)
    {
        return std::nullopt;
    }
    return adArea;
}

// An odd number of axes pointing west or south mirrors the plane.
bool HasMirroredAxes(PJ_CONTEXT* poContext, const PJ* poHorizontal)
{
    const ObjectT poAxes(proj_crs_get_coordinate_system(poContext, poHorizontal));
    int nReversed = 0;
    for (int nAxis = 0; poAxes != nullptr && nAxis < 2 && nAxis < proj_cs_get_axis_count(poContext, poAxes.get()); ++nAxis)
    {
        const char* pszDirection = nullptr;
        proj_cs_get_axis_info(poContext, poAxes.get(), nAxis, nullptr, nullptr, &pszDirection, nullptr, nullptr, nullptr,
                              nullptr);
        const std::string strDirection = pszDirection != nullptr ? pszDirection : "";
        nReversed += strDirection == "west" || strDirection == "south" ? 1 : 0;
    }
    return nReversed % 2 == 1;
}
} // namespace

CoordSystemC::CoordSystemC(const std::string& strDefinition) : m_poContext(proj_context_create())
{
    // Only what is installed is used: no grid is fetched while measuring.
    proj_context_set_enable_network(m_poContext, 0);
    proj_log_level(m_poContext, PJ_LOG_NONE);
    const ObjectT poTarget(strDefinition.empty() ? nullptr : proj_create(m_poContext, CrsDefinition(strDefinition).c_str()));
    if (poTarget == nullptr || !proj_is_crs(poTarget.get()))
    {
        proj_context_destroy(m_poContext);
        throw ErrorC(ConverterC::ERR_Definition);
    }
    m_bGeoid = proj_get_type(poTarget.get()) == PJ_TYPE_COMPOUND_CRS;
    const ObjectT poHorizontal(m_bGeoid ? proj_crs_get_sub_crs(m_poContext, poTarget.get(), 0) : proj_clone(m_poContext, poTarget.get()));
    // Without a vertical system the height is the ellipsoidal one on the system's own datum.
    const ObjectT poTarget3D(m_bGeoid ? proj_clone(m_poContext, poTarget.get())
                                      : proj_crs_promote_to_3D(m_poContext, nullptr, poTarget.get()));
    const ObjectT poSource(proj_create(m_poContext, "EPSG:4979"));
    try
    {
        if (poHorizontal == nullptr || poTarget3D == nullptr || poSource == nullptr)
        {
            throw ErrorC(ConverterC::ERR_Definition);
        }
        ChooseOperation(poSource.get(), poTarget3D.get());
    }
    catch (const ErrorC&)
    {
        proj_context_destroy(m_poContext);
        throw;
    }
    m_bMirrored = HasMirroredAxes(m_poContext, poHorizontal.get());
    // A compound system made of an EPSG grid and a height system has no area of its own:
    // its grid's is the one that ends where the projection does.
    m_oArea = AreaOfUse(m_poContext, poTarget.get());
    if (!m_oArea)
    {
        m_oArea = AreaOfUse(m_poContext, poHorizontal.get());
    }
    ReadComponents(poHorizontal.get(), poTarget.get());
}

CoordSystemC::~CoordSystemC()
{
    proj_destroy(m_poOperation);
    proj_context_destroy(m_poContext);
}

void CoordSystemC::ChooseOperation(PJ* poSource, PJ* poTarget)
{
    PJ_OPERATION_FACTORY_CONTEXT* poFactory = proj_create_operation_factory_context(m_poContext, nullptr);
    // Listed by accuracy whatever is installed, so that a missing grid is seen rather than
    // passed over for a cruder operation.
    proj_operation_factory_context_set_grid_availability_use(m_poContext, poFactory, PROJ_GRID_AVAILABILITY_IGNORED);
    proj_operation_factory_context_set_spatial_criterion(m_poContext, poFactory, PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    PJ_OBJ_LIST* poList = proj_create_operations(m_poContext, poSource, poTarget, poFactory);
    proj_operation_factory_context_destroy(poFactory);
    long lError = ConverterC::ERR_Ballpark;
    for (int n = 0; poList != nullptr && n < proj_list_get_count(poList); ++n)
    {
        ObjectT poOperation(proj_list_get(m_poContext, poList, n));
        if (poOperation == nullptr || proj_coordoperation_has_ballpark_transformation(m_poContext, poOperation.get()))
        {
            break;
        }
        if (!proj_coordoperation_is_instantiable(m_poContext, poOperation.get()))
        {
            lError = m_bGeoid ? ConverterC::ERR_MissingGeoid : ConverterC::ERR_MissingGrid;
            break;
        }
        m_poOperation = proj_normalize_for_visualization(m_poContext, poOperation.get());
        lError = m_poOperation != nullptr ? 0 : static_cast<long>(ConverterC::ERR_Definition);
        break;
    }
    proj_list_destroy(poList);
    if (lError != 0)
    {
        throw ErrorC(lError);
    }
}

void CoordSystemC::ReadComponents(PJ* poHorizontal, PJ* poTarget)
{
    const ObjectT poDatum(proj_crs_get_horizontal_datum(m_poContext, poHorizontal));
    const ObjectT poEllipsoid(proj_get_ellipsoid(m_poContext, poHorizontal));
    const ObjectT poProjection(proj_crs_get_coordoperation(m_poContext, poHorizontal));
    const ObjectT poVertical(m_bGeoid ? proj_crs_get_sub_crs(m_poContext, poTarget, 1) : nullptr);
    m_astrNames = {NameOf(poDatum.get()), NameOf(poEllipsoid.get()), NameOf(poProjection.get()), NameOf(poVertical.get())};
}

bool CoordSystemC::IsInDomain(double dLongitude, double dLatitude) const
{
    if (!m_oArea)
    {
        return true;
    }
    const auto& [dWest, dSouth, dEast, dNorth] = *m_oArea;
    if (dLatitude < dSouth - AREA_MARGIN_DEG || dLatitude > dNorth + AREA_MARGIN_DEG)
    {
        return false;
    }
    // An area across the antimeridian has its west edge east of its east edge.
    const bool bWestOfEast = dWest <= dEast;
    const bool bEastOfWest = dLongitude >= dWest - AREA_MARGIN_DEG;
    const bool bWestOfEastEdge = dLongitude <= dEast + AREA_MARGIN_DEG;
    return bWestOfEast ? bEastOfWest && bWestOfEastEdge : bEastOfWest || bWestOfEastEdge;
}

std::array<double, 3> CoordSystemC::Transform(int nDirection, double dX, double dY, double dZ) const
{
    proj_errno_reset(m_poOperation);
    const PJ_COORD oResult = proj_trans(m_poOperation, static_cast<PJ_DIRECTION>(nDirection), proj_coord(dX, dY, dZ, 0.0));
    if (proj_errno(m_poOperation) != 0)
    {
        proj_errno_reset(m_poOperation);
        throw ErrorC(ConverterC::ERR_OutsideDomain);
    }
    if (!std::isfinite(oResult.xyz.x) || !std::isfinite(oResult.xyz.y))
    {
        throw ErrorC(ConverterC::ERR_NotFinite);
    }
    if (nDirection == PJ_FWD && (std::fabs(oResult.xyz.x) > MAX_GRID_COORDINATE || std::fabs(oResult.xyz.y) > MAX_GRID_COORDINATE))
    {
        throw ErrorC(ConverterC::ERR_OutsideDomain);
    }
    if (!std::isfinite(oResult.xyz.z))
    {
        throw ErrorC(ConverterC::ERR_Height);
    }
    return {oResult.xyz.x, oResult.xyz.y, oResult.xyz.z};
}

std::array<double, 3> CoordSystemC::ToGrid(double dLongitude, double dLatitude, double dHeight) const
{
    if (!std::isfinite(dLongitude) || !std::isfinite(dLatitude))
    {
        throw ErrorC(ConverterC::ERR_NotFinite);
    }
    if (!std::isfinite(dHeight))
    {
        throw ErrorC(ConverterC::ERR_Height);
    }
    if (std::fabs(dLatitude) > 0.5 * 3.141592653589793 || std::fabs(dLongitude) > 3.141592653589793 ||
        !IsInDomain(dLongitude * DEG_PER_RAD, dLatitude * DEG_PER_RAD))
    {
        throw ErrorC(ConverterC::ERR_OutsideDomain);
    }
    return Transform(PJ_FWD, dLongitude * DEG_PER_RAD, dLatitude * DEG_PER_RAD, dHeight);
}

std::array<double, 3> CoordSystemC::ToWgs84(double dEast, double dNorth, double dHeight) const
{
    if (!std::isfinite(dEast) || !std::isfinite(dNorth))
    {
        throw ErrorC(ConverterC::ERR_NotFinite);
    }
    if (!std::isfinite(dHeight))
    {
        throw ErrorC(ConverterC::ERR_Height);
    }
    const std::array<double, 3> adResult = Transform(PJ_INV, dEast, dNorth, dHeight);
    return {adResult[0] / DEG_PER_RAD, adResult[1] / DEG_PER_RAD, adResult[2]};
}
} // namespace CVT
