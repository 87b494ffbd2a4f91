#pragma once
#include "GMP/Point3DC.h"
#include "GUI/ModelC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace CV
{
struct SetoutModelDataC;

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
    void GetPoint(long lItemId, GMP::Point3DC& oPoint) const;
    void SetPoint(long lItemId, const GMP::Point3DC& oPoint);
    void GetStr(long lItemId, StringC& strValue) const;
    void SetStr(long lItemId, const StringC& strValue);
    void ResetItem(long lItemId);

private:
    SetoutModelDataC* m_poData;
};
} // namespace CV
