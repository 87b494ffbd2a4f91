/*
 * Extends the road's layer loading: after the base has loaded the layer, a tunnel layer read from
 * the layer table also gets its superelevations and rotate flag, inside one transaction.
 * CreateLayer supplies the type that LoadLayer's cast looks for; other layers pass through with
 * the base's result.
 */
#include "CVN_TunnelLoader.h"

#include "CVN_Layer.h"
#include "KRT/RoadJobLayout.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <new>

namespace CVN
{
bool TunnelLoaderC::LoadLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer, ODM::DbDatabaseC* poDatabase,
                              const std::string& strJobPath, const ODM::DbGenericResultC* poLayerRecord, bool bFlag)
{
    const bool bResult = CV::RoadLoaderC::LoadLayer(spLayer, poDatabase, strJobPath, poLayerRecord, bFlag);
    auto* poTunnelLayer = dynamic_cast<TunnelLayerC*>(spLayer.Get());
    // Only a layer record of the design carries the tunnel's fields.
    if (poTunnelLayer == nullptr || poDatabase == nullptr || poLayerRecord == nullptr || poLayerRecord->GetId() == 0 ||
        poLayerRecord->GetTableName() != KRT::RoadJobLayout::TBL_LAYER)
        return bResult;
    try
    {
        ODM::DbTransactionC oRead;
        oRead.Begin(0);
        poTunnelLayer->LoadSuperelevations(poDatabase);
        ODM::DbVariantC oRotate;
        // Without the field in the record the layer keeps the flag it already has.
        if (poLayerRecord->GetField(KRT::RoadJobLayout::FLD_ROTATE_PROFILES, oRotate))
            poTunnelLayer->SetRotateProfiles(oRotate.GetBool());
        oRead.Commit();
    }
    catch (const ODM::DbErrorC&)
    {
        // The caller decides what the job's error means to the surveyor; the log names where.
        UTL_ASSERT_TEXT("false");
        // Rethrown, so the base's result is not returned for a layer whose tunnel data is
        // incomplete.
        throw;
    }
    return bResult;
}

GMP::RefCountPtrC<KRT::LayerC> TunnelLoaderC::CreateLayer()
{
    return GMP::RefCountPtrC<KRT::LayerC>(new (std::nothrow) TunnelLayerC());
}
} // namespace CVN
