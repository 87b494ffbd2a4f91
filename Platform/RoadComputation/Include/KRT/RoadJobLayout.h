#pragma once

// How a road design, the line features of a data job and the terrain models of a DTM job
// are kept in the job database. This is the one contract between the LandXML converter
// that writes them, the road computation library's loading and every later reader;
// docs/road-job-layout.md explains it. Everything is generic records and features of the
// job database: no tables of their own.
namespace KRT::RoadJobLayout
{
// ---- Road job (sub-kind road, tunnel or rail) ------------------------------------------
// The layers belong to one application object of the job; the stringlines are features.
inline constexpr const wchar_t* DESIGN_APPLICATION_NAME = L"RoadDesign";
inline constexpr long DESIGN_APPLICATION_TYPE = 14001;
inline constexpr long DESIGN_VERSION = 1;

// Records are ordered by their code: a zero-padded decimal index ("000000", "000001", ...).
inline constexpr int CODE_DIGITS = 6;

// One record per layer, owned by the design application.
inline constexpr const char* TBL_LAYER = "RoadLayer";
inline constexpr const char* FLD_NAME = "_Name";               // wide text
// The layer-membership flag "centreline of the layer" (bit 4) of a member is this field
// naming it; the flag "excluded from the layer" (bit 8) is its role ROLE_Excluded.
inline constexpr const char* FLD_CENTRELINE_ID = "_CentreId";  // stringline's unique id, 0 = none
inline constexpr const char* FLD_SORTED = "_Sorted";           // bool
// The layer's design profiles are turned by its superelevation (missing: not turned).
inline constexpr const char* FLD_ROTATE_PROFILES = "_RotateProf"; // bool
// One record per member stringline, owned by the layer record, in layer order.
inline constexpr const char* TBL_LAYER_LINE = "RoadLayerLine";
inline constexpr const char* FLD_LINE_ID = "_LineId";          // unique id of the stringline
inline constexpr const char* FLD_ROLE = "_Role";               // short, LineRoleE
enum LineRoleE : short { ROLE_Included = 0, ROLE_Excluded = 1 };

// A stringline is a feature of this type named by the stringline, with a polyline of its
// plan (chords within 1 mm, heights where it has them) for those who only draw it. The
// feature's id in the job is the stringline's unique id. Its record carries:
inline constexpr long FEATURE_TYPE_STRINGLINE = 20;
inline constexpr const char* FLD_DESCRIPTION = "_Desc";        // wide text
inline constexpr const char* FLD_START_STATION = "_StartSta";  // length: internal chainage
inline constexpr const char* FLD_LENGTH = "_Length";           // length: plan length
// The user's shift of every chainage of the stringline (missing: none); loading applies it.
inline constexpr const char* FLD_CHAINAGE_SHIFT = "_StaShift"; // length

// Plan elements of a stringline (or of a data-job line), owned by its feature.
inline constexpr const char* TBL_HZ_ELEMENT = "RoadHzElement";
inline constexpr const char* FLD_KIND = "_Kind";               // short, HzKindE / VtKindE
inline constexpr const char* FLD_SPIRAL = "_Spiral";           // short, SpiralTypeE
inline constexpr const char* FLD_STATION = "_Sta";             // length: chainage at start
//      FLD_LENGTH                                                length
inline constexpr const char* FLD_START_EAST = "_StartE";       // length
inline constexpr const char* FLD_START_NORTH = "_StartN";      // length
inline constexpr const char* FLD_START_DIR = "_StartDir";      // angle, ccw from east
inline constexpr const char* FLD_START_CURV = "_StartCurv";    // 1/m, positive = left
inline constexpr const char* FLD_END_CURV = "_EndCurv";        // 1/m, positive = left
inline constexpr const char* FLD_END_EAST = "_EndE";           // length, as in the design
inline constexpr const char* FLD_END_NORTH = "_EndN";          // length, as in the design
inline constexpr const char* FLD_END_DIR = "_EndDir";          // angle
enum HzKindE : short { HZ_Line = 0, HZ_Arc = 1, HZ_Spiral = 2 };
enum SpiralTypeE : short { SPI_None = 0, SPI_Clothoid = 1, SPI_CubicParabola = 2, SPI_Bloss = 3 };

// Vertical elements of a stringline, owned by its feature; a stringline without them has
// no heights.
inline constexpr const char* TBL_VT_ELEMENT = "RoadVtElement";
//      FLD_KIND, FLD_STATION, FLD_LENGTH (plan length)
inline constexpr const char* FLD_START_HEIGHT = "_StartH";     // length
inline constexpr const char* FLD_START_GRADE = "_StartGrade";  // rise over run
inline constexpr const char* FLD_END_GRADE = "_EndGrade";      // rise over run
inline constexpr const char* FLD_RADIUS = "_Radius";           // length, arcs: + sag, - crest
enum VtKindE : short { VT_Grade = 0, VT_Parabola = 1, VT_Arc = 2 };

// Station equations of a stringline, owned by its feature, in chainage order.
inline constexpr const char* TBL_STA_EQUATION = "RoadStaEquation";
inline constexpr const char* FLD_INTERNAL = "_Internal";       // length: internal chainage
inline constexpr const char* FLD_BACK = "_Back";               // length: station before
inline constexpr const char* FLD_AHEAD = "_Ahead";             // length: station after
//      FLD_DESCRIPTION

// A design profile of a tunnel is a stringline of one station: _StartSta its station,
// _Length 0, and the chord across the alignment as its plan. Its geometry in the profile
// plane (offset positive right, height above the centreline at the station) hangs below
// the feature as these records, in code order.
inline constexpr const char* TBL_PROF_ELEMENT = "RoadProfElement";
//      FLD_KIND                                                  short, ProfKindE
inline constexpr const char* FLD_START_X = "_StartX";          // length: offset
inline constexpr const char* FLD_START_Y = "_StartY";          // length: height
inline constexpr const char* FLD_END_X = "_EndX";              // length
inline constexpr const char* FLD_END_Y = "_EndY";              // length
//      FLD_RADIUS                                                length, arcs: + turning left
enum ProfKindE : short { PROF_Line = 0, PROF_Arc = 1 };

// The superelevation of a layer's design profiles, owned by the layer record: at chainage
// _Sta the profile turns by _Rotation about the point at offset _RotPtOffset and height
// _RotPtHeight (in the profile plane).
inline constexpr const char* TBL_SUPERELEVATION = "RoadSuperElevation";
//      FLD_STATION                                               length: internal chainage
inline constexpr const char* FLD_ROTATION = "_Rotation";       // angle, counter-clockwise
inline constexpr const char* FLD_ROT_POINT_OFFSET = "_RotPtOffset"; // length
inline constexpr const char* FLD_ROT_POINT_HEIGHT = "_RotPtHeight"; // length

// ---- Data job --------------------------------------------------------------------------
// A line is a feature of this type with line or polyline geometry (vertices with heights
// where known). A line converted from a design is kept as a stringline is, only with this
// type: its exact elements hang below it and are read in preference to the vertices.
inline constexpr long FEATURE_TYPE_LINE = 8;

// ---- DTM job ---------------------------------------------------------------------------
// A terrain model is a feature of this type, named by the model, without geometry. Its
// points and triangles are records owned by the feature, each holding a block of numbers
// as narrow text (shortest round-trip decimal form, separated by single blanks).
inline constexpr long FEATURE_TYPE_TERRAIN_MODEL = 15;
inline constexpr const char* TBL_DTM_POINTS = "DtmPoints";     // "_Data": E N H E N H ...
inline constexpr const char* TBL_DTM_FACES = "DtmFaces";       // "_Data": i j k i j k ...
inline constexpr const char* FLD_DATA = "_Data";               // 0-based point indices
inline constexpr const char* FLD_COUNT = "_Count";             // long: entries in the block
inline constexpr int DTM_POINTS_PER_RECORD = 4096;
// Optional: the identifiers of the points (the unique ids of the job points they stand
// for), in point order, as many per block as DtmPoints holds; written only when a point
// has one, and 0 for a point without.
inline constexpr const char* TBL_DTM_POINT_IDS = "DtmPointIds"; // "_Data": id id ...
inline constexpr int DTM_FACES_PER_RECORD = 8192;
} // namespace KRT::RoadJobLayout
