// Storing seismic points: the zone question before a store inside zones, the annotations
// of the stored point and the line-width reminder.
#include "SES_ShotpegController.h"

#include "SES_ConfigModel.h"
#include "SES_DefaultLineWidthController.h"
#include "SES_ShotpegModel.h"
#include "SES_ZoneSelectionController.h"
#include "SES_ZonesDataFile.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GBL/BullsEyeDrawCtrlC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"
#include "STO_StakePageDialog.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>

namespace SES
{
namespace
{
constexpr long APPL = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_StoreOne = 3;
constexpr unsigned long TOK_StoreCancel = 17;
constexpr unsigned long TOK_Skip = 18;
constexpr unsigned long TOK_Zones = 94;
// Texts 101 and 102 name the zone table's column layouts: a store inside several zones
// asks with a text of its own.
constexpr unsigned long TOK_StoreSeveral = 131;
constexpr unsigned long TOK_StoreAnyway = 5645;
constexpr unsigned long TOK_Quit = 5460;
constexpr long MSG_StoreOne = 8001;
constexpr long MSG_StoreSeveral = 8011;
constexpr long KIND_Question = 1;
constexpr short REMINDER_ByPoints = 0;
constexpr short REMINDER_ByDistance = 1;
} // namespace

// Keeps the point the base class wrote, for WriteAnnotation to attach to. A failed write leaves
// the null object, which WriteAnnotation refuses.
bool ShotpegControllerC::StorePointResult(const ODM::DbObjectC& oPoint)
{
    const bool bWritten = GpsStakeoutControllerC::StorePointResult(oPoint);
    m_oStoredPoint = bWritten ? oPoint : ODM::DbObjectC();
    return bWritten;
}

// A retry takes the whole way of a first store, including the zone test and, unless a store is
// pending, the question.
bool ShotpegControllerC::RetryStore()
{
    return StoreMeasurement();
}

// Tests the position against the zones, then either stores through StoreAndAnnotate or asks first.
// True means a point was stored; false also covers the cases where the surveyor skipped the point,
// quit or went on to the zone selection.
bool ShotpegControllerC::StoreMeasurement()
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return false;
    // The zone selection takes its title from this list, so zones left from an earlier store would
    // give it the wrong one.
    poModel->m_vecStoreInsideZones.clear();
    SensorData::PositionC oPosition = poModel->GetPositionRecord();
    std::vector<long> vecInside;
    if (poModel->m_bZoneFileInUse)
    {
        // Nothing is stored where the zones cannot be tested: the surveyor reads why.
        if (!ConvertToGrid(oPosition))
            return false;
        // Without a zone layer vecInside stays empty, and the store goes ahead without a question.
        if (poModel->m_pZoneGraphicsLayer != nullptr)
            ZonesDataFileC::Instance()->FindZonesAtPosition(GMP::Point2DC(oPosition.GetEast(), oPosition.GetNorth()),
                                                            &vecInside);
    }
    // The names are joined by single blanks: zones named Pond and Well give "Pond Well". The text
    // serves both the question and the annotation.
    StringC strZones;
    for (const long lZone : vecInside)
        strZones = StringC(strZones.IsEmpty() ? GetZoneName(lZone).Std() : strZones.Std() + L" " + GetZoneName(lZone).Std());
    // A pending store is not asked about again, but the names still go along, so that its point
    // gets the zone annotation.
    if (IsStorePending() || vecInside.empty())
        return StoreAndAnnotate(strZones);
    const bool bOne = vecInside.size() == 1;
    ABL::MessageBoxC oAsk(KIND_Question, bOne ? MSG_StoreOne : MSG_StoreSeveral, APPL,
                          bOne ? TOK_StoreOne : TOK_StoreSeveral);
    oAsk.AddArgument(poModel->GetStakePtId());
    // Only the message for a single zone takes the zone's name as a second argument; the one for
    // several gets the point's id alone.
    if (bOne)
        oAsk.AddArgument(strZones);
    oAsk.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL, TOK_StoreCancel));
    oAsk.SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, TOK_StoreAnyway));
    oAsk.SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(APPL, TOK_Skip));
    oAsk.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(APPL, TOK_Zones));
    oAsk.SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, TOK_Quit));
    switch (oAsk.Run())
    {
    case GUI::FKEY_F2: return StoreAndAnnotate(strZones);
    case GUI::FKEY_F3:
        ResetToIdle();
        if (STO::StakePageDialogC* poPage = GetStakePage())
            poPage->SelectNextPoint();
        return false;
    case GUI::FKEY_F4:
        // Both must be set before the child runs, because its title and its choice of zones depend
        // on what the model holds by then.
        poModel->m_vecStoreInsideZones = vecInside;
        poModel->m_oStorePosition = oPosition;
        RunChild(CTL_StakeInsideZone, new ZoneSelectionControllerC(poModel, false, false));
        return false;
    case GUI::FKEY_SHIFT_F6: Close(GUI::EC_KEY_QUIT); return false;
    // Any other way out of the question counts as a cancel: nothing is stored and the stake-out
    // goes back to idle.
    default: ResetToIdle(); return false;
    }
}

