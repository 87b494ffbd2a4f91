#include "LandXmlToJbX/ImportCommand.h"

int main(int argc, char** argv)
{
    return LandXmlToJbX::RunLandXmlImportCommand(argc, argv);
}
