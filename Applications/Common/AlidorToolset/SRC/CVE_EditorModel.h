#pragma once
#include "Common/StringC.h"
#include "GTK_Reference3D.h"
#include <memory>

namespace CVE
{
// The design the editor holds, as its storage fills and writes it, and where a conversion
// puts it.
class CVEditorModelC
{
public:
    CVEditorModelC() = default;
    virtual ~CVEditorModelC() = default;
    CVEditorModelC(const CVEditorModelC&) = delete;
    CVEditorModelC& operator=(const CVEditorModelC&) = delete;

    // The editor's message for a reader's error text, in an information box.
    virtual void ShowXmlErrorMessage(const char* pszText);
    bool ReportLoadError(long lCode, const char* pszText);
    // The message number of a reader's error text; 0 for a text the reader does not raise.
    static long MessageOfErrorText(const char* pszText);

    std::unique_ptr<GTK::GtkReference3DC> m_pCenterLine;
    double m_dHzStartChainage = 0.0;
    double m_dVtStartChainage = 0.0;
    bool m_bNewDesign = false;
    bool m_bSingleLayer = true;
    // The conversion's choice: 1 plan and profile, 2 plan only, 3 everything; and the road
    // job on its memory device.
    short m_nConversionContent = 1;
    StringC m_strRoadJobName;
    unsigned long m_ulRoadJobDevice = 1;
};
} // namespace CVE
