/*
 * Keeps the state that the reference dialogs share and manages the lifetime of the reference in
 * it. The model deletes m_poReference itself, while the iterators, the segment copy and the
 * database are only pointed to. GetReference2D turns the design state into the plan or profile to
 * work on, and the point helpers read job points inside a transaction that the caller has opened.
 * Failures mostly surface as an assertion with a null, empty or false result, so callers have to
 * test what they get.
 */
#include "GTK_Model.h"

#include "GTK_Reference3D.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr int LOG_LEVEL = 6;
constexpr long BOX_KIND_ERROR = 1;

// Clears the pointer without deleting its object. Whoever sets such a member has to clear it
// before the model is destroyed, or the assertion fires.
template <class PointerT>
void ForgetLeftOver(PointerT*& poPointer)
{
    if (poPointer != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        poPointer = nullptr;
    }
}
} // namespace

GtkModelC::GtkModelC() : m_eDevice(ABL::AppSystemInfoC::Instance()->GetDefaultDevice())
{
}

GtkModelC::~GtkModelC()
{
    ForgetLeftOver(m_poReferencesListIter);
    ForgetLeftOver(m_poSegmentListIter);
    ForgetLeftOver(m_poSavedSegmentListIter);
    ForgetLeftOver(m_pSegmentCopy);
    m_poDatabase = nullptr;
    DeleteReferenceGeometry();
}

void GtkModelC::DeleteReferenceGeometry()
{
    if (m_poReference == nullptr)
    {
        return;
    }
    // The reported type decides the class through which the object is deleted, so it has to agree
    // with the class that was created.
    switch (m_poReference->GetReferenceType())
    {
    case RT_Line2D:
    case RT_Area2D:
        delete dynamic_cast<GtkReference2DC*>(m_poReference);
        break;
    case RT_Line3D:
    case RT_Area3D:
        delete dynamic_cast<GtkReference3DC*>(m_poReference);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
    // Clearing the pointer makes a repeated call harmless, such as the destructor's after an
    // explicit delete.
    m_poReference = nullptr;
}

GtkReference2DC* GtkModelC::GetReference2D() const
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    if (m_eDesignState == DES_Vertical)
    {
        auto* poReference3D = dynamic_cast<GtkReference3DC*>(m_poReference);
        if (poReference3D == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        // The profile belongs to the 3D reference and goes away with it, so it must not be deleted
        // by the caller.
        return poReference3D->GetVerticalAlignment();
    }
    // A 3D reference is itself a GtkReference2DC, its plan, so this cast serves both kinds.
    return dynamic_cast<GtkReference2DC*>(m_poReference);
}

long GtkModelC::ReportResult(long lResult) const
{
    UTL_LOG(LOG_LEVEL, "LRESULT Error : %ld\n", lResult);
    UTL_ASSERT_TEXT("false");
    // The result is 1 whatever code was passed in; the code itself goes only to the log.
    return 1;
}

void GtkModelC::ReportError(const ODM::DbErrorC& oError) const
{
    UTL_LOG(LOG_LEVEL, "Exception catched (%ld)\n", oError.GetCode());
    UTL_ASSERT_TEXT("false");
}

void GtkModelC::ReportError() const
{
    UTL_ASSERT_TEXT("false");
}

ODM::DbObjectC GtkModelC::GetVertexPoint(const GMP::Point3DC& oVertex, ODM::DbDatabaseC* poJob)
{
    UTL_VERIFY(0 != ODM::DbTransactionC::Current());
    // Id 0 marks a vertex that is tied to no job point. It gives the same empty object as a failed
    // search, so the caller cannot tell the two apart.
    if (poJob == nullptr || oVertex.GetJobPointId() == 0)
    {
        return ODM::DbObjectC();
    }
    try
    {
        return poJob->FindPointByUniqueId(oVertex.GetJobPointId());
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return ODM::DbObjectC();
    }
}

bool GtkModelC::GetPointPosition(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition, bool bRethrow)
{
    UTL_VERIFY(0 != ODM::DbTransactionC::Current() && ODM::DbTransactionC::Current()->Is_active());
    if (oPoint.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!ABL::DBCommonFunctionsC::ReadPointPosition(oPoint, oPosition))
    {
        return false;
    }
    // Grid positions are returned as read; every other kind has to pass through the converter
    // below.
    if (oPosition.GetCoordinateKind() == SensorData::PositionC::CK_Grid)
    {
        return true;
    }
    try
    {
        const CVT::ConverterC oConverter;
        if (oPosition.GetDimension() < 2)
        {
            return false;
        }
        // The source is copied because the conversion writes its result into oPosition.
        const SensorData::PositionC oStored = oPosition;
        oConverter.Convert(oStored, oPosition);
        return true;
    }
    catch (const CVT::ErrorC& oError)
    {
        // With bRethrow the caller handles the error and no message box appears.
        if (bRethrow)
        {
            throw CVT::ErrorC(oError);
        }
        const unsigned long ulToken = CVT::ConverterMessageToken(oError.GetErrorCode());
        ABL::MessageBoxC oBox(BOX_KIND_ERROR, static_cast<long>(ulToken), 0, ulToken);
        oBox.Run();
        return false;
    }
}

// Up to 12 the bit number equals the type, except that 7 shares bit 5 with type 5. Later types
// move down over the gaps: 14 to 17 take bits 13 to 16, and 19 takes bit 17. Types 13 and 18 are
// invalid, so a plain shift by the type would give wrong masks.
std::uint32_t GtkModelC::GetGeometryTypeMask(int nGeometryType)
{
    switch (nGeometryType)
    {
    case 0:
        return 0x1;
    case 1:
        return 0x2;
    case 2:
        return 0x4;
    case 3:
        return 0x8;
    case 4:
        return 0x10;
    case 5:
    case 7:
        return 0x20;
    case 6:
        return 0x40;
    case 8:
        return 0x100;
    case 9:
        return 0x200;
    case 10:
        return 0x400;
    case 11:
        return 0x800;
    case 12:
        return 0x1000;
    case 14:
        return 0x2000;
    case 15:
        return 0x4000;
    case 16:
        return 0x8000;
    case 17:
        return 0x10000;
    case 19:
        return 0x20000;
    default:
        UTL_ASSERT_TEXT("false");
        return 0;
    }
}

GtkModelC* GtkModelC::Cast(GUI::ModelC* poModel)
{
    auto* poGtkModel = dynamic_cast<GtkModelC*>(poModel);
    // A null argument ends here too, since the cast of null is null.
    if (poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poGtkModel;
}
} // namespace GTK
