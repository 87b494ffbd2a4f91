/*
 * Flattens the rings of each record into one X and one Y array with a start index per ring, and
 * appends the result to a shape file that the caller opens and closes.
 */
#pragma once
// Polygons written with shapelib as other programs write them: each record a list of rings
// (parts), an empty record a null shape.
#include <shapefil.h>

#include <vector>

namespace ShotpegTest
{
struct RingS
{
    // Must be as long as vecY, since the point count comes from vecX alone.
    std::vector<double> vecX;
    std::vector<double> vecY;
};

inline void WriteShapes(SHPHandle hShp, int nShapeType, const std::vector<std::vector<RingS>>& vecRecords)
{
    for (const auto& vecRings : vecRecords)
    {
        std::vector<double> vecX;
        std::vector<double> vecY;
        std::vector<int> vecStarts;
        for (const RingS& oRing : vecRings)
        {
            // Taken before the ring is appended: two rings of five points give the starts 0 and 5.
            vecStarts.push_back(static_cast<int>(vecX.size()));
            vecX.insert(vecX.end(), oRing.vecX.begin(), oRing.vecX.end());
            vecY.insert(vecY.end(), oRing.vecY.begin(), oRing.vecY.end());
        }
        // Rings without points give a null shape too, so record numbers keep in step with the
        // list.
        SHPObject* poShape = vecX.empty() ? SHPCreateSimpleObject(SHPT_NULL, 0, nullptr, nullptr, nullptr)
                                          : SHPCreateObject(nShapeType, -1, static_cast<int>(vecStarts.size()),
                                                            vecStarts.data(), nullptr, static_cast<int>(vecX.size()),
                                                            vecX.data(), vecY.data(), nullptr, nullptr);
        SHPWriteObject(hShp, -1, poShape);
        SHPDestroyObject(poShape);
    }
}
} // namespace ShotpegTest
