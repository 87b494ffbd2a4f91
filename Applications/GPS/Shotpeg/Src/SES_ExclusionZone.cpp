#include "SES_ExclusionZone.h"

#include <cstdint>

namespace SES
{
bool ExclusionZoneC::StoreText(GMP::GeometryRecordC& oRecord, const StringC& strText)
{
    std::uint16_t auField[TEXT_FIELD_BYTES / 2] = {};
    const wchar_t* pszText = strText.GetWStr();
    for (size_t i = 0; i < TEXT_MAX_CHARACTERS && pszText[i] != L'\0'; ++i)
        auField[i] = pszText[i] <= 0xFFFF ? static_cast<std::uint16_t>(pszText[i]) : u'?';
    return oRecord.StoreBlock(auField, sizeof auField) == GMP::GMP_S_OK;
}

bool ExclusionZoneC::LoadText(GMP::GeometryRecordC& oRecord, StringC& strText)
{
    std::uint16_t auField[TEXT_FIELD_BYTES / 2] = {};
    if (oRecord.LoadBlock(auField, sizeof auField) != GMP::GMP_S_OK)
        return false;
    std::wstring strRead;
    for (size_t i = 0; i < TEXT_MAX_CHARACTERS && auField[i] != 0; ++i)
        strRead.push_back(static_cast<wchar_t>(auField[i]));
    strText = StringC(std::move(strRead));
    return true;
}

bool ExclusionZoneC::StoreTexts(GMP::GeometryRecordC& oRecord) const
{
    return StoreText(oRecord, m_strName) && StoreText(oRecord, m_strType);
}

bool ExclusionZoneC::LoadTexts(GMP::GeometryRecordC& oRecord)
{
    return LoadText(oRecord, m_strName) && LoadText(oRecord, m_strType);
}
} // namespace SES
