#pragma once

namespace GUI
{
class ModelC;
class ModelHandlerC;
}

namespace CV
{
// Model ids of the road library and its add-ons.
enum ModelIdE : unsigned long
{
    MODEL_Road = 1,
    MODEL_RoadConfig = 2,
    MODEL_ObjectWizard = 3,
    MODEL_TunnelConfiguration = 12,
    MODEL_TunnelObjectWizard = 13,
    MODEL_TunnelScan = 14,
    MODEL_TunnelCheck = 15,
    MODEL_TunnelStakeout = 16,
    MODEL_RailConfiguration = 22,
    MODEL_RailObjectWizard = 23
};

// The process-wide registry through which the road library and its add-ons share their
// item models: one model handler per id 1 to 30, each holding one counted reference.
class ModelManagerC
{
public:
    static constexpr unsigned long MAX_MODEL_ID = 30;

    static ModelManagerC* Instance();
    // Releases every model still held; the next Instance starts empty.
    static void DeleteInstance();

    // False for an id outside 1-30 or a null model (both reported) and for a taken id
    // (silently; the old model stays).
    bool AddModel(GUI::ModelC* poModel, unsigned long ulId);
    // True also for an empty slot; an id outside 1-30 is reported and answers false.
    bool RemoveModel(unsigned long ulId);
    // Null for an empty slot; an id outside 1-30 is reported and answers null.
    GUI::ModelC* GetModel(unsigned long ulId) const;

private:
    ModelManagerC();
    ~ModelManagerC();
    ModelManagerC(const ModelManagerC&) = delete;
    ModelManagerC& operator=(const ModelManagerC&) = delete;

    static bool IsValidId(unsigned long ulId);

    GUI::ModelHandlerC* m_poHandlers;
};
} // namespace CV
