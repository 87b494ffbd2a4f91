/*
 * Compares two ways of getting the result at the end of a plan element and reports each value that
 * differs. One way derives the end from an evaluation just inside the element, the other evaluates
 * the end distance and then overwrites the profile values with those found inside. Each way needs
 * its own information object, first placed on the element by the inside evaluation, because that
 * object decides which of two neighbours a joint belongs to. The comparisons are exact, and a text
 * naming the line, element and end goes with each failure.
 */
#pragma once
// An element's end taken from the evaluation just inside it, beside the end evaluated on its
// own with the values off the plan then copied from the evaluation inside: every value of the
// two results agrees.
#include "KRT/StringlineC.h"

#include <gtest/gtest.h>

#include <string>

namespace ElementEndCheck
{
// Two undefined values agree, and one undefined value against a defined one fails on the first
// check. The numbers are compared just when both exist, and without a tolerance.
inline void ExpectSameValue(const KRT::ValueC& oExpected, const KRT::ValueC& oActual, const std::string& strWhat)
{
    EXPECT_EQ(oExpected.IsValid(), oActual.IsValid()) << strWhat;
    if (oExpected.IsValid() && oActual.IsValid())
    {
        EXPECT_EQ(oExpected.GetDbl(), oActual.GetDbl()) << strWhat;
    }
}

inline void ExpectSamePoint(const GMP::Point3DC& oExpected, const GMP::Point3DC& oActual, const std::string& strWhat)
{
    EXPECT_EQ(oExpected.GetX(), oActual.GetX()) << strWhat;
    EXPECT_EQ(oExpected.GetY(), oActual.GetY()) << strWhat;
    EXPECT_EQ(oExpected.GetZ(), oActual.GetZ()) << strWhat;
}

// The end evaluated where it lies, with the profile's values of the element's own side.
inline GMP::RefCountPtrC<KRT::Compute3DResultC> EvaluatedEnd(const KRT::StringlineC& oLine, double dEnd,
                                                              const KRT::Compute3DResultC& oInside,
                                                              GMP::RefCountPtrC<KRT::Polyline3DInfoI>& spInfo)
{
    // This function returns a value, so it cannot use the ASSERT macros, which need a void
    // function. A failed evaluation is handed back as it is, and callers have to test the pointer
    // before using it.
    GMP::RefCountPtrC<KRT::Compute3DResultC> spEnd;
    if (!oLine.ComputeAtDistance(dEnd, 0.0, 0.0, spInfo, spEnd))
    {
        return spEnd;
    }
    // At a joint of the profile the evaluation may have taken the neighbouring profile element,
    // with another type, radius or grade. These values are therefore replaced by those of the side
    // the element lies on.
    spEnd->SetElementType(KRT::ALN_Vertical, oInside.GetElementType(KRT::ALN_Vertical));
    spEnd->SetSecondCode(KRT::ALN_Vertical, oInside.GetSecondCode(KRT::ALN_Vertical));
    spEnd->SetRadius(KRT::ALN_Vertical, oInside.GetRadius(KRT::ALN_Vertical));
    spEnd->SetExtStatus(KRT::ALN_Vertical, oInside.GetExtStatus(KRT::ALN_Vertical));
    spEnd->SetDirection(KRT::ALN_Vertical, oInside.GetDirection(KRT::ALN_Vertical));
    // This plan value is copied as well, so a comparison of it is made against what the inside
    // evaluation gave.
    spEnd->SetElementDistance(KRT::ALN_Horizontal, oInside.GetElementDistance(KRT::ALN_Horizontal));
    spEnd->SetHeight(oInside.GetHeight());
    GMP::Point3DC oBase = spEnd->GetBasePt();
    // Just the height comes from inside; X and Y stay those evaluated at dEnd. The same is done
    // for the offset point below.
    oBase.SetZ(oInside.GetBasePt().GetZ());
    spEnd->SetBasePt(oBase);
    GMP::Point3DC oPoint = spEnd->GetPoint();
    oPoint.SetZ(oInside.GetPoint().GetZ());
    spEnd->SetPoint(oPoint);
    return spEnd;
}

// Both ends of every plan element of a line, each reached from just inside the element.
inline void ExpectEveryEndAsEvaluated(const KRT::StringlineC& oLine, double dInside = 1e-6)
{
    for (size_t n = 0; n < oLine.GetHorizontalCount(); ++n)
    {
        for (const bool bStart : {true, false})
        {
            const std::string strWhere =
                oLine.GetStringlineName() + " element " + std::to_string(n) + (bStart ? " start" : " end");
            const double dStart = oLine.GetHorizontalStart(n);
            const double dEnd = bStart ? dStart : dStart + oLine.GetHorizontalElement(n)->GetLength();
            // For an element from 20 m to 40 m the start is reached from 20.000001 and the end
            // from 39.999999.
            const double dAt = bStart ? dEnd + dInside : dEnd - dInside;
            GMP::RefCountPtrC<KRT::Polyline3DInfoI> spTaken;
            GMP::RefCountPtrC<KRT::Polyline3DInfoI> spEvaluated;
            GMP::RefCountPtrC<KRT::Compute3DResultC> spInside;
            GMP::RefCountPtrC<KRT::Compute3DResultC> spAgain;
            ASSERT_TRUE(oLine.ComputeAtDistance(dAt, 0.0, 0.0, spTaken, spInside)) << strWhere;
            // The same distance is evaluated twice on purpose: both ways change the information
            // they are given, so sharing one would let the first way influence the second.
            ASSERT_TRUE(oLine.ComputeAtDistance(dAt, 0.0, 0.0, spEvaluated, spAgain)) << strWhere;
            GMP::RefCountPtrC<KRT::Compute3DResultC> spTakenEnd;
            ASSERT_TRUE(oLine.ComputeAtElementEnd(dEnd, *spInside, spTaken, spTakenEnd)) << strWhere;
            // spEvaluated already stands on element n, which lets the evaluation at the joint stay
            // there instead of moving to the neighbour.
            const GMP::RefCountPtrC<KRT::Compute3DResultC> spEvaluatedEnd = EvaluatedEnd(oLine, dEnd, *spAgain, spEvaluated);
            // Checked before the references below are bound, since both pointers are dereferenced
            // there.
            ASSERT_TRUE(spTakenEnd && spEvaluatedEnd) << strWhere;
            const KRT::Compute3DResultC& oOld = *spEvaluatedEnd;
            const KRT::Compute3DResultC& oNew = *spTakenEnd;
            ExpectSamePoint(oOld.GetBasePt(), oNew.GetBasePt(), strWhere + " base");
            ExpectSamePoint(oOld.GetPoint(), oNew.GetPoint(), strWhere + " point");
            ExpectSameValue(oOld.GetHeight(), oNew.GetHeight(), strWhere + " height");
            for (const KRT::AlignmentE eAlignment : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
            {
                const std::string strPart = strWhere + (eAlignment == KRT::ALN_Horizontal ? " plan " : " profile ");
                ExpectSameValue(oOld.GetDirection(eAlignment), oNew.GetDirection(eAlignment), strPart + "direction");
                ExpectSameValue(oOld.GetDistance(eAlignment), oNew.GetDistance(eAlignment), strPart + "distance");
                ExpectSameValue(oOld.GetOffset(eAlignment), oNew.GetOffset(eAlignment), strPart + "offset");
                ExpectSameValue(oOld.GetRadius(eAlignment), oNew.GetRadius(eAlignment), strPart + "radius");
                ExpectSameValue(oOld.GetElementDistance(eAlignment), oNew.GetElementDistance(eAlignment), strPart + "within");
                EXPECT_EQ(oOld.GetElementType(eAlignment), oNew.GetElementType(eAlignment)) << strPart;
                EXPECT_EQ(oOld.GetSecondCode(eAlignment), oNew.GetSecondCode(eAlignment)) << strPart;
                EXPECT_EQ(oOld.GetExtStatus(eAlignment), oNew.GetExtStatus(eAlignment)) << strPart;
            }
            // The information stands on the element either way.
            EXPECT_EQ(n, spTaken->GetElementIndex(KRT::ALN_Horizontal)) << strWhere;
            EXPECT_EQ(spEvaluated->GetElementIndex(KRT::ALN_Horizontal), spTaken->GetElementIndex(KRT::ALN_Horizontal)) << strWhere;
        }
    }
}
} // namespace ElementEndCheck
