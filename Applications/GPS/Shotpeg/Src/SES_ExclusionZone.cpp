/*
 * Finds the zone part of a curve and moves a zone's two texts through a geometry record as blocks
 * of one fixed size. StoreTexts and LoadTexts both take the name first and the type second; the
 * fields carry no tag, so changing the order on one side would swap the texts.
 */
#include "SES_ExclusionZone.h"

#include "SES_CircleZone.h"
#include "SES_InnerPolygonZone.h"
#include "SES_PolygonZone.h"
#include "SES_RectangleZone.h"

#include <cstdint>
#include <typeinfo>

namespace SES
{
const ExclusionZoneC* ExclusionZoneC::FromCurve(const GMP::CurveC& oCurve)
{
    const std::type_info& oType = typeid(oCurve);
    if (oType == typeid(PolygonZoneC))
        return &static_cast<const PolygonZoneC&>(oCurve);
    if (oType == typeid(CircleZoneC))
        return &static_cast<const CircleZoneC&>(oCurve);
    if (oType == typeid(RectangleZoneC))
        return &static_cast<const RectangleZoneC&>(oCurve);
    if (oType == typeid(InnerPolygonZoneC))
        return &static_cast<const InnerPolygonZoneC&>(oCurve);
    // A class derived from one of the four kinds matches no exact type above and is found here; a
    // curve without a zone part gives null.
    return dynamic_cast<const ExclusionZoneC*>(&oCurve);
}

bool ExclusionZoneC::StoreText(GMP::GeometryRecordC& oRecord, const StringC& strText)
{
    std::uint16_t auField[TEXT_FIELD_BYTES / 2] = {};
    const wchar_t* pszText = strText.GetWStr();
    // The field has 64 / 2 = 32 units, so a text of 40 characters keeps 31 and the last unit stays
    // zero.
    for (size_t i = 0; i < TEXT_MAX_CHARACTERS && pszText[i] != L'\0'; ++i)
        auField[i] = pszText[i] <= 0xFFFF ? static_cast<std::uint16_t>(pszText[i]) : u'?';
    return oRecord.StoreBlock(auField, sizeof auField) == GMP::GMP_S_OK;
}

bool ExclusionZoneC::LoadText(GMP::GeometryRecordC& oRecord, StringC& strText)
{
    std::uint16_t auField[TEXT_FIELD_BYTES / 2] = {};
    // A failed read leaves the caller's text as it was.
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
