#pragma once
#include "EXP_BaseConfigModel.h"
#include "GUI/ConfigC.h"
#include "GUI/DistanceUnit.h"

namespace EXP
{
// The LandXML export's settings: beside the common ones, whether a design job is offered
// (in LandXML 1.2 only), and whether the version may be changed, which it may not while
// the export's page has a design kind chosen.
class LxmlConfigModelC : public BaseConfigModelC
{
public:
    static constexpr unsigned long DEFAULT_DATA_FLAGS = 0x01F;
    // What the style-sheet build writes: every data kind.
    static constexpr unsigned long STYLE_SHEET_DATA_FLAGS = 0x3FF;
    // The data kind that is always written.
    static constexpr unsigned long LOCKED_DATA_FLAG = 0x001;
    static constexpr long VERSION_1_2 = 2;
    static constexpr long APPL_TYPE = 14052;
    // The configuration set of the settings, and the version it is written with.
    static constexpr unsigned long ARCHIVE_NUMBER = 2;
    static constexpr unsigned long ARCHIVE_VERSION = 1;

    LxmlConfigModelC();

    // The common defaults, the set-ups and the coordinate system written too, a design job
    // offered, every point passing the filter; the units stay the surveyor's.
    void SetDefaults() override;
    // The style-sheet build's: every data kind and a design job offered.
    void SetStyleSheetDefaults();
    // The first five shared words from the framework's distance and angle units.
    void TakeUnits(GUI::DistanceUnitE eDistance, GUI::ConfigC::AngleUnitE eAngle);

    bool GetExportDesignJob() const { return m_lExportDesignJob != 0; }
    void SetExportDesignJob(bool bOn) { m_lExportDesignJob = bOn ? 1 : 0; }
    // With the option on and LandXML 1.2, the page offers a design job of a kind.
    bool IsDesignJobOffered() const { return GetExportDesignJob() && GetLandXmlVersion() == VERSION_1_2; }
    bool IsLandXmlPageEditable() const { return m_lLandXmlPageEditable != 0; }
    void SetLandXmlPageEditable(bool bEditable) { m_lLandXmlPageEditable = bEditable ? 1 : 0; }

private:
    void ResetFilterOrder();

    long m_lExportDesignJob = 1;
    long m_lLandXmlPageEditable = 1;
};
} // namespace EXP
