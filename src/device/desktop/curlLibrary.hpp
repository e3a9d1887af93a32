#pragma once

#include <curl/curl.h>
#include <optional>

namespace device {

/// libcurl's functions. It is loaded at run time because, linked, it and the libraries that it brings along
/// would cost every start time and memory, though most runs send nothing.
struct CurlLibrary {
    /// Nothing if it is not installed. Once loaded it stays, since a name look-up may outlive its request.
    static std::optional<CurlLibrary> load();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_cleanup) multiCleanup;
};

} // namespace device
