// The offset line and the design point of the key-in model, computed by the toolkit.
#include "DDN_Model.h"

#include "DDN_ModelData.h"
#include "GTK_DesignPointsManager.h"
#include "GTK_Model.h"

#include "ABL/MessageBoxC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>

namespace DDN
{
namespace
{
constexpr long TEXTS = 12301;
constexpr long MSG_OnExtension = 5414;
constexpr long MSG_AtAreaStart = 5415;
constexpr long MSG_AtVertex = 5416;
constexpr unsigned long TOK_OnExtension = 75;
constexpr unsigned long TOK_AtVertex = 76;
constexpr unsigned long TOK_Before = 77;
constexpr unsigned long TOK_Bisector = 78;
constexpr unsigned long TOK_After = 79;
constexpr unsigned long TOK_AfterOrBisector = 81;
constexpr unsigned long TOK_BeforeOrBisector = 82;
constexpr long KIND_Question = 2;
// Chainages are sums of floating-point lengths, so a vertex counts as the end when it lies within
// this tolerance, not only when the values are equal.
constexpr double END_TOLERANCE = 0.0001;

bool IsArea(const GTK::GtkReferenceGeometryC& oReference)
{
    const int nType = oReference.GetReferenceType();
    return nType == GTK::RT_Area2D || nType == GTK::RT_Area3D;
}

void AddKey(GUI::MessageDialogC& oBox, long lKey, unsigned long ulToken)
{
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(TEXTS, ulToken);
    oBox.SetFunctionKey(static_cast<unsigned short>(lKey), oKey);
}

// Shows a question with the given keys, each labelled by its text, and returns the result of the
// box once it has run. Callers must also handle a result that is none of their keys.
long Ask(long lNumber, unsigned long ulText, const std::vector<std::pair<long, unsigned long>>& vecKeys)
{
    GUI::MessageDialogC oBox(KIND_Question);
    oBox.SetMessageId(KIND_Question, lNumber);
    oBox.SetText(StringC(TEXTS, ulText));
    for (const auto& [lKey, ulToken] : vecKeys)
        AddKey(oBox, lKey, ulToken);
    oBox.Run();
    return oBox.GetResult();
}
} // namespace

// A value tells the caller to return it at once; nullopt tells it to compute. The toolkit model is
// not created here, so GetGtkModel must have been called before either computation. Once nullopt
// is returned, callers may use m_poGtkModel without testing it.
std::optional<bool> DMDataNewModelC::UnchangedAnswer() const
{
    if (m_poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (m_poModelData->m_oOffsetSettings.m_bChanged)
        return std::nullopt;
    // Unchanged settings keep what was computed; without a result that is the caller's fault.
    if (m_poGtkModel->m_poReference == nullptr)
        UTL_ASSERT_TEXT("false");
    return m_poGtkModel->m_poReference != nullptr;
}

bool DMDataNewModelC::ComputeOffsetLine()
{
    if (const std::optional<bool> oAnswer = UnchangedAnswer())
        return *oAnswer;
    OffsetLineSettingsC& oSettings = m_poModelData->m_oOffsetSettings;
    // The sign selects the side: an offset of 2.5 becomes -2.5 when reversed. The stored setting
    // itself stays as entered.
    const double dOffset = oSettings.m_bReverse ? -oSettings.m_dOffset : oSettings.m_dOffset;
    // On failure m_bChanged stays set, so the next call computes again instead of answering from
    // the old result.
    if (!m_poGtkModel->CreateOffsetReferenceGeometry(dOffset))
        return false;
    oSettings.m_bChanged = false;
    return true;
}

// Builds the reference geometry, places a new design points manager on it and goes to the entered
// chainage. The type of the point found there decides whether the surveyor has to be asked.
bool DMDataNewModelC::ComputeDesignPoint()
{
    if (const std::optional<bool> oAnswer = UnchangedAnswer())
        return *oAnswer;
    OffsetLineSettingsC& oSettings = m_poModelData->m_oOffsetSettings;
    if (!m_poGtkModel->CreateReferenceGeometry())
        return false;
    GTK::GtkReferenceGeometryC* poReference = m_poGtkModel->m_poReference;
    if (poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double dStart = poReference->GetStartChainage();
    const double dLength = poReference->GetLength();
    const double dEnd = dStart + dLength;
    double dOffset = oSettings.m_dOffset;
    double dChainage = oSettings.m_dChainage;
    // Reversed, the chainage counts from the other end and the offset changes side.
    if (oSettings.m_bReverse)
    {
        dOffset = -dOffset;
        // Mirrors the chainage within the line. With a start of 100 and a length of 50 the end is
        // 150, and an entered 110 becomes 100 + (150 - 110) = 140, again 10 from the end it is
        // counted from.
        dChainage = dStart + (dEnd - dChainage);
    }
    m_poDesignPointsManager = std::make_unique<GTK::GtkDesignPointsManagerC>(
        poReference, dOffset, dLength * 0.5, 0xFFFFFFFFu, 0u, false, 1.0, 1.0, false);
    m_poDesignPointsManager->GoToChainage(dChainage);
    const GTK::DesignPointC& oPoint = m_poDesignPointsManager->GetCurrentPoint();
    // Leaves m_bChanged set, so the same settings are tried again on the next call.
    if (oPoint.m_eError != GTK::DPE_None)
        return false;
    oSettings.m_bChanged = false;
    // Only three types need attention: the start of an area, a vertex, and a point on the
    // extension. The last is accepted too, and the surveyor is merely told about it.
    switch (oPoint.m_eType)
    {
    case GTK::DPT_BOP_BPF:
        if (!IsArea(*poReference))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        return AskAtAreaStart();
    case GTK::DPT_APB: return AskAtVertex(dEnd);
    case GTK::DPT_Extension:
        ABL::MessageBoxC(1, MSG_OnExtension, TEXTS, TOK_OnExtension, GUI::MessageDialogC::BTN_Ok).Run();
        return true;
    default: return true;
    }
}

bool DMDataNewModelC::AskAtAreaStart()
{
    // With false the next point is only looked at; with true the manager moves on to it. If no
    // offset angle point follows, there is nothing to choose and the current point stands.
    const GTK::DesignPointC* poNext = m_poDesignPointsManager->GetNextPoint(false);
    if (poNext == nullptr || poNext->m_eType != GTK::DPT_AnglePointOffset)
        return true;
    const bool bReverse = m_poModelData->m_oOffsetSettings.m_bReverse;
    // Two of the three choices are offered here: the bisector on F3 and one side, which is F5
    // (after) normally and F1 (before) when reversed.
    const long lAnswer = Ask(MSG_AtAreaStart, bReverse ? TOK_BeforeOrBisector : TOK_AfterOrBisector,
                             {{bReverse ? GUI::FKEY_F1 : GUI::FKEY_F5, bReverse ? TOK_Before : TOK_After}, {GUI::FKEY_F3, TOK_Bisector}});
    // The manager already stands on the bisector point, so F3 needs no step. The other key moves
    // one point on, to the offset angle point seen above.
    if (lAnswer == GUI::FKEY_F3)
        return true;
    if ((lAnswer == GUI::FKEY_F1 || lAnswer == GUI::FKEY_F5) &&
        m_poDesignPointsManager->GetNextPoint(true)->m_eType == GTK::DPT_AnglePointOffset)
        return true;
    UTL_ASSERT_TEXT("false");
    return false;
}

// Moves the manager's current point as it searches. After a failure the manager stays where the
// search stopped and does not return to its starting point.
bool DMDataNewModelC::StepToType(const std::vector<std::uint32_t>& vecTypes)
{
    // Each step moves on by one point at most: the list's length bounds the walk.
    for (size_t n = 0; n <= m_poDesignPointsManager->GetMergedPoints().size(); ++n)
    {
        const std::uint32_t eType = m_poDesignPointsManager->GetNextPoint(true)->m_eType;
        if (std::find(vecTypes.begin(), vecTypes.end(), eType) != vecTypes.end())
            return true;
        if (eType == GTK::DPT_Extension)
            return false;
    }
    return false;
}

// The manager stands on the first of the points that share this vertex. Each answer either keeps
// that point or steps on to the one wanted, which then is the current point for the caller.
bool DMDataNewModelC::AskAtVertex(double dEndChainage)
{
    const GTK::DesignPointC& oPoint = m_poDesignPointsManager->GetCurrentPoint();
    const bool bReverse = m_poModelData->m_oOffsetSettings.m_bReverse;
    // At the end of an area only one side and the bisector are offered. The chainage is read
    // before any step, while the manager is still at the vertex.
    const bool bAtEnd =
        IsArea(*m_poGtkModel->m_poReference) && std::fabs(oPoint.m_dChainage - dEndChainage) <= END_TOLERANCE;
    bool bAccepted = false;
    if (!bAtEnd)
    {
        const long lAnswer = Ask(MSG_AtVertex, TOK_AtVertex,
                                 {{GUI::FKEY_F1, TOK_Before}, {GUI::FKEY_F3, TOK_Bisector}, {GUI::FKEY_F5, TOK_After}});
        // Reversing swaps which side comes first. Forward, F1 (before) keeps the current point and
        // F5 (after) steps to the offset angle point; reversed, F5 keeps it and F1 steps. F3 steps
        // to a bisector point in both cases.
        if (lAnswer == GUI::FKEY_F1)
            bAccepted = !bReverse || StepToType({GTK::DPT_AnglePointOffset});
        else if (lAnswer == GUI::FKEY_F3)
            bAccepted = StepToType({GTK::DPT_BPB, GTK::DPT_BPF, GTK::DPT_BOP_BPF, GTK::DPT_EOP_BPB});
        else if (lAnswer == GUI::FKEY_F5)
            bAccepted = bReverse || StepToType({GTK::DPT_AnglePointOffset});
        else
            UTL_ASSERT_TEXT("false");
    }
    else
    {
        const long lAnswer = Ask(MSG_AtVertex, bReverse ? TOK_AfterOrBisector : TOK_BeforeOrBisector,
                                 {{bReverse ? GUI::FKEY_F5 : GUI::FKEY_F1, bReverse ? TOK_After : TOK_Before}, {GUI::FKEY_F3, TOK_Bisector}});
        // The side key shown keeps the current point. For the bisector the manager goes to its
        // last point, which has to be of type DPT_EOP_BPB to be accepted.
        if (lAnswer == GUI::FKEY_F1 || lAnswer == GUI::FKEY_F5)
            bAccepted = true;
        else if (lAnswer == GUI::FKEY_F3)
            bAccepted = m_poDesignPointsManager->GetLastPoint(true)->m_eType == GTK::DPT_EOP_BPB;
        else
            UTL_ASSERT_TEXT("false");
    }
    if (!bAccepted)
        UTL_ASSERT_TEXT("false");
    return bAccepted;
}
} // namespace DDN
