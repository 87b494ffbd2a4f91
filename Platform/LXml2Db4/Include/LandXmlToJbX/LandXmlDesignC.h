#pragma once
#include "KRT/StationRounding.h"

#include <string>
#include <vector>

namespace LandXmlToJbX
{
// A LandXML design as the converter understands it, in metres and radians, before it is
// written into a job. Plan coordinates are easting/northing (the file writes northing
// first); direction angles are counter-clockwise from the easting axis; curvatures are
// signed, positive for a turn to the left.
class LandXmlDesignC
{
public:
    enum HzKindE { HZK_Line = 0, HZK_Arc = 1, HZK_Spiral = 2 };
    // The transition curves the geometry library knows.
    enum SpiralTypeE { SPT_None = 0, SPT_Clothoid = 1, SPT_CubicParabola = 2, SPT_Bloss = 3 };
    enum VtKindE { VTK_Grade = 0, VTK_Parabola = 1, VTK_Arc = 2 };

    // How far a station may miss an end of an element or of an alignment and still belong
    // to it, as the road computation takes a line's ends.
    static constexpr double STATION_ROUNDING = KRT::STATION_ROUNDING;

    struct PlanPointS
    {
        double dEast = 0.0;
        double dNorth = 0.0;
    };

    struct HzElementS
    {
        HzKindE eKind = HZK_Line;
        SpiralTypeE eSpiral = SPT_None;
        double dStation = 0.0;       // internal chainage at the start
        double dLength = 0.0;
        PlanPointS oStart;           // as written in the file
        PlanPointS oEnd;             // as written in the file
        double dStartDirection = 0.0;
        double dEndDirection = 0.0;
        double dStartCurvature = 0.0;
        double dEndCurvature = 0.0;
        int nLine = 0;               // where the element stands in the file
    };

    // A vertical element over internal chainage: height and grade at its start, grade at
    // its end; an arc also keeps its signed radius (positive for a sag).
    struct VtElementS
    {
        VtKindE eKind = VTK_Grade;
        double dStation = 0.0;
        double dLength = 0.0;
        double dStartHeight = 0.0;
        double dStartGrade = 0.0;
        double dEndGrade = 0.0;
        double dRadius = 0.0;
    };

    struct StationEquationS
    {
        double dInternal = 0.0;      // internal chainage where the equation applies
        double dBack = 0.0;          // station shown before it
        double dAhead = 0.0;         // station shown after it
        std::string strDescription;
    };

    // An element of a design profile in the profile plane: offset positive right, height
    // above the centreline at the station; an arc's radius is positive turning left.
    enum ProfKindE { PK_Line = 0, PK_Arc = 1 };
    struct ProfElementS
    {
        ProfKindE eKind = PK_Line;
        double dStartX = 0.0;
        double dStartY = 0.0;
        double dEndX = 0.0;
        double dEndY = 0.0;
        double dRadius = 0.0;
    };

    // The turning of a layer's design profiles at a chainage about a point of the profile
    // plane.
    struct SuperelevationS
    {
        double dStation = 0.0;
        double dRotation = 0.0;      // radians, counter-clockwise
        double dPointOffset = 0.0;
        double dPointHeight = 0.0;
    };

    struct AlignmentS
    {
        std::string strName;         // UTF-8, as in the file
        std::string strDescription;
        double dStartStation = 0.0;
        double dLength = 0.0;
        std::vector<HzElementS> vecHz;
        std::vector<VtElementS> vecVt;
        std::vector<StationEquationS> vecStaEquations;
        // A design profile (a line of one station, dStartStation) has these instead of
        // plan elements, and the chord across the alignment as its drawn plan.
        std::vector<ProfElementS> vecProfile;
        std::vector<PlanPointS> vecChord;
        int nLine = 0;
    };

    struct LayerS
    {
        std::string strName;
        std::string strCentreline;   // empty when the layer names none
        bool bSorted = false;
        bool bRotateProfiles = false;
        std::vector<SuperelevationS> vecSuperelevations;
        std::vector<std::string> vecIncluded;
        std::vector<std::string> vecExcluded;
    };

    struct SurfacePointS
    {
        long lId = 0;
        double dEast = 0.0;
        double dNorth = 0.0;
        double dHeight = 0.0;
    };

    // Faces hold indices into the surface's point list, not the file's point ids.
    struct FaceS
    {
        unsigned int an[3] = {0, 0, 0};
    };

    struct SurfaceS
    {
        std::string strName;
        std::string strDescription;
        std::string strCollection;   // the name of its Surfaces group; empty when unnamed
        std::vector<SurfacePointS> vecPoints;
        std::vector<FaceS> vecFaces;
    };

    // A point of a CgPoints group: its coordinates in metres, the height only where given.
    struct CgPointS
    {
        std::string strName;
        std::string strCode;
        std::string strDescription;
        std::string strCollection;
        double dEast = 0.0;
        double dNorth = 0.0;
        double dHeight = 0.0;
        bool bHeight = false;
        bool bDestroyed = false;     // state "destroyed": a point the job keeps as removed
    };

    // One element of a plan feature exactly as the file gives it: a straight, or an arc
    // about its centre with its radius and length; heights at its ends where given.
    struct FeatureSegmentS
    {
        bool bArc = false;
        bool bClockwise = false;
        PlanPointS oStart;
        PlanPointS oEnd;
        PlanPointS oCentre;
        double dRadius = 0.0;
        double dLength = 0.0;
        double dStartHeight = 0.0;
        double dEndHeight = 0.0;
        bool bStartHeight = false;
        bool bEndHeight = false;
    };

    // A line or, when its last element ends where its first starts, an area.
    struct PlanFeatureS
    {
        std::string strName;
        std::string strCode;
        std::string strCollection;
        std::vector<FeatureSegmentS> vecSegments;
        bool IsClosed() const;
    };

    std::string m_strProjectName;
    std::string m_strProjectDescription;
    double m_dLinearFactor = 1.0;    // metres per file unit
    std::vector<AlignmentS> m_vecAlignments;
    // Stringlines made of cross sections, one set per surface; each surface is a layer.
    std::vector<AlignmentS> m_vecSectionLines;
    std::vector<LayerS> m_vecLayers;  // cross-section surfaces, the extension block's, or one layer of all
    std::vector<SurfaceS> m_vecSurfaces;
    std::vector<CgPointS> m_vecPoints;
    std::vector<PlanFeatureS> m_vecPlanFeatures;
    // The distinct names of the CgPoints, PlanFeatures and Surfaces groups in file order:
    // the jobs the file's data belongs to.
    std::vector<std::string> m_vecCollections;
    // What the file holds that the design leaves out or merges, for the import's summary.
    std::vector<std::string> m_vecNotes;

    const AlignmentS* FindAlignment(const std::string& strName) const;
};
} // namespace LandXmlToJbX
