/*
 * Opens libcurl by its file name and fills a table with the functions that the network needs. The
 * table is handed out only after libcurl's global set-up has succeeded.
 */
#include "device/desktop/curlLibrary.hpp"

#include <dlfcn.h>

namespace device {

std::optional<CurlLibrary> CurlLibrary::load()
{
    void* library = dlopen("libcurl.so.4", RTLD_LAZY);
    if (library == nullptr)
        return std::nullopt;
    // The type comes from the pointer being filled, and each of those is declared from curl.h, so
    // the cast always matches the member.
    const auto find = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
    };
    CurlLibrary curl{};
    find(curl.easyInit, "curl_easy_init");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiCleanup, "curl_multi_cleanup");

    // Needed just once, before any other libcurl call, and so kept out of the table.
    decltype(&curl_global_init) globalInit = nullptr;
    find(globalInit, "curl_global_init");
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

} // namespace device
