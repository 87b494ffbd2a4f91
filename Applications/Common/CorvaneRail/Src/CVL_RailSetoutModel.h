#pragma once
#include "CV_SetoutModel.h"

namespace ODM
{
class DbDatabaseC;
}

namespace CVL
{
class RailPointsAccessorC;

// The set-out model of the rail methods: the road model's data objects and the rail
// value items, how a stored point's rail results and a rail task header are written,
// the application defaults of both rail applications, and the two-point cant
// measurement's flag. Each rail method has its own model, which supplies the method name.
class RailSetoutModelC : public CV::SetoutModelC
{
public:
    RailSetoutModelC();

    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    bool StoreApplSettings() override;
    // Defined offsets, offset type, pendulum switch and pendulum length, in the stake and
    // the check application alike.
    bool LoadApplDefaults() override;
    bool SaveApplDefaults() override;

    // While set, the next measured position is the second point of a cant measured from
    // two points.
    bool GetMeasure2ndPtSuperElev() const { return m_bMeasure2ndPtSuperElev; }
    void SetMeasure2ndPtSuperElev(bool bMeasure) { m_bMeasure2ndPtSuperElev = bMeasure; }

    // The road setters, announcing the items that controls show.
    void ResetItemNotify(int nId);
    void SetChainageNotify(int nId, const KRT::ChainageC& oValue);
    void SetDoubleNotify(int nId, const KRT::ValueC& oValue);
    void SetLongNotify(int nId, long lValue);
    void SetStrNotify(int nId, const StringC& strValue);

    // The open job of the active configuration's job configuration; null (reported)
    // without one.
    static ODM::DbDatabaseC* GetRailJobDatabase();

private:
    void WriteRailFields(RailPointsAccessorC& oAccessor);
    void WriteConfigFields(RailPointsAccessorC& oAccessor);
    void NotifyIf(bool bAnnounced, int nId);
    // The active method's id, looked up again only after the configuration container
    // counted a change: a travelling gauge device sets the chainage at every reading.
    long GetActiveMethodId();

    bool m_bMeasure2ndPtSuperElev = false;
    bool m_bMethodKnown = false;
    unsigned long m_ulMethodRevision = 0;
    long m_lActiveMethodId = 0;
};
} // namespace CVL
