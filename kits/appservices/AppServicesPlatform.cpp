/*
 * Keeps the process's one platform object in a function-local static and creates the desktop one
 * when Shared finds none.
 */
#include "kits/appservices/AppServicesPlatform.h"

#include "kits/appservices/DesktopAppServices.h"

namespace rw::appservices {
namespace {
std::shared_ptr<AppServicesPlatform>& installed() {
    static std::shared_ptr<AppServicesPlatform> p;
    return p;
}
}  // namespace

AppServicesPlatform& AppServicesPlatform::Shared() {
    if (!installed()) installed() = std::make_shared<DesktopAppServices>();
    return *installed();
}

// References from earlier Shared calls may dangle after this.
void AppServicesPlatform::Install(std::shared_ptr<AppServicesPlatform> platform) { installed() = std::move(platform); }

}  // namespace rw::appservices
