#pragma once
#include "ABLMap/DbFeatureLayerC.h"
#include "ODM/DbPointS.h"

#include <memory>
#include <vector>

namespace ABL
{
// The points of a job in plan, each with its id as label, through a filter of point unique
// ids; a tap picks the nearest one.
class DbPointLayerC : public DbFeatureLayerC
{
public:
    static constexpr unsigned int POINT_BITMAP = 1;
    // The point flag of a design point staked out.
    static constexpr unsigned long FLAG_Staked = 0x08;
    static constexpr unsigned long POINT_COLOUR = GUI::BLACK;
    DbPointLayerC(long lId, ODM::DbDatabaseC* poDatabase) : DbFeatureLayerC(lId, poDatabase) {}

    const char* GetKind() const override { return "points"; }
    // Final: the drawing version tells what this Draw gives.
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) final;
    // Changes when the job's points, the filter, the job or the selection drawn changed.
    unsigned long long GetDrawingVersion(int nMapMode) final;
    long GetSelectionDetail() const override { return 1; }
    // A point a station was set up on, or one measured, by the records it owns as the
    // last drawing found them (read once for all its points, at the first question).
    unsigned int GetPictureBitmap(const GUI::MapPrimitiveS& oDrawn) const override;
    using DbFeatureLayerC::Reset;
    // The framework's reset of the layer's cached points; the stand-in draws from the job's
    // points as the job last read them, read anew after every change, so only the calls
    // are counted.
    void Reset(long) { ++m_ulResetCount; }
    unsigned long GetResetCount() const { return m_ulResetCount; }

protected:
    GUI::MapItemCollectionC::ItemPtrT CreateItem(unsigned long ulUniqueId) const override;

private:
    struct PictureKindsS
    {
        bool bRead = false;
        std::vector<unsigned long> vecStations;  // unique ids, ascending
        std::vector<unsigned long> vecMeasured;
    };

    unsigned long m_ulResetCount = 0;
    mutable PictureKindsS m_oPictureKinds;
};
} // namespace ABL
