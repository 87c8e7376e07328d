// Opens a web page in the device's browser: an http or https address, or a page the game
// ships, as a file:// address of a page in its assets.
#pragma once

#include <string>

class CustomTabs {
  public:
    // False (and a log line) when the address is refused or there is no platform to open it.
    static bool LaunchURL(const std::string& url);
    // An http or https address with a host and no spaces or control characters.
    static bool IsWebAddress(const std::string& url);
    // A file:// address of an HTML page inside the game's assets.
    static bool IsShippedPage(const std::string& url);
    // The file:// address of a page in the folder; the path is made absolute.
    static std::string PageAddress(const std::string& folder, const std::string& page);
};
