#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "SUV_SurfaceManager.h"
#include "SUV_TriangulationEngine.h"

namespace SUV
{
class PointListIteratorC;
class SurVolConfigModelC;

// The one model of the surfaces and volumes application: the surfaces of the job, the
// triangulation engine, what the volume and store pages edit, and the choices that lead
// the user from one controller to the next.
class SurVolModelC : public GUI::ModelC
{
public:
    // Survey modes of the survey pages.
    static constexpr long ROLE_BoundaryPoints = 100;
    static constexpr long ROLE_SurfacePoints = 101;

    SurVolModelC();
    ~SurVolModelC() override;

    // Null, with an assertion, before a configuration model was handed over.
    SurVolConfigModelC* GetConfigModel() const;
    void SetConfigModel(SurVolConfigModelC* poConfigModel);
    StringC& GetConfigArchivePath() { return m_strConfigArchivePath; }

    // Adds the points of the newest reference-plane scan of the job to the current surface
    // and says how many were added (and how many refused).
    void AddRefPlanePoints();

    SurfaceManagerC m_oSurfaceManager;
    TriangulationEngineC m_oTrigEngine;
    long m_nVolumeMethod = 1;
    double m_dReferenceHeight = 0.0;
    StringC m_strElevationPointId;
    StringC m_strDxfFileName;
    StringC m_strDxfFolder;
    long m_nDxfMemoryDevice = 0;
    long m_nDxfFolderIndex = 1;
    bool m_bFitMap = true;
    long m_nPointRole = ROLE_SurfacePoints;
    // Welcome choice: 2 survey, 3 scan, 4 triangulate, 5 existing surface; 1 while the user
    // works in the surface-task menu.
    long m_nSelectedTask = 1;
    // Surface-task choice, 1 to 6.
    long m_nDefaultTask = 4;
    bool m_bOpenPointsPage = false;
    PointListIteratorC* m_poPointListIterator = nullptr;

private:
    StringC m_strConfigArchivePath;
    GUI::ModelHandlerC m_oConfigModelHandler;
};

// The application's model of a page or controller; null, with an assertion, when it has
// another or none.
SurVolModelC* SurVolModelOf(const GUI::ModelHandlerC& oHandler);
// A page takes the application's model only; another is refused with an assertion.
bool AcceptSurVolModel(GUI::ModelHandlerC& oHandler, GUI::ModelC* poModel);
} // namespace SUV
