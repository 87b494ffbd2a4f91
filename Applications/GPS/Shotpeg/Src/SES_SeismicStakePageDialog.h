#pragma once
#include "ODM/DbObjectC.h"
#include "STO_GPS_StakePageDialog.h"

namespace SES
{
class SeismicBitmapC;
class ShotpegControllerC;
class ShotpegModelC;

// The receiver's stake page on a seismic line: the line's points only, two status symbols
// beside the bull's-eye (inside a zone; zones not tested), each newly chosen point tested
// against the zones, and the line's azimuth at the chosen point.
class SeismicStakePageDialogC : public STO::GPS::GpsStakePageDialogC
{
public:
    static constexpr unsigned long TOK_Title = 30;
    static constexpr long HELP_ID = 695;
    static constexpr long LINE_InsideZoneBitmap = 21;
    static constexpr long LINE_ZoneCheckOffBitmap = 22;

    SeismicStakePageDialogC(ShotpegControllerC* poController, STO::StakeoutModelC* poModel);

    // Moves on only where there is a next point; a page that stayed tests no zones.
    bool SelectNextPoint() override;
    bool SelectPointId(const StringC& strId, bool bUnique) override;
    void OnPointIdChanged(long lMessage, long lId) override;
    void UpdatePage(long lUnused, long lReserved) override;
    void UpdateCtrls() override;

    // The azimuth of the line at the chosen point: to the next point of the list, at the
    // list's end from the point before; 0 for a single point.
    void ComputeLineAzimuth();

    SeismicBitmapC* GetInsideZoneBitmap() const { return m_poInsideZoneBitmap; }
    SeismicBitmapC* GetZoneCheckOffBitmap() const { return m_poZoneCheckOffBitmap; }

private:
    ShotpegModelC* GetShotpegModel() const;
    // The point line shows the line's points only, in the line's order.
    void RestrictToLine(const ShotpegModelC& oModel);
    void TestZones(ShotpegModelC& oModel);
    // The line's azimuth and the zones at the point the page stands on now.
    void OnPointChosen();

    ShotpegControllerC* m_poSeismicController;
    SeismicBitmapC* m_poInsideZoneBitmap;
    SeismicBitmapC* m_poZoneCheckOffBitmap;
    bool m_bInLayout = false;
    bool m_bCheckZones = true;
    // Set while a move or a choice by id runs.
    bool m_bSelecting = false;
};
} // namespace SES
