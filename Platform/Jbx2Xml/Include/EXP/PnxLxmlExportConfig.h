#pragma once
#include "EXP/BaseConfigC.h"

#include <optional>
#include <string>

namespace EXP
{
// The LandXML export's run: the base's settings, the design job written beside the job
// and the style sheet the file goes through.
class PnxLxmlExportConfig : public BaseConfigC
{
public:
    // With the option on and LandXML 1.2, the design job goes into the file too.
    void SetExportDesignJob(bool bOn) { m_bExportDesignJob = bOn; }
    bool GetExportDesignJob() const { return m_bExportDesignJob; }
    // The road, rail, tunnel or DTM job; none to write the job alone.
    void SetDesignJob(const std::optional<ODM::JobInfoC>& oInfo) { m_oDesignJob = oInfo; }
    const std::optional<ODM::JobInfoC>& GetDesignJob() const { return m_oDesignJob; }
    bool HasDesignJob() const { return m_bExportDesignJob && m_oDesignJob.has_value() && GetLandXmlVersion() == 2; }

    // The exporting application's version, which the file names beside the application.
    void SetVersionMajor(unsigned short usMajor) { m_usVersionMajor = usMajor; }
    void SetVersionMinor(unsigned short usMinor) { m_usVersionMinor = usMinor; }
    unsigned short GetVersionMajor() const { return m_usVersionMajor; }
    unsigned short GetVersionMinor() const { return m_usVersionMinor; }

    // The style sheet's file name and its folder (with its closing separator); the file
    // then holds what the style sheet makes of the LandXML.
    void SetStyleSheetMode(bool bOn) { m_bStyleSheet = bOn; }
    bool IsStyleSheetMode() const { return m_bStyleSheet; }
    void SetStyleSheetName(const std::string& strName) { m_strStyleSheetName = strName; }
    void SetStyleSheetDirectory(const std::string& strFolder) { m_strStyleSheetFolder = strFolder; }
    std::string GetStyleSheetPath() const { return m_strStyleSheetFolder + m_strStyleSheetName; }

    // True when the run can start: the job is open, and a style sheet is named where one
    // is to be applied.
    bool Finish() const { return IsJobOpened() && (!m_bStyleSheet || !m_strStyleSheetName.empty()); }

private:
    bool m_bExportDesignJob = false;
    std::optional<ODM::JobInfoC> m_oDesignJob;
    unsigned short m_usVersionMajor = 0;
    unsigned short m_usVersionMinor = 0;
    bool m_bStyleSheet = false;
    std::string m_strStyleSheetName;
    std::string m_strStyleSheetFolder;
};
} // namespace EXP
