#pragma once
#include "CV_SetoutDataI.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SpatialReferenceC.h"
#include "GUI/ModelC.h"
#include "KRT/CollectionC.h"
#include "ODM/DbObjectC.h"

#include <cstdint>
#include <functional>

namespace CV
{
class CrossSectionC;
class DbHeaderAccessorC;
class DbPointsAccessorC;
class RoadConfigModelC;
class RoadModelC;
struct SetoutModelDataC;

using CrossSectionsT = KRT::CollectionC<GMP::RefCountPtrC<CrossSectionC>>;

// The shared state of one set-out method: a typed store of set-out value items over up
// to 20 data objects. A request goes to the first data object that holds the id in that
// kind; the model holds no item itself. Setters announce nothing: whoever changes items
// announces them on the notifier (the item id, or 5001 for all). Each method family has
// its own subclass, which adds its data objects in a fixed order; the add-ons derive
// their models from it, so its virtual operations keep their order.
class SetoutModelC : public GUI::ModelC
{
public:
    static constexpr short MAX_SETOUT_DATA = 20;

    SetoutModelC();
    ~SetoutModelC() override;
    SetoutModelC(const SetoutModelC&) = delete;
    SetoutModelC& operator=(const SetoutModelC&) = delete;

    // The method's records of a stored point; false when nothing was written.
    virtual bool StorePointResults(const ODM::DbObjectC& oPoint) = 0;
    // The task header of the method in the measurement job.
    virtual bool StoreApplSettings() = 0;
    // True when the point must not be stored: it lies outside the quality limits and the
    // surveyor did not choose to store it.
    virtual bool ConfirmTolerance();
    // The configuration set that keeps the application defaults between runs.
    virtual int GetApplSettingsId() const;
    virtual int GetApplSettingsVersion() const;
    // The defaults of the defined offsets (items 192, 193 and 272), kept by the stake
    // application only: in the check application both answer false and touch nothing.
    virtual bool LoadApplDefaults();
    virtual bool SaveApplDefaults();
    // One text per limit the current differences break, in the order of the configured
    // check; false when the check cannot run.
    virtual bool CheckTolerance(StringC& strText1, StringC& strText2, StringC& strText3);
    virtual void SetMethodName(DbHeaderAccessorC& oAccessor) = 0;

    // The fields every road method shares, into a record the caller bound inside its own
    // transaction. Database errors pass to the caller.
    bool FillPointRecord(DbPointsAccessorC& oAccessor);
    bool FillHeaderRecord(DbHeaderAccessorC& oAccessor);
    // The stored point's records against the second DTM (only while it is used) and the
    // second line, each in a transaction of its own; false when nothing could be written.
    bool Store2ndDtmResults(const ODM::DbObjectC& oPoint);
    bool Store2ndLineResults(const ODM::DbObjectC& oPoint);
    // Directions of the records are bearings, clockwise from grid north.
    static KRT::ValueC ToBearing(const KRT::ValueC& oDirection);
    // The bull's-eye items for the current position and the defined point.
    void ComputeBullseyeValues();

    KRT::ChainageC GetChainage(int nId) const;
    void SetChainage(int nId, const KRT::ChainageC& oValue);
    KRT::ValueC GetDouble(int nId) const;
    void SetDouble(int nId, const KRT::ValueC& oValue);
    long GetLong(int nId) const;
    void SetLong(int nId, long lValue);
    bool GetBool(int nId) const;
    void SetBool(int nId, bool bValue);
    StringC GetStr(int nId) const;
    void SetStr(int nId, const StringC& strValue);
    GMP::LineC GetLine(int nId) const;
    void SetLine(int nId, const GMP::LineC& oValue);
    GMP::Point3DC GetPoint(int nId) const;
    void SetPoint(int nId, const GMP::Point3DC& oValue);
    IntersectResultCollectionT GetIntersectResults(int nId) const;
    void SetIntersectResults(int nId, const IntersectResultCollectionT& oValue);
    // False, without a report, when no data object holds the id.
    bool ResetItem(int nId);

    // The slot the object took; the model owns it from then on. With all 20 slots taken
    // the object is refused (reported, -1) and stays the caller's.
    short AddSetoutData(SetoutDataI* poData);
    // Kind 0: every data object, the cross sections, the DTM flags and the measured
    // positions; another kind: the first data object of that kind only.
    void ResetData(long lDataKind);

