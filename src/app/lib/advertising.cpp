#include "app/lib/advertising.hpp"

#include "device/url.hpp"

namespace app {
namespace {

using device::percentEncode;

std::string androidRequest(const device::Device& device)
{
    const std::string identifier = percentEncode(device.info.identifier);
    return percentEncode(device.info.packageName) +
           "?pid=" + percentEncode(device.config.text("attribution/partnerIds/Android")) +
           "&c=ZaraZuru-Android&af_siteid=1&trackid=1&clickid=1&android_id=" + identifier +
           "&imei=" + identifier;
}

std::string iOSRequest(const device::Device& device)
{
    const std::string identifier = percentEncode(device.info.identifier);
    return "id" + percentEncode(device.config.text("iOSAppId")) +
           "?pid=" + percentEncode(device.config.text("attribution/partnerIds/iOS")) +
           "&af_siteid=1&trackid=1&clickid=1&mac=" + identifier + "&Idfa=" + identifier +
           "&sha1_mac=" + identifier;
}

} // namespace

void reportInstall(device::Device& device)
{
    const bool isAndroid = device.info.isAndroid();
    device.analytics.reportInstall(device.config.text(isAndroid ? "socialIds/Android" : "socialIds/iOS"));

    const std::string url =
        device.config.text("attribution/address") + (isAndroid ? androidRequest(device) : iOSRequest(device));
    if (isAndroid) {
        device.log.write("Facebook tracking OK");
        device.log.write(url);
    }
    device.network.send({"GET", url}, [&log = device.log](const device::Answer& answer) {
        log.write(answer.failed() || answer.status >= 400 ? "Error network tracking supersonic"
                                                          : "Tracking sent to supersonic");
    });
}

} // namespace app
