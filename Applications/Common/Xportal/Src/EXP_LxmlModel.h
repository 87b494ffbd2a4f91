#pragma once
#include "ABL/AppConfigModelC.h"
#include "Common/StringC.h"
#include "EXP_BaseModel.h"
#include "ODM/JobInfoC.h"

#include <optional>
#include <string>

namespace EXP
{
class LxmlConfigModelC;

// One LandXML export: beside the job and the file, the design job written beside the job
// and, in the style-sheet build, the style sheet the file goes through. Its settings model
// holds what is kept for the next start.
class LxmlModelC : public BaseModelC
{
public:
    static constexpr long APPL_TYPE = 14052;

    // Makes its settings model.
    LxmlModelC();

    // The style sheet's output extension in the style-sheet build, else "xml".
    StringC GetOutputFileExtension() const override { return m_bStyleSheet ? m_strOutputExtension : StringC(L"xml"); }
    long GetApplicationType() const override { return APPL_TYPE; }
    // The settings' units: the surveyor's distance and angle units of the screens; and the
    // application's version, which the file carries.
    void InitConfigModel() override;
    const ABL::AppVersionS& GetAppVersion() const { return m_oVer; }
    void SetOutputFileExtension(const StringC& strExtension) { m_strOutputExtension = strExtension; }

    // Reported when missing.
    LxmlConfigModelC* GetLxmlConfigModel() const;
    // With the option on and LandXML 1.2, the page offers a design job of a kind.
    bool IsDesignJobOffered() const;
    long GetJobType() const { return m_lJobType; }
    void SetJobType(long lType) { m_lJobType = lType; }
    // Null while no design job is chosen.
    const ODM::JobInfoC* GetDesignJobInfo() const { return m_oDesignJob ? &*m_oDesignJob : nullptr; }
    void SetDesignJobInfo(const ODM::JobInfoC* poInfo);

    bool IsStyleSheetMode() const { return m_bStyleSheet; }
    void SetStyleSheetMode(bool bOn) { m_bStyleSheet = bOn; }
    const std::string& GetStyleSheetName() const { return m_strStyleSheetName; }
    void SetStyleSheetName(const std::string& strName) { m_strStyleSheetName = strName; }
    const StringC& GetStyleSheetDescription() const { return m_strStyleSheetDescription; }
    void SetStyleSheetDescription(const StringC& strText) { m_strStyleSheetDescription = strText; }
    // The local memory's format folder, where the style sheets are, with its closing separator.
    StringC GetStyleSheetPath() const;

private:
    ABL::AppVersionS m_oVer;
    long m_lJobType = JT_None;
    std::optional<ODM::JobInfoC> m_oDesignJob;
    bool m_bStyleSheet = false;
    std::string m_strStyleSheetName;
    StringC m_strStyleSheetDescription;
    StringC m_strOutputExtension;
};
} // namespace EXP
