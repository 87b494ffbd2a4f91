#include "CVE_EditorModel.h"
#include "ABL/MessageBoxC.h"
#include "CVE_ConfigModel.h"
#include "UTL/Report.h"
#include <cstring>

namespace CVE
{
namespace
{
constexpr long EDITOR_MODULE = 10120;
constexpr long GENERAL_READ_ERROR = 6180;

struct ErrorTextS
{
    const char* pszText;
    long lMessage;
    unsigned long ulToken;
};

constexpr ErrorTextS ERROR_TEXTS[] = {
    {"Empty <Line> element", 6171, 8},
    {"unknown value for <Curve> attribute 'rot'", 6172, 9},
    {"Invalid <Curve> element", 6173, 10},
    {"unknown value for <Spiral> attribute 'rot'", 6174, 11},
    {"Unsupported spiral type", 6175, 12},
    {"Invalid <Spiral> element", 6176, 13},
    {"Empty <IrregularLine> element", 6177, 14},
    {"Invalid <Parabola> element", 6178, 28},
    {"Adjustment of next element failed", 6179, 46},
    {"Unsupported element type", 6182, 159},
    {"Invalid <Unsymmetrical Parabola> element", 6187, 406},
    // Numbers and files that do not read have the general read error.
    {"Invalid <PVI> element", GENERAL_READ_ERROR, 133},
    {"Invalid <StaEquation> element", GENERAL_READ_ERROR, 133},
    {"Invalid <CrossSect> element", GENERAL_READ_ERROR, 133},
    {"Invalid <Alignment> element", GENERAL_READ_ERROR, 133},
    {"The design file cannot be read", GENERAL_READ_ERROR, 133},
    {"The design file name is longer than 64 characters", GENERAL_READ_ERROR, 133},
    {"The design file cannot be written", GENERAL_READ_ERROR, 133},
};

const ErrorTextS* FindErrorText(const char* pszText)
{
    for (const ErrorTextS& oEntry : ERROR_TEXTS)
    {
        if (pszText != nullptr && std::strcmp(oEntry.pszText, pszText) == 0)
        {
            return &oEntry;
        }
    }
    return nullptr;
}
} // namespace

long CVEditorModelC::MessageOfErrorText(const char* pszText)
{
    const ErrorTextS* pEntry = FindErrorText(pszText);
    return pEntry != nullptr ? pEntry->lMessage : 0;
}

void CVEditorModelC::ShowXmlErrorMessage(const char* pszText)
{
    const ErrorTextS* pEntry = FindErrorText(pszText);
    if (pEntry == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    UTL_LOG(6, "design file: %s\n", pszText != nullptr ? pszText : "");
    ABL::MessageBoxC oBox(1, pEntry != nullptr ? pEntry->lMessage : GENERAL_READ_ERROR, EDITOR_MODULE,
                          pEntry != nullptr ? pEntry->ulToken : 133, GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}

bool CVEditorModelC::ReportLoadError(long lCode, const char* pszText)
{
    UTL_LOG(6, "LRESULT Error : %ld\n", lCode);
    ShowXmlErrorMessage(pszText);
    return true;
}

void CVEditorModelC::SetConfigModel(ConfigModelC* poConfig)
{
    m_oConfigHandler.SetModel(poConfig);
}

ConfigModelC* CVEditorModelC::GetConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(m_oConfigHandler.GetModel());
}
} // namespace CVE
