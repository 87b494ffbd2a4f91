#pragma once
#include "GTK_RowDataListIterator.h"
#include "GMP/EnvelopeC.h"
#include "SES_ZoneRowData.h"

namespace SES
{
class ExclusionZoneC;
class ShotpegModelC;

// The zones a zones list shows: those the position where storing stopped lies in, else
// those the point to stake lies in, else every zone of the zone cache. Rows are kept in
// zone-id order when they are inserted, in the cache's order when they are appended.
class ZonesListIteratorC : public GTK::RowDataListIteratorC
{
public:
    // More rows than this are refused.
    static constexpr size_t MAX_ROWS = 65001;

    explicit ZonesListIteratorC(ShotpegModelC* poModel);
    ~ZonesListIteratorC() override;

    // Exact: the row of that zone id. Nearest: the smallest zone id beginning with the key,
    // else the first row.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    bool DeleteSelected() override;
    // With bReload the rows are built anew from the first source that applies; the current
    // zone stays current when it is still listed.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;
    virtual ZoneRowDataC* GetRowDataAt(unsigned short nIndex) const;
    virtual ZoneRowDataC* GetRowData() const;
    // Appended, or inserted before the first row of a greater zone id.
    virtual bool AddRowData(ZoneRowDataC* poRow, bool bAppend);

    // False after a load from the zone cache failed.
    bool IsValid() const { return m_bValid; }
    // A row for the zone by its kind; null for another kind.
    static ZoneRowDataC* CreateRowDataFromExclusionZone(const GMP::RefCountPtrC<GMP::CurveC>& spZone);

private:
    void AddCopies(const std::vector<GMP::RefCountPtrC<GMP::CurveC>>& vecZones);
    bool LoadFromCache();
    // The box of the seismic line's points in the data job, each side at least 1 m; false
    // when the line is not used or its box cannot be had.
    bool GetLineBox(GMP::EnvelopeC& oBox) const;

    ShotpegModelC* m_poModel;
    bool m_bValid = true;
};
} // namespace SES
