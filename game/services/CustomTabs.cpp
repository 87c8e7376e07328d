// Opening web addresses, and telling them apart from everything else.
#include "game/services/CustomTabs.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/framework/GameAssets.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

// Decides which addresses may leave the game and hands those to the platform. LaunchURL is the
// gate: an address must pass IsWebAddress, which looks only at the text, or IsShippedPage, which
// resolves the path on disk and so needs the page to exist. PageAddress builds the kind of address
// that IsShippedPage accepts. The checks keep no state and report failure as false.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // The casts are needed because tolower is undefined for a negative char, which a byte
        // above 0x7f can be.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// What follows the scheme up to the first '/', '?' or '#', without any user part.
std::string HostOf(const std::string& rest) {
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    // The last '@' ends the user part, so "me@shop/x" gives "shop".
    size_t at = authority.rfind('@');
    return at == std::string::npos ? authority : authority.substr(at + 1);
}

}  // namespace

bool CustomTabs::IsWebAddress(const std::string& url) {
    bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (!plain)
        return false;
    std::string rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    std::string host = HostOf(rest);
    return !host.empty() && host.front() != ':';
}

// Only the game's own pages: a file:// address could otherwise show any file of the user.
bool CustomTabs::IsShippedPage(const std::string& url) {
    const std::string scheme = "file://";
    if (!StartsWithNoCase(url, scheme) || url.size() == scheme.size() || url[scheme.size()] != '/')
        return false;
    namespace fs = std::filesystem;
    std::error_code code;
    // Resolves links and ".." before the folder test, so a path cannot step out of the assets by
    // either; a missing file sets the code.
    const fs::path page = fs::canonical(url.substr(scheme.size()), code);
    if (code || page.extension() != ".html" || !fs::is_regular_file(page, code))
        return false;
    const fs::path assets = fs::canonical(GameAssets::Folder(), code);
    if (code)
        return false;
    // Compares whole path components, so a page in "/assets-old" does not count as inside
    // "/assets".
    const auto [end, rest] = std::mismatch(assets.begin(), assets.end(), page.begin(), page.end());
    return end == assets.end();
}

std::string CustomTabs::PageAddress(const std::string& folder, const std::string& page) {
    std::error_code code;
    std::filesystem::path path =
        std::filesystem::absolute(std::filesystem::path(folder) / page, code);
    // If no absolute path can be made, the joined path is used as it is; should that be relative,
    // IsShippedPage refuses it.
    return "file://" +
           (code ? std::filesystem::path(folder) / page : path).lexically_normal().string();
}

bool CustomTabs::LaunchURL(const std::string& url) {
    if (!IsWebAddress(url) && !IsShippedPage(url)) {
        engine::Log::Warning("Refused to open \"" + url +
                             "\": only http and https addresses and the game's own pages open");
        return false;
    }
    engine::Application* app = engine::Application::Current();
    if (!app) {
        engine::Log::Warning("No platform to open " + url);
        return false;
    }
    app->platform().OpenUrl(url);
    return true;
}
