#pragma once
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelC.h"
#include "KRT/CollectionC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace CV
{
class CrossSectionC;
struct SetoutModelDataC;

using TaskObjectCollectionT = KRT::CollectionC<GMP::RefCountPtrC<CrossSectionC>>;

// The item store of a set-out method's values. Besides the framework items it keeps the
// typed set-out values (chainages, optional doubles, points, texts) by item id; an item
// that was never set, or was reset, reads as undefined.
class SetoutModelC : public GUI::ModelC
{
public:
    SetoutModelC();
    ~SetoutModelC() override;
    SetoutModelC(const SetoutModelC&) = delete;
    SetoutModelC& operator=(const SetoutModelC&) = delete;

    // Resets the model's data: 0 all of it, another kind that kind only.
    void ResetData(long lDataKind);

    void GetChainage(long lItemId, KRT::ChainageC& oChainage) const;
    void SetChainage(long lItemId, const KRT::ChainageC& oChainage);
    void GetDouble(long lItemId, KRT::ValueC& oValue) const;
    // Announces the change under the item id.
    void SetDouble(long lItemId, const KRT::ValueC& oValue);
    void GetLong(long lItemId, long& lValue) const;
    void SetLong(long lItemId, long lValue);
    void GetPoint(long lItemId, GMP::Point3DC& oPoint) const;
    void SetPoint(long lItemId, const GMP::Point3DC& oPoint);
    void GetStr(long lItemId, StringC& strValue) const;
    void SetStr(long lItemId, const StringC& strValue);
    void ResetItem(long lItemId);

    // The design cross sections of the task, one per layer, that the methods compute.
    TaskObjectCollectionT& GetTaskObjects();
    // The one of the object wizard model's selected layer (the first while there are
    // fewer than two); null without an object wizard model (reported).
    void GetSelectedTaskObject(GMP::RefCountPtrC<CrossSectionC>& spTaskObject) const;

private:
    SetoutModelDataC* m_poData;
};
} // namespace CV
