/*
 * Fills the settings model once and writes part of it back. The constructor attaches the model
 * first, because the load methods fetch it through GetTpsConfigModel, and then reads the two
 * sources: the settings file gives the sub-pixel and automatic tracking switches, the
 * configuration archive gives the operating range, reflector height and base item. Either source
 * may be absent, and defaults then apply. WriteConfigData stores the archive values only, in the
 * order in which ReadConfigData expects them.
 */
#include "FFX_TPS_ConfigController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "Common/ConfigSetArchiveC.h"
#include "FFX_TPS_TpsConfigModel.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <iterator>

namespace FFX::TPS
{
namespace
{
constexpr unsigned long ulTOK_ConfigName = 4;
constexpr wchar_t wcBYTE_ORDER_MARK = 0xFEFF;
const wchar_t* const pszINI_NAME = L"ffix.ini";

bool EqualsNoCase(const std::wstring& strA, const wchar_t* pszB)
{
    const std::wstring strB(pszB);
    // The lengths are compared first because std::equal walks the length of strA and would
    // otherwise run past the end of a shorter strB.
    return strA.size() == strB.size()
        && std::equal(strA.begin(), strA.end(), strB.begin(),
                      [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

// The text of UTF-16LE bytes up to the first zero character; an odd last byte is no
// character. A byte-order mark, as editors write one, is not part of the first key.
std::wstring DecodeUtf16Le(const std::string& strBytes)
{
    std::wstring strText;
    for (size_t n = 0; n + 1 < strBytes.size(); n += 2)
    {
        // The bytes go through uint8_t because a plain char may be signed: E9 00 must give 0x00E9,
        // without the sign bits of E9 spilling into the upper byte. The pair FF FE gives 0xFEFF,
        // the byte-order mark.
        const auto wc = static_cast<wchar_t>(static_cast<uint8_t>(strBytes[n]) | (static_cast<uint8_t>(strBytes[n + 1]) << 8));
        if (wc == 0)
        {
            break;
        }
        strText += wc;
    }
    if (!strText.empty() && strText.front() == wcBYTE_ORDER_MARK)
    {
        strText.erase(0, 1);
    }
    return strText;
}

// A line's value without the carriage return that ends a CR LF line.
std::wstring WithoutLineEnd(std::wstring strValue)
{
    if (!strValue.empty() && strValue.back() == L'\r')
    {
        strValue.pop_back();
    }
    return strValue;
}

void Apply(const std::wstring& strKey, const std::wstring& strValue, bool& bSubpixel, bool& bAutoTracking)
{
    // Anything but "true" counts as false, also "1", "yes" or "true" with a blank after it.
    // Unknown keys change nothing.
    const bool bTrue = EqualsNoCase(strValue, L"true");
    if (EqualsNoCase(strKey, L"Subpixel"))
    {
        bSubpixel = bTrue;
    }
    else if (EqualsNoCase(strKey, L"AutoTracking"))
    {
        bAutoTracking = bTrue;
    }
}
} // namespace

ConfigControllerC::ConfigControllerC(TpsConfigModelC* poModel)
{
    if (poModel == nullptr)
    {
        poModel = new TpsConfigModelC();
    }
    poModel->SetName(StringC(APP_ID, ulTOK_ConfigName));
    poModel->SetApplType(APP_ID);
    poModel->SetConfigNumber(ulARCHIVE);
    poModel->SetVersionNumber(ulVERSION);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    // A model that was already loaded keeps its values, so a further controller on the same model
    // does not overwrite settings changed since.
    if (!poModel->IsLoaded())
    {
        LoadIniFile();
        ReadConfigData();
        poModel->SetLoaded(true);
    }
}

ConfigControllerC::~ConfigControllerC() = default;

TpsConfigModelC* ConfigControllerC::GetTpsConfigModel() const
{
    if (GetModel() == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
        return nullptr;
    }
    // Yields null for a model of another type as well, which is why the load and write methods
    // test the result.
    return dynamic_cast<TpsConfigModelC*>(GetModel());
}

std::wstring ConfigControllerC::IniPath()
{
    StringC strFolder;
    if (!CPI::SensorC::GetInstance()->GetPath(ABL::AppSystemInfoC::eLocalMemory, CPI::ftSystem, strFolder))
    {
        return std::wstring();
    }
    // The name is appended as it is, so the folder has to come with its trailing separator.
    return strFolder.Std() + pszINI_NAME;
}

// Takes one line per pass. For "Subpixel=false", CR LF, "AutoTracking=TRUE" the first pass finds
// '=' at 8 and the line feed at 15, cuts six characters from 9 and drops the CR, giving "false".
// The second finds no line feed and takes the rest, "TRUE", as true. Switches whose key does not
// occur keep the caller's values.
void ConfigControllerC::ParseIniBytes(const std::string& strBytes, bool& bSubpixel, bool& bAutoTracking)
{
    std::wstring strText = DecodeUtf16Le(strBytes);
    while (!strText.empty())
    {
        const size_t nEquals = strText.find(L'=');
        const size_t nLineFeed = strText.find(L'\n');
        if (nEquals == std::wstring::npos)
        {
            return;
        }
        if (nLineFeed == std::wstring::npos)
        {
            Apply(strText.substr(0, nEquals), WithoutLineEnd(strText.substr(nEquals + 1)), bSubpixel, bAutoTracking);
            return;
        }
        // A line feed before the next '=' means that this line has no key, such as an empty line;
        // it is dropped without touching the switches.
        if (nLineFeed > nEquals)
        {
            Apply(strText.substr(0, nEquals), WithoutLineEnd(strText.substr(nEquals + 1, nLineFeed - nEquals - 1)),
                  bSubpixel, bAutoTracking);
        }
        strText.erase(0, nLineFeed + 1);
    }
}

bool ConfigControllerC::LoadIniFile()
{
    TpsConfigModelC* poModel = GetTpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const std::wstring strPath = IniPath();
    // These defaults stand when the file is missing or empty or lacks the key.
    bool bSubpixel = true;
    bool bAutoTracking = false;
    if (strPath.empty())
    {
        UTL_ASSERT_TEXT("bPathValid");
    }
    else
    {
        // Binary mode keeps the bytes as they are; a text mode that translates line ends would
        // break up the two-byte characters.
        std::ifstream oFile(StringC(strPath).ToUtf8(), std::ios::binary);
        std::string strBytes(nINI_BYTES_MAX, '\0');
        oFile.read(strBytes.data(), static_cast<std::streamsize>(nINI_BYTES_MAX));
        // Cuts the buffer to what was really read: a file that could not be opened gives 0 bytes,
        // a short one its own length. At 256 bytes the text ends after 128 characters, byte-order
        // mark included, so a key beyond that is not seen.
        strBytes.resize(static_cast<size_t>(std::max<std::streamsize>(oFile.gcount(), 0)));
        ParseIniBytes(strBytes, bSubpixel, bAutoTracking);
    }
    poModel->SetSubpixel(bSubpixel);
    poModel->SetAutoTracking(bAutoTracking);
    return true;
}

bool ConfigControllerC::ReadConfigData()
{
    TpsConfigModelC* poModel = GetTpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(APP_ID, ulARCHIVE);
    unsigned long ulVersion = 0;
    if (oArchive.IsOpen() && !oArchive.GetVersionNumber(&ulVersion))
    {
        UTL_ASSERT_TEXT("CfgSetArchive.GetVersionNumber(&ulVersionNo)");
    }
    unsigned short unMinimum = 0;
    unsigned short unMaximum = 0;
    double dHeight = 0.0;
    unsigned short unBaseItem = 0;
    // The version stays 0 if it can't be read, which differs from ulVERSION and leads to the
    // defaults. The values carry no names, so this order must match WriteConfigData, and a changed
    // layout needs a new ulVERSION. The model is touched only after all four reads succeed, so
    // stored values and defaults never mix.
    if (oArchive.IsOpen() && ulVersion == ulVERSION && oArchive.ReadUShort(unMinimum) && oArchive.ReadUShort(unMaximum)
        && oArchive.ReadDouble(dHeight) && oArchive.ReadUShort(unBaseItem))
    {
        poModel->SetOperatingRange(unMinimum, unMaximum);
        poModel->SetReflectorHeight(dHeight);
        poModel->SetBaseItem(unBaseItem != 0);
        return true;
    }
    poModel->SetOperatingRange(TpsConfigModelC::unDEFAULT_MIN_RANGE, TpsConfigModelC::unDEFAULT_MAX_RANGE);
    poModel->SetReflectorHeight(0.0);
    poModel->SetBaseItem(false);
    return true;
}

bool ConfigControllerC::WriteConfigData()
{
    TpsConfigModelC* poModel = GetTpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive;
    if (!oArchive.Open(APP_ID, ulARCHIVE, ConfigSetArchiveC::MODE_Write))
    {
        return false;
    }
    oArchive.SetVersionNumber(ulVERSION);
    uint16_t unMinimum = 0;
    uint16_t unMaximum = 0;
    poModel->GetOperatingRange(unMinimum, unMaximum);
    // The chain stops at the first failed write, and Store is then not reached.
    return oArchive.WriteUShort(unMinimum) && oArchive.WriteUShort(unMaximum)
        && oArchive.WriteDouble(poModel->GetReflectorHeight()) && oArchive.WriteUShort(poModel->GetBaseItem() ? 1 : 0)
        && oArchive.Store();
}
} // namespace FFX::TPS
