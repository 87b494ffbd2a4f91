#pragma once

namespace GUI
{
class ModelC;

// Holds one counted reference to a model (or none). Copying adds a reference;
// assigning or destroying releases the reference held before.
class ModelHandlerC
{
public:
    ModelHandlerC() = default;
    ModelHandlerC(const ModelHandlerC& other);
    ModelHandlerC& operator=(const ModelHandlerC& other);
    virtual ~ModelHandlerC();

    // Takes a reference to the model and releases the previous one. A null model leaves
    // the handler empty and answers false.
    virtual bool SetModel(ModelC* poModel);
    ModelC* GetModel() const { return m_poModel; }

private:
    void Hold(ModelC* poModel);

    ModelC* m_poModel = nullptr;
};
} // namespace GUI