    OBS::SubjectC& GetNotifier();
    // The design cross sections at the current chainage, one per road layer.
    CrossSectionsT* GetCrossSections();
    // The one of the selected layer (the only one while there are fewer than two); null
    // without an object wizard model (reported).
    GMP::RefCountPtrC<CrossSectionC> GetSelectedCrossSection() const;
    // Puts the reference stringline into the selected cross section as an extra node.
    void AddStringlineCrossSectionNode();

    const ODM::DbObjectC& GetJobRecord() const { return m_oJobRecord; }
    void SetJobRecord(const ODM::DbObjectC& oRecord) { m_oJobRecord = oRecord; }
    bool GetUseDtm() const;
    void SetUseDtm(bool bUse);
    bool GetUse2ndDtm() const;
    void SetUse2ndDtm(bool bUse);
    std::uint16_t GetDisplayDtmIndex() const;
    void SetDisplayDtmIndex(short nIndex);
    bool IsOutsideDtmWarned() const;
    void SetOutsideDtmWarned(bool bWarned);
    // Whether the framework draws DTMs; the model keeps nothing of it.
    bool GetShowDtm() const;
    void SetShowDtm(bool bShow);
    // The road model's sensor value of the current measurement; 0 without a road model.
    int GetRoadModelSensorValue() const;
    GMP::RefCountPtrC<GMP::SpatialReferenceC> GetSpatialReference() const;
    void SetSpatialReference(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference);

protected:
    // The frame of a method's StorePointResults: one transaction in which the accessor,
    // bound to the stored point, gets the method's own fields (fnOwnFields), the shared
    // fields and the second-DTM and second-line records; committed only when all were
    // written. False for a null point and on any failure (reported). A model without the
    // second line's items (bSecondLine false) writes no second-line record.
    bool StorePointRecords(const ODM::DbObjectC& oPoint, DbPointsAccessorC& oAccessor,
                           const std::function<void()>& fnOwnFields, bool bSecondLine = true);
    // The same frame for a record that takes none of the shared fields and no second line:
    // the method's own fields and the second-DTM record.
    bool StoreOwnPointRecord(const ODM::DbObjectC& oPoint, DbPointsAccessorC& oAccessor,
                             const std::function<void()>& fnOwnFields);
    // The frame of a method's StoreApplSettings: the accessor bound to the job record gets
    // the method's header fields and the shared ones in one transaction.
    bool StoreHeaderRecord(DbHeaderAccessorC& oAccessor, const std::function<void()>& fnOwnFields);
    // A field of a record gets a value only when it is valid, a text only when it is not empty.
    template <typename AccessorT>
    static void SetIfValid(AccessorT& oAccessor, void (AccessorT::*pfnSet)(double), const KRT::ValueC& oValue)
    {
        if (oValue.IsValid())
        {
            (oAccessor.*pfnSet)(oValue.GetDbl());
        }
    }
    template <typename AccessorT>
    static void SetIfNotEmpty(AccessorT& oAccessor, void (AccessorT::*pfnSet)(const wchar_t*), const StringC& strValue)
    {
        if (!strValue.IsEmpty())
        {
            (oAccessor.*pfnSet)(strValue.GetWStr());
        }
    }

private:
    // The bull's-eye's orientation (item 7) of an orientation type.
    void ComputeOrientation(short nOrientation, RoadModelC& oRoadModel, const RoadConfigModelC& oRoadConfigModel,
                            const GMP::Point3DC& oPosition, const GMP::Point3DC& oDefined);
    void OrientBySun(const GMP::Point3DC& oPosition);
    // The walking direction, renewed only while the surveyor moves away from the point.
    void OrientByWalking(const GMP::Point3DC& oPosition, const GMP::Point3DC& oDefined);
    void OrientByAlignment();
    // Forward and sideways as seen from the instrument station.
    void ComputeStationBullseye(bool bToStation, RoadModelC& oRoadModel, const GMP::Point3DC& oPosition,
                                const GMP::Point3DC& oDefined);
    // Rows of the point record that depend on the active method.
    void FillMethodFields(DbPointsAccessorC& oAccessor);
    // The first data object that answers the request; reported when none does.
    template <typename RequestT> bool Route(RequestT fnRequest) const;

    ODM::DbObjectC m_oJobRecord;
    SetoutModelDataC* m_poData;
};
} // namespace CV
