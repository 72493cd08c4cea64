/*
 * Builds one application object on first use and never deletes it.
 */
#include "fuzz/common/FuzzSupport.h"

#include "platform/Application.h"

#include <cstdlib>

namespace vbm::fuzz {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "vbm-fuzz";
    static char* argv[] = {name, nullptr};
    static TApplication* app = [] {
        // Set before construction: Qt picks its platform plugin then.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new TApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace vbm::fuzz
