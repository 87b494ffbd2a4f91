#pragma once
// The demo's rail design as the rail benchmarks use it: imported as the rail job DemoRail
// into a data folder and its track "Track" taken from the rail task.
#include "CV_ConfigContainer.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ModelManager.h"
#include "CVL_RailConfig.h"
#include "CVL_RailLayer.h"
#include "CVL_TaskOWizardModel.h"
#include "LandXmlToJbX/ImportCommand.h"

#include <string>
#include <vector>

namespace DemoRail
{
inline CV::ConfigContainerC& Container()
{
    return *CV::ConfigContainerC::Instance();
}

inline CVL::TaskObjectWizardModelC& RailTask()
{
    return *dynamic_cast<CVL::TaskObjectWizardModelC*>(CV::ModelManagerC::Instance()->GetModel(CVL::RailConfigC::MODEL_RailTask));
}

inline bool Import(const std::string& strDataRoot)
{
    std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml", std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-rail.xml",
                                        "--job", "DemoRail", "--device", "local", "--data", strDataRoot, "--kind", "rail"};
    std::vector<char*> vecArgv;
    for (std::string& strArg : vecArgs)
    {
        vecArgv.push_back(strArg.data());
    }
    return LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()) == 0;
}

// The job opened as the alignment job and its track; null when either fails.
inline GMP::RefCountPtrC<CVL::RailLayerC> OpenTrack()
{
    CV::JobConfigI* poJobConfig = Container().GetActiveConfig()->GetJobConfig();
    poJobConfig->SetJobName(StringC(L"DemoRail"));
    if (!poJobConfig->Open())
    {
        return {};
    }
    CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    RailTask().Reset(1);
    if (!RailTask().GetLayerFromDb())
    {
        return {};
    }
    GMP::RefCountPtrC<CVL::RailLayerC> spTrack;
    for (size_t n = 0; n < RailTask().GetLayerCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        RailTask().GetLayer(spLayer, n);
        if (spLayer && spLayer->GetName() == std::string("Track"))
        {
            spTrack = GMP::RefCountPtrC<CVL::RailLayerC>(dynamic_cast<CVL::RailLayerC*>(spLayer.Get()));
        }
    }
    return spTrack;
}
} // namespace DemoRail
