/*
 * Joins a label and an exchangeable input part into one line of a dialog. The table of kinds
 * decides which part is made for an input type: a text input, a combo box or a number input with
 * its quantity and decimals. The part and m_nInputType are always replaced together, and the typed
 * getters rely on that when they cast the part without a check. User input comes in through
 * OnTextEntered, OnSelect and OnEnter, which first ask TakesInput, and changes are then reported
 * through the subject of the line.
 */
#include "GUI/ComboLineCtrlC.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ConfigC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"

namespace GUI
{
namespace
{
// The framework's area and volume kinds (square and cubic metres).
constexpr short IC_AREA = 19;
constexpr short IC_VOLUME = 31;

// The kinds, their names on the screen and the part each is made with.
struct InputKindS
{
    short nType;
    const char* pszName;
    // Used for number parts only, and not for angles, which take theirs from the configuration.
    unsigned short unDecimals;
};
// A kind missing here is unknown to the whole class: FindKind returns null and both setters refuse
// it.
constexpr InputKindS s_aKinds[] = {
    {ComboLineCtrlC::IC_String, "combo/string", 0},      {ComboLineCtrlC::IC_Integer, "combo/integer", 0},
    {ComboLineCtrlC::IC_Float, "combo/float", 3},        {ComboLineCtrlC::IC_Value, "combo/value", 3},
    {ComboLineCtrlC::IC_Distance, "combo/distance", 3},  {ComboLineCtrlC::IC_Chainage, "combo/chainage", 3},
    {ComboLineCtrlC::IC_Angle, "combo/angle", 4},        {ComboLineCtrlC::IC_ComboBox, "combo/box", 0},
    {ComboLineCtrlC::IC_ComboBoxDyn, "combo/dynbox", 0}, {ComboLineCtrlC::IC_SubDistance, "combo/subdistance", 3},
    {ComboLineCtrlC::IC_AngleHz, "combo/anglehz", 4},    {ComboLineCtrlC::IC_Grade, "combo/grade", 3},
    {ComboLineCtrlC::IC_BGrade, "combo/slope", 3},       {ComboLineCtrlC::IC_GradeA, "combo/gradea", 3},
    {ComboLineCtrlC::IC_GradeB, "combo/gradeb", 3},     {IC_AREA, "combo/area", 3},
    {IC_VOLUME, "combo/volume", 3},                     {ComboLineCtrlC::IC_AngleAz, "combo/angleaz", 4},
    {ComboLineCtrlC::IC_Time, "combo/time", 0},         {ComboLineCtrlC::IC_Date, "combo/date", 0},
    {ComboLineCtrlC::IC_Fraction, "combo/fraction", 2}};

const InputKindS* FindKind(short nType)
{
    for (const InputKindS& oKind : s_aKinds)
    {
        if (oKind.nType == nType)
        {
            return &oKind;
        }
    }
    return nullptr;
}

bool IsComboKind(short nType)
{
    return nType == ComboLineCtrlC::IC_ComboBox || nType == ComboLineCtrlC::IC_ComboBoxDyn;
}

// Kinds without a case of their own, such as IC_Integer, IC_Float and IC_Value, are plain numbers.
ComboLineNumberInputC::QuantityE QuantityOf(short nType)
{
    switch (nType)
    {
    case ComboLineCtrlC::IC_Distance:
    case ComboLineCtrlC::IC_SubDistance:
    case ComboLineCtrlC::IC_Chainage: return ComboLineNumberInputC::Q_Length;
    case ComboLineCtrlC::IC_Angle:
    case ComboLineCtrlC::IC_AngleHz:
    case ComboLineCtrlC::IC_AngleAz: return ComboLineNumberInputC::Q_Angle;
    case ComboLineCtrlC::IC_BGrade: return ComboLineNumberInputC::Q_Slope;
    case IC_AREA: return ComboLineNumberInputC::Q_Area;
    case IC_VOLUME: return ComboLineNumberInputC::Q_Volume;
    case ComboLineCtrlC::IC_Time: return ComboLineNumberInputC::Q_Time;
    case ComboLineCtrlC::IC_Date: return ComboLineNumberInputC::Q_Date;
    case ComboLineCtrlC::IC_Fraction: return ComboLineNumberInputC::Q_Percent;
    case ComboLineCtrlC::IC_Grade:
    case ComboLineCtrlC::IC_GradeA:
    case ComboLineCtrlC::IC_GradeB: return ComboLineNumberInputC::Q_Grade;
    default: return ComboLineNumberInputC::Q_Number;
    }
}

// The caller owns the new part.
ComboLineInputC* CreateInput(const InputKindS& oKind)
{
    if (oKind.nType == ComboLineCtrlC::IC_String)
    {
        return new ComboLineStringInputC();
    }
    if (IsComboKind(oKind.nType))
    {
        return new ComboBoxDynCtrlC();
    }
    const ComboLineNumberInputC::QuantityE eQuantity = QuantityOf(oKind.nType);
    // Angles show the decimals of the surveyor's setting.
    const unsigned short unDecimals =
        eQuantity == ComboLineNumberInputC::Q_Angle ? ConfigC::Instance()->GetDecimalPlacesAngle() : oKind.unDecimals;
    return new ComboLineNumberInputC(unDecimals, oKind.nType == ComboLineCtrlC::IC_Integer, eQuantity);
}

// Whether a part made elsewhere is of the class that a kind needs.
bool FitsKind(ComboLineInputC* poInput, short nType)
{
    if (nType == ComboLineCtrlC::IC_String)
    {
        return dynamic_cast<ComboLineStringInputC*>(poInput) != nullptr;
    }
    if (IsComboKind(nType))
    {
        return dynamic_cast<ComboBoxDynCtrlC*>(poInput) != nullptr;
    }
    auto* poNumber = dynamic_cast<ComboLineNumberInputC*>(poInput);
    // Among number parts only whole or not whole is compared; the quantity of the part is not
    // looked at.
    return poNumber != nullptr && poNumber->IsInteger() == (nType == ComboLineCtrlC::IC_Integer);
}
} // namespace

ComboLineCtrlC::ComboLineCtrlC(short nInputType, long lId) : BaseCtrlC(lId)
{
    // An unknown type falls back to a text input, so the line has a part from the start and the
    // other methods use m_poInput without a null check.
    if (!SetInputInputControlType(nInputType))
    {
        SetInputInputControlType(IC_String);
    }
}

ComboLineCtrlC::~ComboLineCtrlC() = default;

bool ComboLineCtrlC::IsKnownInputType(short nInputType)
{
    return FindKind(nInputType) != nullptr;
}

bool ComboLineCtrlC::SetInputInputControlType(short nInputType)
{
    const InputKindS* poKind = FindKind(nInputType);
    if (poKind == nullptr)
    {
        return false;
    }
    // The old part is destroyed with its value, so pointers taken earlier from the getters must
    // not be used after this.
    m_poInput.reset(CreateInput(*poKind));
    m_nInputType = nInputType;
    return true;
}

bool ComboLineCtrlC::SetInputCtrl(ComboLineInputC* poInput, short nInputType)
{
    // The line takes ownership only when true is returned; a refused part still belongs to the
    // caller.
    if (poInput == nullptr || !IsKnownInputType(nInputType) || !FitsKind(poInput, nInputType))
    {
        return false;
    }
    m_poInput.reset(poInput);
    m_nInputType = nInputType;
    return true;
}

void ComboLineCtrlC::SetLabel(long lModule, unsigned long ulToken)
{
    // The text is looked up now, while module and token are kept for GetLabel.
    BaseCtrlC::SetLabel(StringC(lModule, ulToken));
    m_lLabelModule = lModule;
    m_ulLabelTok = ulToken;
}

void ComboLineCtrlC::SetLabel(const StringC& strLabel)
{
    BaseCtrlC::SetLabel(strLabel);
    // A plain text has no token, and the zero makes GetLabel return false.
    m_lLabelModule = 0;
    m_ulLabelTok = 0;
}

bool ComboLineCtrlC::GetLabel(long& lModule, unsigned long& ulToken) const
{
    lModule = m_lLabelModule;
    ulToken = m_ulLabelTok;
    // Both outputs are written in either case; the result tells whether they name a text.
    return m_ulLabelTok != 0;
}

bool ComboLineCtrlC::SetViewFormat(ViewFormatE eFormat)
{
    // An enum variable can hold other values through a cast, and those are refused.
    if (eFormat != VF_Landscape && eFormat != VF_Portrait)
    {
        return false;
    }
    m_eViewFormat = eFormat;
    return true;
}

bool ComboLineCtrlC::SetWidth(unsigned short unWidth)
{
    // Zero is refused and the former width stays.
    if (unWidth == 0)
    {
        return false;
    }
    m_unWidth = unWidth;
    return true;
}

bool ComboLineCtrlC::SetCaptionWidth(unsigned short unWidth)
{
    if (unWidth == 0)
    {
        return false;
    }
    m_unCaptionWidth = unWidth;
    return true;
}

ComboLineStringInputC* ComboLineCtrlC::GetStringInputCtrl() const
{
    return m_nInputType == IC_String ? static_cast<ComboLineStringInputC*>(m_poInput.get()) : nullptr;
}

ComboLineNumberInputC* ComboLineCtrlC::GetNumberInput(short nInputType) const
{
    // The type passed must be one of the number kinds, because the match with the current type is
    // the only check before the cast.
    return m_nInputType == nInputType ? static_cast<ComboLineNumberInputC*>(m_poInput.get()) : nullptr;
}

ComboLineNumberInputC* ComboLineCtrlC::GetGradeInputCtrl() const
{
    // Any grade kind will do here, whereas GetNumberInput needs the exact type.
    return IsGradeType(m_nInputType) ? static_cast<ComboLineNumberInputC*>(m_poInput.get()) : nullptr;
}

ComboBoxDynCtrlC* ComboLineCtrlC::GetComboBoxInputCtrl() const
{
    return IsComboBox() ? static_cast<ComboBoxDynCtrlC*>(m_poInput.get()) : nullptr;
}

StringC ComboLineCtrlC::GetShownText() const
{
    return m_poInput->GetShownText();
}

const char* ComboLineCtrlC::GetKind() const
{
    // The lookup cannot fail, as only types found in the table are ever stored.
    return FindKind(m_nInputType)->pszName;
}

bool ComboLineCtrlC::TakesInput() const
{
    // The line and its part each have a state, and both must be read-write.
    return GetCtrlState() == CS_ReadWrite && !IsGreyedOut() && m_poInput->GetCtrlState() == CS_ReadWrite;
}

bool ComboLineCtrlC::OnTextEntered(const StringC& strText)
{
    // TakeText runs only if the line takes input, and no event is sent for a text it refuses.
    if (!TakesInput() || !m_poInput->TakeText(strText))
    {
        return false;
    }
    // A text typed into a combo box counts as a choice, so observers get the same event as from
    // OnSelect.
    GetSubject().Notify(IsComboBox() ? EVT_ChoiceChanged : EVT_ValueEntered, GetId());
    return true;
}

bool ComboLineCtrlC::OnSelect(long lEntryId)
{
    ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    // The id must survive the cast to short: 65537 would become 1 and select a wrong entry, so it
    // is refused.
    if (poBox == nullptr || !TakesInput() || lEntryId != static_cast<short>(lEntryId) ||
        !poBox->SetSelectedId(static_cast<short>(lEntryId)))
    {
        return false;
    }
    // Selecting by id does not go through TakeText, which would set this mark, so it is set here
    // before the observers are told.
    poBox->SetUserModified(true);
    GetSubject().Notify(EVT_ChoiceChanged, GetId());
    return true;
}

bool ComboLineCtrlC::OnEnter()
{
    ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    // A box that takes no input does not open its list either.
    return poBox != nullptr && TakesInput() && poBox->OpenList();
}
} // namespace GUI
