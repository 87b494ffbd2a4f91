#pragma once
#include "ODM/DbObjectC.h"
#include "ODM/DbUndefined.h"

namespace ODM
{
// A measurement object of a job point (a technical point): one observation of the point,
// which keeps the position it gave and the sensor record it came from. A point without
// measurement objects is its own position.
struct DbMeasurementS
{
    double m_dEast = DB_UNDEFINED_DOUBLE;    // DB_UNDEFINED_DOUBLE: no plan position
    double m_dNorth = DB_UNDEFINED_DOUBLE;
    double m_dHeight = DB_UNDEFINED_DOUBLE;  // DB_UNDEFINED_DOUBLE: no height
    short m_nDimension = 3;
    short m_nCoordSystemKind = 0;
    short m_nDatumKind = 0;
    short m_nHeightKind = 0;
    // Bit 0 (PF_Removed) marks a removed measurement; the other bits are the owners'.
    unsigned long m_ulFlags = 0;
    double m_dTime = 0.0;
    // The application object the measurement is assigned to; null for none.
    DbObjectC m_oApplication;
    // The sensor record's values and its coordinate description, as the sensor library
    // gives them.
    short m_anSensorValues[3] = {0, 0, 0};
    short m_anCoordDescription[3] = {0, 0, 0};
};
} // namespace ODM
