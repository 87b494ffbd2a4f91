#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
class SurveyModelC;
}

namespace REF
{
class ConfigModelC;
}

namespace SAO
{
class SaoStakedPointsListIteratorC;

// The model of the staked results and cut sheets of a running reference-line application,
// one per reference-line model: the export settings that the next start offers again, the
// point the results viewer shows, and the short "STA…" annotation of a stored point.
class SaoModelC : public GUI::ModelC
{
public:
    // Where the settings are kept, and the form they are kept in.
    static constexpr long SETTINGS_APPL_TYPE = 10015;
    static constexpr unsigned long SETTINGS_ARCHIVE = 14;
    static constexpr unsigned long SETTINGS_VERSION = 1;
    static constexpr long FORMAT_CSV = 0;
    static constexpr long FORMAT_XML = 1;

    SaoModelC();
    ~SaoModelC() override;

    void SetDefaultSettings();
    // A stored set that cannot be read whole leaves the defaults; true either way.
    bool LoadSettings();
    // False when the set could not be written; the members keep their values.
    bool SaveSettings();

    const StringC& GetLineName() const { return m_strLineName; }
    void SetLineName(const StringC& strName) { m_strLineName = strName; }
    void SetLastChainage(double dChainage) { m_dLastChainage = dChainage; }
    double GetLastChainage() const { return m_dLastChainage; }
    void SetLastOffset(double dOffset) { m_dLastOffset = dOffset; }
    double GetLastOffset() const { return m_dLastOffset; }
    void SetStoredValue3(double dValue) { m_dStoredValue3 = dValue; }
    void SetStoredValue4(double dValue) { m_dStoredValue4 = dValue; }
    double GetStoredValue4() const { return m_dStoredValue4; }
    long GetFolderIndex() const { return m_nFolderIndex; }
    void SetFolderIndex(long nIndex) { m_nFolderIndex = nIndex; }
    long GetExportFormat() const { return m_nExportFormat; }
    void SetExportFormat(long nFormat) { m_nExportFormat = nFormat; }
    unsigned long GetMemoryDevice() const { return m_nMemoryDevice; }
    void SetMemoryDevice(unsigned long nDevice) { m_nMemoryDevice = nDevice; }
    REF::ConfigModelC* GetConfigModel() const { return m_poConfigModel; }
    void SetConfigModel(REF::ConfigModelC* poConfigModel) { m_poConfigModel = poConfigModel; }
    ABL::SurveyModelC* GetSurveyModel() const { return m_poSurveyModel; }
    // Holds a reference on the given model; null changes nothing.
    void SetSurveyModel(ABL::SurveyModelC* poSurveyModel);
    ODM::DbObjectC GetLineFeature() const { return m_oLineFeature; }
    void SetLineFeature(ODM::DbObjectC oFeature) { m_oLineFeature = oFeature; }

    // The annotation of a stored point from its reference-line result (lApplicationId
    // 10011 survey, 10012 stake-out): "STA", the staked chainage, the offset right (R) or
    // left (L) and the cut (C) or fill (F) of the design against the measured height (the
    // given design height's when bUseGivenDesignHeight). Empty without a staked chainage.
    // With bStore it becomes the point's annotation 0 unless the point has one already.
    StringC CreateAnnotation(ODM::DbObjectC oPoint, long lApplicationId, bool bStore, bool bUseGivenDesignHeight,
                             double dGivenDesignHeight);
    // The same annotation made and stored within the caller's transaction: a job error goes
    // to the caller, so that a point stored with it goes with it.
    static StringC WriteAnnotation(const ODM::DbObjectC& oPoint, long lApplicationId);

    // The list iterator of the cut-sheet list while that list is shown.
    SaoStakedPointsListIteratorC* m_poStakedPointsListIter = nullptr;
    // The point the results viewer shows and edits.
    ODM::DbGenericResultC m_oResult;
    double m_dDesignHeight = 0.0;
    double m_dMeasHeight = 0.0;
    double m_dVertOffsetCorrection = 0.0;
    double m_dNewDesignHeight = 0.0;
    // Design minus measured.
    double m_dDeltaHeight = 0.0;
    bool m_bDesignHeightAvailable = false;
    bool m_bMeasHeightAvailable = false;
    bool m_bHeightEdited = false;
    StringC m_strAnnotation0;
    StringC m_strAnnotation1;
    // The export's file name and chosen folder.
    StringC m_strFileName;
    StringC m_strFolderText;

private:
    // Appends the chainage, offset and cut or fill of the point's result; false, nothing
    // appended, without a staked chainage.
    static bool AppendResult(StringC& strAnnotation, const ODM::DbObjectC& oPoint, long lApplicationId,
                             bool bUseGivenDesignHeight, double dGivenDesignHeight);
    static void StoreAnnotation(const ODM::DbObjectC& oPoint, const StringC& strAnnotation);

    StringC m_strLineName;
    double m_dLastChainage = 0.0;
    double m_dLastOffset = 0.0;
    double m_dStoredValue3 = 0.0;
    double m_dStoredValue4 = 10.0;
    long m_nFolderIndex = 0;
    long m_nExportFormat = FORMAT_XML;
    unsigned long m_nMemoryDevice = 0;
    REF::ConfigModelC* m_poConfigModel = nullptr;
    ABL::SurveyModelC* m_poSurveyModel = nullptr;
    ODM::DbObjectC m_oLineFeature;
};
} // namespace SAO
