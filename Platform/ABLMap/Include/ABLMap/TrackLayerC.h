#pragma once
#include "ABLMap/MapGraphicsDataC.h"
#include "GMP/GeometryBaseC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/LayerC.h"

#include <map>

namespace ABL
{
// Objects that follow a position (the prism, a design peg, normal lines), by id; drawn in
// every map mode.
class TrackLayerC : public GUI::LayerC
{
public:
    // Whether the map scrolls to keep an object in view.
    enum ScrollE
    {
        SP_Yes = 0,
        SP_Centre = 1,
        SP_No = 2,
    };
    typedef GMP::RefCountPtrC<GMP::GeometryBaseC> GeometryPtrT;

    explicit TrackLayerC(long lId) : GUI::LayerC(lId) {}

    const char* GetKind() const override { return "track"; }
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;
    // While an object asks the map to scroll with it: the box of every single position the
    // layer tracks (the prism with the point it is guided to).
    GUI::MapExtentC GetFollowedExtent(int nMapMode) override;

    // False for a taken id or a null geometry.
    bool AddTrackingObject(const GeometryPtrT& spGeometry, const MapGraphicsDataC& oData, long lId,
                           unsigned int unBitmap, GUI::BitmapAnchorE eAnchor, ScrollE eScroll = SP_Yes);
    // Replaces the geometry of an existing object; false when there is no such object.
    bool UpdateTrackingObject(long lId, const GeometryPtrT& spGeometry);
    bool RemoveTrackingObject(long lId);
    bool HasTrackingObject(long lId) const { return m_mapObjects.count(lId) > 0; }
    GeometryPtrT GetTrackingGeometry(long lId) const;

    struct ObjectS
    {
        GeometryPtrT spGeometry;
        MapGraphicsDataC oData;
        unsigned int unBitmap;
        GUI::BitmapAnchorE eAnchor;
        ScrollE eScroll;
    };
    const ObjectS* GetTrackingObject(long lId) const;

private:
    std::map<long, ObjectS> m_mapObjects;
};
} // namespace ABL
