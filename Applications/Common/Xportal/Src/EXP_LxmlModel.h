#pragma once
#include "Common/StringC.h"
#include "EXP/BaseConfigSharedC.h"
#include "EXP_BaseModel.h"
#include "GUI/ConfigC.h"
#include "GUI/DistanceUnit.h"
#include "ODM/JobInfoC.h"

#include <optional>
#include <string>

namespace EXP
{
// One LandXML export: beside the job and the file, the folder kind and device the file goes
// to, the writer's words and data kinds, the design job written beside the job and, in
// the style-sheet build, the style sheet the file goes through.
class LxmlModelC : public BaseModelC
{
public:
    static constexpr long APPL_TYPE = 14052;
    // What the style-sheet build writes: every data kind, the design job offered.
    static constexpr unsigned long STYLE_SHEET_DATA_FLAGS = 0x3FF;
    // The data kinds' flag bits by the writer's index.
    static constexpr unsigned long DATA_FLAG_BITS[10] = {0x001, 0x002, 0x004, 0x100, 0x008,
                                                         0x200, 0x010, 0x040, 0x080, 0x020};
    static constexpr unsigned long DEFAULT_DATA_FLAGS = 7;
    // The data kind that is always written.
    static constexpr unsigned long LOCKED_DATA_FLAG = 0x001;
    static constexpr unsigned long ARCHIVE_NUMBER = 2;
    static constexpr unsigned long ARCHIVE_VERSION = 1;

    // The design job's kinds as the job-type line numbers them.
    enum JobTypeE : long
    {
        JT_None = 0,
        JT_Road = 1,
        JT_Rail = 2,
        JT_Tunnel = 3,
        JT_Dtm = 7
    };

    // The style sheet's output extension in the style-sheet build, else "xml".
    // The units start as the surveyor's: distance and angle units of the screens.
    LxmlModelC();

    StringC GetOutputFileExtension() const override { return m_bStyleSheet ? m_strOutputExtension : StringC(L"xml"); }
    long GetApplicationType() const override { return APPL_TYPE; }
    void SetOutputFileExtension(const StringC& strExtension) { m_strOutputExtension = strExtension; }

    unsigned long GetDataFlags() const { return m_ulDataFlags; }
    void SetDataFlags(unsigned long ulFlags) { m_ulDataFlags = ulFlags; }
    // The settings kept from one start to the next: data kinds, folder kind, device and
    // LandXML version; an archive of another version gives the defaults.
    void LoadSettings();
    void SaveSettings() const;
    BaseConfigSharedC& GetShared() { return m_oShared; }
    const BaseConfigSharedC& GetShared() const { return m_oShared; }

    // With the option on and LandXML 1.2, the page offers a design job of a kind.
    bool GetExportDesignJob() const { return m_bExportDesignJob; }
    void SetExportDesignJob(bool bOn) { m_bExportDesignJob = bOn; }
    bool IsDesignJobOffered() const { return m_bExportDesignJob && m_oShared.GetLandXmlVersion() == 2; }
    long GetJobType() const { return m_lJobType; }
    void SetJobType(long lType) { m_lJobType = lType; }
    // Null while no design job is chosen.
    const ODM::JobInfoC* GetDesignJobInfo() const { return m_oDesignJob ? &*m_oDesignJob : nullptr; }
    void SetDesignJobInfo(const ODM::JobInfoC* poInfo);
    // A chosen design kind keeps the settings' version at 1.2 until it is none again.
    bool IsLandXmlPageEditable() const { return m_bPageEditable; }
    void SetLandXmlPageEditable(bool bEditable) { m_bPageEditable = bEditable; }

    bool IsStyleSheetMode() const { return m_bStyleSheet; }
    void SetStyleSheetMode(bool bOn) { m_bStyleSheet = bOn; }
    const std::string& GetStyleSheetName() const { return m_strStyleSheetName; }
    void SetStyleSheetName(const std::string& strName) { m_strStyleSheetName = strName; }
    const StringC& GetStyleSheetDescription() const { return m_strStyleSheetDescription; }
    void SetStyleSheetDescription(const StringC& strText) { m_strStyleSheetDescription = strText; }
    // The first five shared words from the framework's distance and angle units.
    static void SetUnitsOf(BaseConfigSharedC& oShared, GUI::DistanceUnitE eDistance, GUI::ConfigC::AngleUnitE eAngle);
    // The local memory's format folder, where the style sheets are, with its closing separator.
    StringC GetStyleSheetPath() const;

private:
    unsigned long m_ulDataFlags = DEFAULT_DATA_FLAGS;
    BaseConfigSharedC m_oShared;
    bool m_bExportDesignJob = true;
    long m_lJobType = JT_None;
    std::optional<ODM::JobInfoC> m_oDesignJob;
    bool m_bPageEditable = true;
    bool m_bStyleSheet = false;
    std::string m_strStyleSheetName;
    StringC m_strStyleSheetDescription;
    StringC m_strOutputExtension;
};
} // namespace EXP
