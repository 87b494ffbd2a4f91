#pragma once
#include "GMP/UndefinedValue.h"

namespace SensorData
{
// A position as the sensors and the job deliver it: easting, northing, height, how many of
// them are given (1 height only, 2 plan, 3 plan and height), the kind of coordinates, the
// geodetic datum they refer to and the kind of the height.
class PositionC
{
public:
    // Kinds of coordinates; the job's own plane coordinates are grid positions.
    enum CoordinateKindE : short
    {
        CK_None = 0,
        CK_Geodetic = 1,
        CK_Cartesian = 2,
        CK_Grid = 3,
        CK_Local = 4,
    };
    // The datum of the coordinates: a global one (WGS84) or the job's own local one.
    enum GeodeticDatumE : short
    {
        GD_Global = 0,
        GD_Local = 1,
    };
    // Kinds of heights; 0 says the height is not known to be of any kind.
    enum HeightKindE : short
    {
        HK_None = 0,
        HK_Ellipsoidal = 1,
        HK_Orthometric = 2,
    };

    PositionC() = default;
    PositionC(double dEast, double dNorth, double dHeight, short nDimension, short nCoordinateKind)
        : m_dEast(dEast), m_dNorth(dNorth), m_dHeight(dHeight), m_nDimension(nDimension),
          m_nCoordinateKind(nCoordinateKind)
    {
    }

    double GetEast() const { return m_dEast; }
    double GetNorth() const { return m_dNorth; }
    double GetHeight() const { return m_dHeight; }
    short GetDimension() const { return m_nDimension; }
    short GetCoordinateKind() const { return m_nCoordinateKind; }
    void SetEast(double dEast) { m_dEast = dEast; }
    void SetNorth(double dNorth) { m_dNorth = dNorth; }
    void SetHeight(double dHeight) { m_dHeight = dHeight; }
    void SetDimension(short nDimension) { m_nDimension = nDimension; }
    void SetCoordinateKind(short nKind) { m_nCoordinateKind = nKind; }
    short GetGeodeticDatum() const { return m_nGeodeticDatum; }
    void SetGeodeticDatum(short nDatum) { m_nGeodeticDatum = nDatum; }
    short GetHeightKind() const { return m_nHeightKind; }
    void SetHeightKind(short nKind) { m_nHeightKind = nKind; }
    // Easting and northing are given and defined.
    bool HasPlan() const
    {
        return m_nDimension >= 2 && !GMP::IsUndefined(m_dEast) && !GMP::IsUndefined(m_dNorth);
    }

private:
    double m_dEast = GMP::UNDEFINED_DOUBLE;
    double m_dNorth = GMP::UNDEFINED_DOUBLE;
    double m_dHeight = GMP::UNDEFINED_DOUBLE;
    short m_nDimension = 0;
    short m_nCoordinateKind = CK_None;
    // The job's positions are on its local datum unless a sensor says otherwise.
    short m_nGeodeticDatum = GD_Local;
    short m_nHeightKind = HK_None;
};
} // namespace SensorData
