/*
 * Keeps the export settings of the staked results between runs and composes the short annotation
 * of a stored point. Settings are read into a separate struct and copied to the members once the
 * whole set is there, and written back in the same order. An annotation is built by AppendResult
 * from the point's result record and optionally stored by StoreAnnotation. CreateAnnotation does
 * this in a transaction of its own and reports job errors, while WriteAnnotation runs inside the
 * caller's transaction and lets them through.
 */
#include "SAO_SaoModel.h"

#include "REF_DbStakeoutResultAccessor.h"
#include "SAO_DeltaHeight.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/FormatValue.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <cmath>
#include <memory>
#include <optional>

namespace SAO
{
namespace
{
constexpr short CHAINAGE_FORMAT = 0;
constexpr int DISTANCE_FORMAT = 0;

// The persisted settings as the archive holds them, applied only once read whole.
struct StoredSettingsS
{
    StringC strLineName;
    double dLastChainage = 0.0;
    double dLastOffset = 0.0;
    double dStoredValue3 = 0.0;
    double dStoredValue4 = 0.0;
    unsigned short unFolderIndex = 0;
    unsigned short unExportFormat = 0;
    unsigned short unMemoryDevice = 0;
};

// The archive is read as a plain sequence, so this order and these types have to match the writes
// in SaveSettings. The chain stops at the first value that cannot be read.
bool ReadSettings(ConfigSetArchiveC& oArchive, StoredSettingsS& oSettings)
{
    return oArchive.ReadString(oSettings.strLineName) && oArchive.ReadDouble(oSettings.dLastChainage) &&
           oArchive.ReadDouble(oSettings.dLastOffset) && oArchive.ReadDouble(oSettings.dStoredValue3) &&
           oArchive.ReadDouble(oSettings.dStoredValue4) && oArchive.ReadUShort(oSettings.unFolderIndex) &&
           oArchive.ReadUShort(oSettings.unExportFormat) && oArchive.ReadUShort(oSettings.unMemoryDevice);
}

} // namespace

SaoModelC::SaoModelC() { SetDefaultSettings(); }

SaoModelC::~SaoModelC()
{
    // The iterator is not owned here: the list that set it is expected to clear the pointer before
    // the model goes.
    if (m_poStakedPointsListIter != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        m_poStakedPointsListIter = nullptr;
    }
    if (m_poSurveyModel != nullptr)
    {
        m_poSurveyModel->Release();
    }
}

void SaoModelC::SetDefaultSettings()
{
    m_strLineName = StringC();
    m_dLastChainage = 0.0;
    m_dLastOffset = 0.0;
    m_dStoredValue3 = 0.0;
    m_dStoredValue4 = 10.0;
    m_nFolderIndex = 0;
    m_nExportFormat = FORMAT_XML;
    m_nMemoryDevice = ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
}

bool SaoModelC::LoadSettings()
{
    ConfigSetArchiveC oArchive;
    StoredSettingsS oStored;
    // A failed read may have filled part of oStored, which is why it is dropped and the defaults
    // are set instead of a mix of both.
    if (!oArchive.Open(SETTINGS_APPL_TYPE, SETTINGS_ARCHIVE, ConfigSetArchiveC::MODE_Read) ||
        !ReadSettings(oArchive, oStored))
    {
        SetDefaultSettings();
        return true;
    }
    m_strLineName = oStored.strLineName;
    m_dLastChainage = oStored.dLastChainage;
    m_dLastOffset = oStored.dLastOffset;
    m_dStoredValue3 = oStored.dStoredValue3;
    m_dStoredValue4 = oStored.dStoredValue4;
    m_nFolderIndex = oStored.unFolderIndex;
    m_nExportFormat = oStored.unExportFormat;
    m_nMemoryDevice = oStored.unMemoryDevice;
    return true;
}

bool SaoModelC::SaveSettings()
{
    ConfigSetArchiveC oArchive;
    if (!oArchive.Open(SETTINGS_APPL_TYPE, SETTINGS_ARCHIVE, ConfigSetArchiveC::MODE_Write))
    {
        return false;
    }
    // The version goes in ahead of the values. A new field needs its place both here and in
    // ReadSettings.
    oArchive.SetVersionNumber(SETTINGS_VERSION);
    // The three whole numbers keep their low 16 bits, as the set has always held them.
    oArchive.WriteString(m_strLineName);
    oArchive.WriteDouble(m_dLastChainage);
    oArchive.WriteDouble(m_dLastOffset);
    oArchive.WriteDouble(m_dStoredValue3);
    oArchive.WriteDouble(m_dStoredValue4);
    // The cast drops the higher bits: 65537 would be stored as 1.
    oArchive.WriteUShort(static_cast<unsigned short>(m_nFolderIndex));
    oArchive.WriteUShort(static_cast<unsigned short>(m_nExportFormat));
    oArchive.WriteUShort(static_cast<unsigned short>(m_nMemoryDevice));
    return oArchive.Store();
}

void SaoModelC::SetSurveyModel(ABL::SurveyModelC* poSurveyModel)
{
    if (poSurveyModel == nullptr)
    {
        return;
    }
    // The new reference is taken before the old one is released, so that setting the model already
    // held cannot destroy it in between.
    poSurveyModel->AddRef();
    if (m_poSurveyModel != nullptr)
    {
        m_poSurveyModel->Release();
    }
    m_poSurveyModel = poSurveyModel;
}

StringC SaoModelC::CreateAnnotation(ODM::DbObjectC oPoint, long lApplicationId, bool bStore,
                                    bool bUseGivenDesignHeight, double dGivenDesignHeight)
{
    ABL::JobHelperC oJobHelper;
    if (!oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob))
    {
        UTL_ASSERT_TEXT("oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob)");
    }
    StringC strAnnotation(L"STA");
    try
    {
        ODM::DbTransactionC oTransaction;
        // The transaction is opened for writing only when the annotation is to be stored.
        oTransaction.Begin(bStore ? 1 : 0);
        if (!AppendResult(strAnnotation, oPoint, lApplicationId, bUseGivenDesignHeight, dGivenDesignHeight))
        {
            // Nothing has been stored yet at this point, so leaving without a commit loses
            // nothing.
            return StringC();
        }
        if (bStore)
        {
            StoreAnnotation(oPoint, strAnnotation);
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
    return strAnnotation;
}

StringC SaoModelC::WriteAnnotation(const ODM::DbObjectC& oPoint, long lApplicationId)
{
    // No transaction is begun and no error caught here, so the annotation is kept or undone
    // together with the caller's other changes.
    StringC strAnnotation(L"STA");
    if (!AppendResult(strAnnotation, oPoint, lApplicationId, false, 0.0))
    {
        return StringC();
    }
    StoreAnnotation(oPoint, strAnnotation);
    return strAnnotation;
}

// The chainage is tested before any text is added, so a false answer leaves strAnnotation as it
// was. The cut or fill is optional: without a height to compare, the text ends after the offset.
bool SaoModelC::AppendResult(StringC& strAnnotation, const ODM::DbObjectC& oPoint, long lApplicationId,
                             bool bUseGivenDesignHeight, double dGivenDesignHeight)
{
    std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poResult = CreateResultAccessor(lApplicationId);
    double dChainage = 0.0;
    if (poResult == nullptr)
    {
        return false;
    }
    poResult->Attach(oPoint);
    if (!poResult->GetChainage(false, dChainage))
    {
        return false;
    }
    strAnnotation += GUI::FormatChainage(dChainage, CHAINAGE_FORMAT);
    const double dOffset = poResult->GetStakedOffset();
    // The letter carries the sign and the number is absolute: -1.25 gives " L" and 1.25. An offset
    // of exactly 0 reads L.
    strAnnotation += dOffset > 0.0 ? L" R" : L" L";
    strAnnotation += GUI::FormatDistance(std::fabs(dOffset), DISTANCE_FORMAT);
    std::optional<double> oDifference;
    double dValue = 0.0;
    // With a given design height the difference is made from the measured height: 101.50 given and
    // 102.00 measured make -0.50. Otherwise the stored difference is used, brought to design minus
    // measured because the applications store it with different signs.
    if (bUseGivenDesignHeight)
    {
        if (poResult->GetOrthoHeight(dValue))
        {
            oDifference = dGivenDesignHeight - dValue;
        }
    }
    else if (poResult->GetDeltaHt(dValue))
    {
        oDifference = DesignMinusMeasured(dValue, lApplicationId);
    }
    if (oDifference)
    {
        // The mark takes its meaning from the sign, so it needs the signed value, and the distance
        // after it the absolute one.
        strAnnotation += CutFillMark(*oDifference);
        strAnnotation += GUI::FormatDistance(std::fabs(*oDifference), DISTANCE_FORMAT);
    }
    return true;
}

void SaoModelC::StoreAnnotation(const ODM::DbObjectC& oPoint, const StringC& strAnnotation)
{
    ODM::DbTechnicalPointGenResultAccessorC oAnnotAccessor;
    oAnnotAccessor.AttachPoint(oPoint);
    StringC strExisting;
    // A text already there is kept, so an annotation typed by the user is not replaced by a
    // composed one.
    if (oAnnotAccessor.GetPointAnnotation(0, strExisting) == ODM::DbTechnicalPointGenResultAccessorC::RARC_OK &&
        !strExisting.IsEmpty())
    {
        return;
    }
    if (ODM::DbTechnicalPointGenResultAccessorC::RARC_OK !=
        oAnnotAccessor.SetPointAnnotation(0, static_cast<const wchar_t*>(strAnnotation)))
    {
        UTL_ASSERT_TEXT("ODM::DbTechnicalPointGenResultAccessorC::RARC_OK == "
                        "oAnnotAccessor.SetPointAnnotation(0, (const wchar_t*)strAnnotation)");
    }
}
} // namespace SAO
