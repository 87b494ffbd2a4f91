/*
 * Builds the height profile of a road as a 2D reference with chainage as the first coordinate and
 * height as the second. Read hands ReadRecords a header check and a record function; each record
 * is decoded and then closed by the next one, which supplies the end point to AddElement. The
 * first record adds no element but sets the start chainage. A chainage offset is taken off every
 * decoded record and put back only for that start chainage.
 */
#include "GTK_PwkProfileFile.h"

#include "GTK_Reference2D.h"

#include "CTT/Compare.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "UTL/Report.h"

#include <cmath>
#include <iterator>

namespace GTK
{
namespace
{
constexpr const char* TYPE_WORDS[] = {"STRAIGHT", "CURVE", "PARABOLA", "EOP"};

int TypeOf(const std::string& strWord)
{
    for (int i = 0; i < static_cast<int>(std::size(TYPE_WORDS)); ++i)
    {
        if (strWord == TYPE_WORDS[i])
        {
            // The words must stand in the order of the enumerators from ET_Straight on, as the
            // index is simply added: PARABOLA gives ET_Straight + 2.
            return GtkPwkProfileFileC::ET_Straight + i;
        }
    }
    return -1;
}
} // namespace

GtkPwkProfileFileC::~GtkPwkProfileFileC()
{
    Close();
}

bool GtkPwkProfileFileC::ReadHeader(const std::string& strLine)
{
    // The name must be present but is not taken over, so the reference gets no name from this
    // reader.
    return HasKeyword(strLine, W_Kind, "VALIGNM") && HasKeyword(strLine, W_Form, "STACOORD") &&
           GetWordValue(strLine, W_Name).has_value();
}

bool GtkPwkProfileFileC::DecodeRecord(const std::string& strLine, double dChainageOffset, ElementS& oRecord)
{
    const std::optional<double> odChainage = GetWordMetres(strLine, W_Chainage);
    const std::optional<double> odHeight = odChainage ? GetWordMetres(strLine, W_Height) : std::nullopt;
    const std::optional<std::string> ostrType = odHeight ? GetWordText(strLine, W_Type) : std::nullopt;
    if (!ostrType)
    {
        return false;
    }
    oRecord.nType = TypeOf(*ostrType);
    if (oRecord.nType < 0)
    {
        SetFault("\"" + *ostrType + "\" is no element type");
        return false;
    }
    oRecord.dValue = 0.0;
    // A straight and the end record need no value, so the word is not even looked for and dValue
    // stays 0.
    if (oRecord.nType == ET_Curve || oRecord.nType == ET_Parabola)
    {
        const std::optional<double> odValue = GetWordMetres(strLine, W_Value);
        if (!odValue)
        {
            return false;
        }
        oRecord.dValue = *odValue;
    }
    // From here on chainages are relative to the offset: 1250 in the file with an offset of 1000
    // becomes 250.
    oRecord.dChainage = *odChainage - dChainageOffset;
    oRecord.dHeight = *odHeight;
    return true;
}

bool GtkPwkProfileFileC::Read(GtkReference2DC* poReference, StringC strFileName, double dChainageOffset)
{
    if (!IsEmptyTarget(poReference, strFileName))
    {
        return false;
    }
    ElementS oPrevious;
    bool bFirst = true;
    const auto fnHeader = [&](const std::string& strLine) { return ReadHeader(strLine); };
    const auto fnRecord = [&](const std::string& strLine) {
        ElementS oCurrent;
        if (!DecodeRecord(strLine, dChainageOffset, oCurrent))
        {
            return RR_RecordError;
        }
        if (bFirst)
        {
            // Adding the offset again gives the chainage as it stands in the file: 250 + 1000 =
            // 1250, while the first element begins at coordinate 250.
            poReference->SetStartChainage(oCurrent.dChainage + dChainageOffset);
            bFirst = false;
        }
        else if (!AddElement(oPrevious, oCurrent, poReference))
        {
            return RR_GeometryError;
        }
        oPrevious = oCurrent;
        return RR_Ok;
    };
    return ReadRecords(strFileName, fnHeader, fnRecord);
}

bool GtkPwkProfileFileC::AddElement(const ElementS& oPrevious, const ElementS& oCurrent, GtkReference2DC* poReference)
{
    if (poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!HasRoom(*poReference))
    {
        return false;
    }
    // The offset cancels out in this difference. The negated form also rejects a chainage that is
    // not a number.
    if (!(oCurrent.dChainage - oPrevious.dChainage > LENGTH_TOLERANCE))
    {
        SetFault("the chainage does not grow from the record before");
        return false;
    }
    const GMP::Point3DC oStart(oPrevious.dChainage, oPrevious.dHeight, GMP::UndefinedValue());
    const GMP::Point3DC oEnd(oCurrent.dChainage, oCurrent.dHeight, GMP::UndefinedValue());
    GMP::LineC oLine;
    GMP::CircularArcC oArc;
    GMP::Parabola2C oParabola;
    GMP::SegmentC* poElement = nullptr;
    GMP::ResultT nResult = GMP::GMP_E_FAIL;
    switch (oPrevious.nType)
    {
    case ET_Straight:
        nResult = oLine.Create(oStart, oEnd);
        poElement = &oLine;
        break;
    case ET_Curve:
        // The sign works the other way round than in the plan: zero or less is clockwise. A value
        // of -5000 gives an arc of radius 5000 that bends downwards, a crest, and +5000 gives a
        // sag.
        nResult = oArc.Create(oStart, oEnd, std::fabs(oPrevious.dValue), CTT::IsLessEqual(oPrevious.dValue, 0.0));
        poElement = &oArc;
        break;
    case ET_Parabola:
        // Unlike the arc, the parabola gets its value with the sign, which must not be stripped
        // here.
        nResult = oParabola.Create(oStart, oEnd, oPrevious.dValue);
        poElement = &oParabola;
        break;
    // Reached when the previous record was EOP; that record closes the element before it but
    // cannot start one.
    default:
        UTL_ASSERT_TEXT("false");
        SetFault("a record follows the end of the profile");
        return false;
    }
    // Creation and appending share one fault text; a segment that could not be created is not
    // appended.
    if (nResult != GMP::GMP_S_OK || poReference->AppendSegment(poElement) != RES_OK)
    {
        SetFault("the element from the record before cannot be built");
        return false;
    }
    return true;
}
} // namespace GTK
