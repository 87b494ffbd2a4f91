#pragma once
#include "CVE_HzElementSelectionDialog.h"
#include "CVE_HzElementSelectionController.h"

namespace CVE
{
// The input methods of the profile's elements.
enum VertElementMethodE : short
{
    VEM_LengthEndElevation = 1,
    VEM_EndChainageEndElevation = 2,
    VEM_LengthGrade = 3,
    VEM_EndChainageGrade = 4,
    VEM_ParabolaParamEndElevation = 5,
    VEM_3Elevations = 6,
    VEM_RadiusLengthEndElevation = 7,
    VEM_RadiusEndChainageEndElevation = 8,
    VEM_RadiusGrade = 9,
};

// The kind of a new element of the profile (straight, parabola, curve) and the input method
// of the element to edit, kept per kind in the configuration.
class VertElementSelectionDialogC : public HzElementSelectionDialogC
{
public:
    explicit VertElementSelectionDialogC(CVEditorModelC* poModel);

protected:
    std::vector<std::pair<long, unsigned long>> GetTypes() const override;
    std::vector<short> GetMethods(long lType) const override;
    unsigned long GetMethodToken(long lType, short nMethod) const override;
    short* StoredMethod(long lType) const override;
};

// The choice before an element editor of the profile opens; F1 keeps it, Back leaves it.
class VertElementSelectionControllerC : public HzElementSelectionControllerC
{
public:
    explicit VertElementSelectionControllerC(CVEditorModelC* poModel);

protected:
    HzElementSelectionDialogC* CreateDialog(CVEditorModelC* poModel) const override;
};
} // namespace CVE
