#pragma once
#include "AlidorTestSupport.h"

#include "CVE_PIList.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_Reference2D.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace AlidorTest
{
// A PI list over the model's working copy of the plan, rows given as the surveyor types
// them, and the independent geometry the written elements are held against.
class PIListTest : public DesignFileTest
{
protected:
    void SetUp() override
    {
        DesignFileTest::SetUp();
        m_oModel.m_pAlignmentCopy = std::make_unique<GTK::GtkReference2DC>(4, false);
    }
    // The list read from the working copy as it stands.
    CVE::PIListIteratorC& OpenList()
    {
        m_poList = std::make_unique<CVE::PIListIteratorC>(&m_oModel);
        return *m_poList;
    }
    static CVE::PIRowDataC* Row(double dEasting, double dNorthing, CVE::PIElementTypeE eType = CVE::PIE_None,
                                double dRadius = 0.0, double dLengthIn = 0.0, double dLengthOut = 0.0)
    {
        auto* poRow = new CVE::PIRowDataC;
        poRow->m_dEasting = dEasting;
        poRow->m_dNorthing = dNorthing;
        poRow->m_eType = eType;
        poRow->m_dRadius = dRadius;
        poRow->m_dLengthIn = dLengthIn;
        poRow->m_dLengthOut = dLengthOut;
        return poRow;
    }
    // A list of the rows in their order, whatever the copy holds.
    CVE::PIListIteratorC& ListOf(std::initializer_list<CVE::PIRowDataC*> lstRows)
    {
        CVE::PIListIteratorC& oList = OpenList();
        oList.DeleteAllRows();
        for (CVE::PIRowDataC* poRow : lstRows)
        {
            oList.InsertRow(poRow);
        }
        return oList;
    }
    // A PI at the origin between a tangent coming in from the south and one leaving in
    // the azimuth given (degrees, clockwise from north), 500 m out on both sides.
    CVE::PIListIteratorC& Corner(double dAzimuthOutDeg, CVE::PIRowDataC* poPI)
    {
        const double dOut = dAzimuthOutDeg * std::numbers::pi / 180.0;
        poPI->m_dEasting = 0.0;
        poPI->m_dNorthing = 0.0;
        return ListOf({Row(0.0, -500.0), poPI, Row(500.0 * std::sin(dOut), 500.0 * std::cos(dOut))});
    }
    std::int32_t Build(CVE::PIListIteratorC& oList)
    {
        CVE::PIListResultC oResult;
        return oList.BuildAlignment(oResult).m_eResult;
    }
    const GTK::GtkReference2DC& Plan() const { return *m_oModel.m_pAlignmentCopy; }
    std::vector<long> Types() const
    {
        std::vector<long> vecTypes;
        for (std::uint32_t i = 0; i < Plan().GetSegmentCount(); ++i)
        {
            vecTypes.push_back(Plan().GetSegment(i)->GetGeometryType());
        }
        return vecTypes;
    }

    // The clothoid of parameter A at arc length l from its straight end, by the Fresnel
    // integrals' series: abscissa x and offset y.
    static void Fresnel(double dParameter, double dLength, double& dX, double& dY)
    {
        const double dScale = 2.0 * dParameter * dParameter;
        dX = 0.0;
        dY = 0.0;
        double dFactorial = 1.0; // (2n)!
        for (int n = 0; n < 12; ++n)
        {
            const double dSign = n % 2 == 0 ? 1.0 : -1.0;
            if (n > 0)
            {
                dFactorial *= (2.0 * n - 1.0) * (2.0 * n);
            }
            dX += dSign * std::pow(dLength, 4 * n + 1) / ((4.0 * n + 1.0) * dFactorial * std::pow(dScale, 2 * n));
            dY += dSign * std::pow(dLength, 4 * n + 3) /
                  ((4.0 * n + 3.0) * dFactorial * (2.0 * n + 1.0) * std::pow(dScale, 2 * n + 1));
        }
    }
    // Shift p of the arc and abscissa k of its shifted start for a clothoid into radius R.
    static void Shift(double dRadius, double dLength, double& dShift, double& dAbscissa)
    {
        double dX = 0.0;
        double dY = 0.0;
        Fresnel(std::sqrt(dRadius * dLength), dLength, dX, dY);
        const double dTau = dLength / (2.0 * dRadius);
        dShift = dY - dRadius * (1.0 - std::cos(dTau));
        dAbscissa = dX - dRadius * std::sin(dTau);
    }
    // The tangent lengths of a clothoid-arc-clothoid set from the series above.
    static void Tangents(double dRadius, double dLengthIn, double dLengthOut, double dDeflection, double& dT1,
                         double& dT2)
    {
        double dP1 = 0.0;
        double dK1 = 0.0;
        double dP2 = 0.0;
        double dK2 = 0.0;
        Shift(dRadius, dLengthIn, dP1, dK1);
        Shift(dRadius, dLengthOut, dP2, dK2);
        dT1 = (dRadius + dP2) / std::sin(dDeflection) - (dRadius + dP1) / std::tan(dDeflection) + dK1;
        dT2 = (dRadius + dP1) / std::sin(dDeflection) - (dRadius + dP2) / std::tan(dDeflection) + dK2;
    }

    std::unique_ptr<CVE::PIListIteratorC> m_poList;
};
} // namespace AlidorTest