bool ShotpegControllerC::StoreAndAnnotate(const StringC& strZones)
{
    // Forgets the point of the store before, so that a store which writes none cannot put its
    // annotations on the earlier point. StorePointResult sets it again.
    m_oStoredPoint = ODM::DbObjectC();
    const bool bStored = GpsStakeoutControllerC::StoreMeasurement();
    if (!bStored)
        return false;
    if (!strZones.IsEmpty())
        WriteZoneAnnotation(strZones);
    // Runs only after a successful store, since it either annotates the stored point or opens the
    // line-width question for it.
    CheckLineWidthReminder();
    return true;
}

// Writes one annotation in a transaction of its own, apart from the store itself. A refused
// annotation is reported and a database error is shown to the surveyor; both give false, and the
// point stays stored.
bool ShotpegControllerC::WriteAnnotation(short nAnnotation, const StringC& strText)
{
    // Only the point this store wrote: the newest point of the job may be another's.
    if (m_oStoredPoint.IsNull())
        return false;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbTechnicalPointGenResultAccessorC oAccessor(m_oStoredPoint.GetDatabase());
        oAccessor.AttachPoint(m_oStoredPoint);
        const bool bWritten =
            oAccessor.SetPointAnnotation(nAnnotation, strText.GetWStr()) == ODM::DbTechnicalPointGenResultAccessorC::RARC_OK;
        if (!bWritten)
            UTL_ASSERT_TEXT("false");
        oTransaction.Commit();
        return bWritten;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

void ShotpegControllerC::WriteZoneAnnotation(const StringC& strZones)
{
    WriteAnnotation(ANNOTATION_Zones, ShortenZoneText(strZones));
}

void ShotpegControllerC::WriteLineWidthAnnotation()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return;
    std::wstring strText = GUI::FormatDistance(poModel->m_dDefaultLineWidth, 0).Std();
    if (poModel->m_bLineWidthAttribute)
        strText += L" " + poModel->m_strLineWidthAttribute.Std();
    // A text that is too long is reported and left out rather than cut; one of exactly
    // WIDTH_TEXT_CHARS characters already counts as too long.
    if (strText.size() >= WIDTH_TEXT_CHARS)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The count moves only with a written annotation, so it tells the points annotated with a
    // width since the last reminder, not all points stored.
    if (WriteAnnotation(ANNOTATION_LineWidth, StringC(strText.c_str())))
        ++GetShotpegModel()->m_nPointsSinceReminder;
}

// Decides after a store whether the surveyor is asked for the line width or the known width is
// written at once. Without a current position neither happens.
void ShotpegControllerC::CheckLineWidthReminder()
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr || !poModel->m_bLineWidthReminder)
        return;
    m_bLineWidthReminderOpen = false;
    SensorData::PositionC oPosition;
    if (!GetCurrentPosition(oPosition))
        return;
    // A count of 0 is due under both types, so the first store asks. By points with a limit of 2,
    // a store finding 1 writes the width and raises the count to 2, and the next one asks. By
    // distance with a limit of 30, moving from east 100, north 200 to east 130, north 240 is 50
    // and asks.
    const bool bDue =
        poModel->m_nPointsSinceReminder == 0 ||
        (poModel->m_nLineWidthReminderType == REMINDER_ByPoints &&
         poModel->m_nPointsSinceReminder == static_cast<unsigned short>(poModel->m_nLineWidthReminderPoints)) ||
        (poModel->m_nLineWidthReminderType == REMINDER_ByDistance &&
         UTL::IsGreater(std::hypot(oPosition.GetEast() - poModel->m_oLastReminderPosition.GetEast(),
                                   oPosition.GetNorth() - poModel->m_oLastReminderPosition.GetNorth()),
                        poModel->m_dLineWidthReminderDistance));
    if (!bDue)
    {
        WriteLineWidthAnnotation();
        return;
    }
    // The count and the position start anew before the child opens, so the next interval is
    // measured from this reminder. The width is not written here in this case.
    m_bLineWidthReminderOpen = true;
    poModel->m_nPointsSinceReminder = 0;
    poModel->m_oLastReminderPosition = oPosition;
    RunChild(CTL_DefaultLineWidth, new DefaultLineWidthControllerC(poModel));
}
} // namespace SES
