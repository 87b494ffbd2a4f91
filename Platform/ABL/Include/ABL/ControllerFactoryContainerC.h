#pragma once
#include <functional>
#include <map>

namespace GUI
{
class ControllerC;
}

namespace ABL
{
// The framework's registry of controllers that one library makes for another by a number
// (the surface scan of the reference-plane application, 3001). A library registers its
// maker while it is loaded; a number that no library registered makes nothing.
class ControllerFactoryContainerC
{
public:
    using MakerT = std::function<GUI::ControllerC*(long lArg1, long lArg2)>;

    static ControllerFactoryContainerC* Instance();

    // False for an empty maker or a number that is taken.
    bool Register(long lControllerId, MakerT fnMaker);
    void Unregister(long lControllerId);
    // A new controller the caller owns; null for a number without a maker.
    GUI::ControllerC* CreateController(long lControllerId, long lArg1, long lArg2) const;

private:
    ControllerFactoryContainerC() = default;

    std::map<long, MakerT> m_mapMakers;
};
} // namespace ABL
