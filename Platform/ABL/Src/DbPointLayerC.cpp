/*
 * Draws the points of a job and later finds symbol and map item for a point from its id, which
 * Draw stores in lTag. Draw gives the points one common bitmap; GetPictureBitmap then refines it
 * by looking for station and measurement records.
 */
#include "ABL/DbPointLayerC.h"

#include "ABL/DbPointMapItemC.h"
#include "ABL/PointStoreC.h"
#include "GUI/MapSymbols.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbDatabaseC.h"

namespace ABL
{
void DbPointLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    ODM::DbDatabaseC* poDatabase = GetDatabase();
    if (poDatabase == nullptr || nMapMode != 1)
        return;
    // The query itself sets no conditions; the layer's filter is applied by id, before a point is
    // loaded.
    for (const ODM::DbObjectC& oRef : poDatabase->FindPoints(ODM::DbPointFilterS()))
    {
        ODM::DbPointS oPoint;
        if (!GetFilter()->Passes(oRef.GetId()) || !poDatabase->LoadPoint(oRef, oPoint))
            continue;
        GUI::MapPrimitiveS oDrawn;
        oDrawn.eKind = GUI::MapPrimitiveS::PK_Point;
        oDrawn.lLayerId = GetId();
        oDrawn.lTag = static_cast<long>(oRef.GetId());
        oDrawn.vecCoords.emplace_back(oPoint.m_dEast, oPoint.m_dNorth);
        oDrawn.unBitmap = POINT_BITMAP;
        oDrawn.ulColour = POINT_COLOUR;
        oDrawn.strLabel = oPoint.m_strId.ToUtf8();
        oDrawn.bSelected = IsDrawnSelected(oRef.GetId());
        vecOut.push_back(std::move(oDrawn));
    }
}

unsigned int DbPointLayerC::GetPictureBitmap(const GUI::MapPrimitiveS& oDrawn) const
{
    ODM::DbDatabaseC* poDatabase = GetDatabase();
    // A primitive with a different bitmap keeps it, as only the common point symbol is refined.
    if (poDatabase == nullptr || oDrawn.unBitmap != POINT_BITMAP)
        return oDrawn.unBitmap;
    const ODM::DbObjectC oPoint(poDatabase, ODM::OK_Point, static_cast<unsigned long>(oDrawn.lTag));
    // Stations are tested first, so a point with both kinds of record gets the station symbol.
    if (!poDatabase->FindRecord(oPoint, PointStoreC::STATION_TABLE).IsNull())
        return GUI::MB_Station;
    if (!poDatabase->FindRecord(oPoint, PointStoreC::MEAS_TABLE).IsNull())
        return GUI::MB_MeasuredPoint;
    // With neither record the common symbol stays.
    return oDrawn.unBitmap;
}

GUI::MapItemCollectionC::ItemPtrT DbPointLayerC::CreateItem(unsigned long ulUniqueId) const
{
    return GUI::MapItemCollectionC::ItemPtrT(
        new DbPointMapItemC(ODM::DbObjectC(GetDatabase(), ODM::OK_Point, ulUniqueId)));
}
} // namespace ABL
