// Opening web addresses, and telling them apart from everything else.
#include "game/services/CustomTabs.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace {

// The length check must come first, because std::equal reads as many characters of the text as the
// prefix has.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// What follows the scheme up to the first '/', '?' or '#', without any user part.
std::string HostOf(const std::string& rest) {
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    // The last '@' counts, so "a@b@host:80/x" gives "host:80": the port stays in the result.
    size_t at = authority.rfind('@');
    return at == std::string::npos ? authority : authority.substr(at + 1);
}

}  // namespace

bool CustomTabs::IsWebAddress(const std::string& url) {
    bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a byte of 0x80 or more would be negative and count as a control
        // character; the cast lets such bytes pass.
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

bool CustomTabs::LaunchURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("Refused to open \"" + url + "\": only http and https addresses open");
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
