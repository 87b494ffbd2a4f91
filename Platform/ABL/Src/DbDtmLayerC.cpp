#include "ABL/DbDtmLayerC.h"

#include "ODM/DbDatabaseC.h"

namespace ABL
{
void DbDtmLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (m_poDatabase == nullptr || nMapMode != 1)
        return;
    for (const ODM::DbObjectC& oRef : m_poDatabase->FindFeatures())
    {
        ODM::DbFeatureC oFeature;
        if (!m_oFilter.Passes(oRef.GetId()) || !m_poDatabase->LoadFeature(oRef, oFeature) ||
            oFeature.GetGeometryKind() != ODM::DbFeatureC::GK_Area)
            continue;
        GUI::MapPrimitiveS oDrawn;
        for (const ODM::DbVertexS& oVertex : oFeature.GetGeometry())
            oDrawn.vecCoords.emplace_back(oVertex.m_dEast, oVertex.m_dNorth);
        if (oDrawn.vecCoords.size() < 3)
            continue;
        oDrawn.eKind = GUI::MapPrimitiveS::PK_Area;
        oDrawn.lLayerId = GetId();
        oDrawn.lTag = static_cast<long>(oRef.GetId());
        oDrawn.ulColour = 0x8410;
        oDrawn.strLabel = oFeature.GetName().ToUtf8();
        vecOut.push_back(std::move(oDrawn));
    }
}
} // namespace ABL
