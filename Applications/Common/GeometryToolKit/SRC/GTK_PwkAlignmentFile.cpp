/*
 * Builds the plan of a road from the records of an alignment file. Read hands ReadRecords one
 * function for the header and one for the records. A record gives only the start of its element,
 * so each is decoded, kept, and turned into a segment by AddElement once the next one supplies the
 * end point and the length. The first record therefore only sets the start chainage, and n records
 * give n - 1 elements. Failures leave a text through SetFault or a result code for ReadRecords.
 */
#include "GTK_PwkAlignmentFile.h"

#include "GTK_Reference2D.h"

#include "CTT/Compare.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "UTL/Report.h"

#include <cmath>
#include <iterator>

namespace GTK
{
namespace
{
constexpr double TRANSITION_TOLERANCE = 0.005;
// The position in this table is the element type, so the order must match ElementTypeE: SPIRIN at
// index 2 is ET_SpiralIn.
constexpr const char* TYPE_WORDS[] = {"STRAIGHT", "CURVE", "SPIRIN", "SPIROUT", "CURVEIN", "CURVEOUT", "EOP"};

int TypeOf(const std::string& strWord)
{
    for (int i = 0; i < static_cast<int>(std::size(TYPE_WORDS)); ++i)
    {
        if (strWord == TYPE_WORDS[i])
        {
            return i;
        }
    }
    return -1;
}
} // namespace

GtkPwkAlignmentFileC::~GtkPwkAlignmentFileC()
{
    Close();
}

// Both the kind and the form must match before the name is looked at. strName changes only if the
// name word is there, and a header without it is rejected.
bool GtkPwkAlignmentFileC::ReadHeader(const std::string& strLine, StringC& strName)
{
    if (!HasKeyword(strLine, W_Kind, "HZALIGNM") || !HasKeyword(strLine, W_Form, "STACOORD"))
    {
        return false;
    }
    const std::optional<std::string> ostrName = GetWordText(strLine, W_Name);
    if (ostrName)
    {
        strName = DecodeText(*ostrName);
    }
    return ostrName.has_value();
}

bool GtkPwkAlignmentFileC::DecodeRecord(const std::string& strLine, ElementS& oRecord)
{
    const std::optional<double> odChainage = GetWordMetres(strLine, W_Chainage);
    if (!odChainage || !GetWordValue(strLine, W_Info))
    {
        return false;
    }
    const std::optional<double> odEasting = GetWordMetres(strLine, W_Easting);
    // Each word is read only if the one before it was found, so the first missing word decides the
    // failure and the last test covers them all.
    const std::optional<double> odNorthing = odEasting ? GetWordMetres(strLine, W_Northing) : std::nullopt;
    const std::optional<std::string> ostrType = odNorthing ? GetWordText(strLine, W_Type) : std::nullopt;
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
    oRecord.dValue2 = 0.0;
    // Only CURVEIN and CURVEOUT carry a second radius; for the other types the word is not looked
    // for and dValue2 stays 0.
    if (oRecord.nType == ET_CurveIn || oRecord.nType == ET_CurveOut)
    {
        const std::optional<double> odEnd = GetWordMetres(strLine, W_EndRadius);
        if (!odEnd)
        {
            return false;
        }
        oRecord.dValue2 = *odEnd;
    }
    // This word is required for every type, STRAIGHT and EOP included, though AddElement takes no
    // radius from it for a straight.
    const std::optional<double> odValue = GetWordMetres(strLine, W_Value);
    if (!odValue)
    {
        return false;
    }
    oRecord.dChainage = *odChainage;
    oRecord.dEasting = *odEasting;
    oRecord.dNorthing = *odNorthing;
    oRecord.dValue1 = *odValue;
    return true;
}

bool GtkPwkAlignmentFileC::Read(GtkReference2DC* poReference, StringC strFileName)
{
    if (!IsEmptyTarget(poReference, strFileName))
    {
        return false;
    }
    ElementS oPrevious;
    bool bFirst = true;
    const auto fnHeader = [&](const std::string& strLine) {
        StringC strName;
        if (!ReadHeader(strLine, strName))
        {
            return false;
        }
        poReference->SetName(strName);
        return true;
    };
    const auto fnRecord = [&](const std::string& strLine) {
        ElementS oCurrent;
        if (!DecodeRecord(strLine, oCurrent))
        {
            return RR_RecordError;
        }
        // Records at chainages 0, 50 and 120 set the start to 0 and then give elements 50 and 70
        // long. oPrevious holds no record until the first pass is over, which is why AddElement is
        // skipped here.
        if (bFirst)
        {
            poReference->SetStartChainage(oCurrent.dChainage);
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

// The type and values come from the previous record; the current one adds only its point and
// chainage. Its own type plays no part, so an EOP record still closes the last element.
bool GtkPwkAlignmentFileC::AddElement(const ElementS& oPrevious, const ElementS& oCurrent,
                                      GtkReference2DC* poReference)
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
    const GMP::Point3DC oStart(oPrevious.dEasting, oPrevious.dNorthing, GMP::UndefinedValue());
    const GMP::Point3DC oEnd(oCurrent.dEasting, oCurrent.dNorthing, GMP::UndefinedValue());
    const double dLength = oCurrent.dChainage - oPrevious.dChainage;
    // Written as a negation so that a length that is not a number is rejected too.
    if (!(dLength > LENGTH_TOLERANCE))
    {
        // Two records at one chainage, or chainages that fall, give no element (a spiral's
        // radius would not even be finite).
        SetFault("the chainage does not grow from the record before");
        return false;
    }
    // The sign of the value gives only the turning sense, with zero counted as clockwise; the
    // radii are passed without a sign.
    const bool bClockwise = CTT::IsGreaterEqual(oPrevious.dValue1, 0.0);
    // For a spiral the value is the clothoid parameter A, and R = A * A / L: 100 over a length of
    // 50 gives a radius of 200. Squaring loses the sign, which bClockwise has kept. The division
    // relies on the length check above.
    const double dSpiralRadius = oPrevious.dValue1 * oPrevious.dValue1 / dLength;
    GMP::LineC oLine;
    GMP::CircularArcC oArc;
    GMP::TransitionCurveC oTransition(GMP::TransitionCurveC::TT_Clothoid);
    GMP::SegmentC* poElement = nullptr;
    GMP::ResultT nResult = GMP::GMP_E_FAIL;
    switch (oPrevious.nType)
    {
    case ET_Straight:
        nResult = oLine.Create(oStart, oEnd);
        poElement = &oLine;
        break;
    case ET_Curve:
        nResult = oArc.Create(oStart, oEnd, std::fabs(oPrevious.dValue1), bClockwise);
        poElement = &oArc;
        break;
    case ET_SpiralIn:
        // The undefined radius marks the straight end of the clothoid: the start for a spiral in,
        // the end for a spiral out.
        nResult = oTransition.Create(oStart, oEnd, GMP::UndefinedValue(), dSpiralRadius, dLength, bClockwise,
                                     TRANSITION_TOLERANCE);
        poElement = &oTransition;
        break;
    case ET_SpiralOut:
        nResult = oTransition.Create(oStart, oEnd, dSpiralRadius, GMP::UndefinedValue(), dLength, bClockwise,
                                     TRANSITION_TOLERANCE);
        poElement = &oTransition;
        break;
    case ET_CurveIn:
    case ET_CurveOut:
        // Both types share this branch because the record already gives the radii in running
        // order, start first and end second.
        nResult = oTransition.Create(oStart, oEnd, std::fabs(oPrevious.dValue1), std::fabs(oPrevious.dValue2),
                                     dLength, bClockwise, TRANSITION_TOLERANCE);
        poElement = &oTransition;
        break;
    // Reached when the previous record was EOP, which has no case of its own: nothing may follow
    // it.
    default:
        UTL_ASSERT_TEXT("false");
        SetFault("a record follows the end of the alignment");
        return false;
    }
    // The segment is appended only if it was created, since the second test is skipped after a
    // failed Create.
    if (nResult != GMP::GMP_S_OK || poReference->AppendSegment(poElement) != RES_OK)
    {
        SetFault("the element from the record before cannot be built");
        return false;
    }
    return true;
}
} // namespace GTK
